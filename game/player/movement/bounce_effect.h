#pragma once

#include "engine/physics/physics.h"

namespace tessera {

class FPSPlayer;
class FPSRigidBodyWalker;
class Joystick;

/// Feels for a wall that blocks the whole body, so that `Movement` can turn the walk aside.
class BounceEffect : public Component {
public:
    /// How far the lower probe stays clear of the floor.
    float offset = 0;
    /// Of the lower probe; the upper one reaches twice as far.
    float distance = 0.5f;
    LayerMask layerMask;

    static void Describe(Type<BounceEffect>& type);

    bool IsBouncing() const { return isBouncing; }
    Vec3 Normal() const { return normal; }

    const Ref<CapsuleCollider>& capsule() const;
    Vec3 position() const { return transform().position(); }
    float horizontal() const;
    float vertical() const;
    Vec3 Axis() const { return {horizontal(), 0, vertical()}; }

    /// Whether the lower and the upper probe hit.
    bool BoxCast();
    bool StairBoxCast();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool isBouncing = false;
    Vec3 normal{0};
    Vec3 direction{0};
    std::optional<CastHit> boxHit;
    bool boxCollision = false;
    bool stairCollision = false;
    // Centres and half sizes.
    Vec3 boxCastPosition{0};
    Vec3 boxCastSize{0};
    Vec3 stairboxCastPosition{0};
    Vec3 stairboxCastSize{0};

    Ref<Joystick> joystick;
    Ref<FPSPlayer> player;
    Ref<FPSRigidBodyWalker> physics;
};

}  // namespace tessera
