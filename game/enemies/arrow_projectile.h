#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class EnemyWeapon;
class FPSPlayer;
class NPCAttack;
class Rigidbody;

/// An arrow that an enemy looses. It flies where it was aimed, nose first, past other enemies; it sticks in whatever
/// else it strikes for a moment, or hurts the player and is gone.
class ArrowProjectile : public Component, public ContactListener {
public:
    /// The launch's impulse for each unit of the way to the target.
    float ShotForce = 1;
    /// Seconds before it is removed, wherever it is.
    float LifeSpan = 5;
    /// Seconds that it stays stuck in something that is not the player.
    float StickTime = 0.75f;
    Ref<Rigidbody> Body;
    /// How far above the shooter it starts.
    float offsety = 1;

    static void Describe(Type<ArrowProjectile>& type);

    /// An older soldier's arrow, aimed a little above the point, as its guns aim low.
    void Fire(NPCAttack& shooter, int damage, Vec3 target);
    void Fire(EnemyWeapon& shooter, int damage, Vec3 target);

private:
    void OnFrame() override;
    void OnOverlapStart(Collider& other) override;
    void OnContactStart(const Collision& collision) override { Strike(*collision.collider); }

    void Launch(const Transform& shooter, int damage, Vec3 target);
    void Strike(Collider& other);

    Ref<FPSPlayer> player;
    int Damage = 1;
    /// Seconds since it was made.
    float T = 0;
    bool Hit = false;
};

}  // namespace tessera
