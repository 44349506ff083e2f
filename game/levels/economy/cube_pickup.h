#pragma once

#include "engine/scene/component.h"

namespace tessera {

class CubePickupManager;
class FPSPlayer;
class Material;
class Rigidbody;

/// One cube of a burst: it tumbles out, flies to the player once the player is near, and adds one to the balance.
class CubePickup : public Component {
public:
    Ref<CubePickupManager> manager;
    /// The least upward push of the burst; the most is 100 more.
    int m_UpForce = 100;
    /// The bound of the sideways pushes, either way.
    int m_OutwardForce = 1000;

    static void Describe(Type<CubePickup>& type);

    /// Starts the cube again near `position`, with that colour.
    void ActivateCube(Vec3 position, Color color);
    void OnCollect();

private:
    void OnFrame() override;

    void FindParts();
    /// The player's chest, roughly: where a cube goes in.
    Vec3 CollectionPoint() const;

    /// In seconds, drawn anew at each start; `curTimer` is the game time at which the cube goes out.
    float lifetime = 5;
    float curTimer = 0;
    float grabDistance = 2.5f;
    float pickUpDistance = 1;
    float flySpeed = 40;
    float forwardSpeed = 4;
    Shared<Material> material;
    Ref<Rigidbody> rigidbody;
    Ref<FPSPlayer> player;
};

}  // namespace tessera
