/*
 * Sends an arrow from a shooter towards a target and settles what it hits. Both forms of Fire end
 * in Launch, which places the arrow and gives its body a single impulse; from then on physics
 * moves it, while OnFrame turns it along its path and counts its life. The first solid collider
 * outside the enemy layer sets Hit, which ends the turning and any further strike.
 */
#include "game/enemies/arrow_projectile.h"

#include "engine/physics/rigidbody.h"
#include "game/core/layers.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/soldier/npc_attack.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

/// How far ahead of the shooter it starts.
constexpr float kAhead = 1;
/// An older soldier aims at the feet of its sighting, and its arrows this much higher.
constexpr float kSoldierAimLift = 1.5f;

}  // namespace

void ArrowProjectile::Describe(Type<ArrowProjectile>& type) {
    type.Field("ShotForce", &ArrowProjectile::ShotForce).Field("LifeSpan", &ArrowProjectile::LifeSpan);
    type.Field("StickTime", &ArrowProjectile::StickTime).Field("Body", &ArrowProjectile::Body);
    type.Field("offsety", &ArrowProjectile::offsety);
    type.State("player", &ArrowProjectile::player).State("Damage", &ArrowProjectile::Damage);
    type.State("T", &ArrowProjectile::T).State("Hit", &ArrowProjectile::Hit);
}
TESSERA_CLASS(ArrowProjectile);

void ArrowProjectile::Fire(NPCAttack& shooter, int damage, Vec3 target) {
    Launch(shooter.transform(), damage, target + shooter.transform().up() * kSoldierAimLift);
}

void ArrowProjectile::Fire(EnemyWeapon& shooter, int damage, Vec3 target) {
    Launch(shooter.transform(), damage, target);
}

void ArrowProjectile::Launch(const Transform& shooter, int damage, Vec3 target) {
    Damage = damage;
    const Vec3 start = shooter.position() + shooter.up() * offsety + shooter.forward() * kAhead;
    transform().SetPosition(start);
    // The difference is not normalised, so the impulse grows with distance: with a ShotForce of 2,
    // a target 10 units from the start gets 20, and one at 20 units gets 40.
    const Vec3 impulse = (target - start) * ShotForce;
    transform().Face(impulse);
    if (Body) Body->AddImpulse(impulse);
}

void ArrowProjectile::OnFrame() {
    T += Time::Delta();
    // The life goes on counting after a hit, so a stuck arrow may vanish before its StickTime is
    // up.
    if (T >= LifeSpan) Destroy(&object());
    if (Hit || !Body) return;
    const Vec3 velocity = Body->velocity();
    // A body at rest has no direction to face, so the arrow keeps its last one.
    if (velocity != Vec3{}) transform().Face(velocity);
}

void ArrowProjectile::OnOverlapStart(Collider& other) {
    // A zone or a sensor is no target.
    if (!other.isTrigger) Strike(other);
}

void ArrowProjectile::Strike(Collider& other) {
    Object& struck = other.object();
    // An enemy leaves Hit unset, so the arrow can still strike something else. Testing Hit keeps a
    // second overlap from dealing damage again before the arrow is gone.
    if (struck.layer() == Layer::kEnemy || Hit) return;
    Hit = true;
    if (struck.tag() != Tag::kPlayer) {
        // Forces no longer move a kinematic body, so the arrow stays where it struck.
        if (Body) Body->isKinematic = true;
        Destroy(&object(), StickTime);
        return;
    }
    if (!player) player = struck.Get<FPSPlayer>();
    if (player) player->ApplyDamage(Damage);
    Destroy(&object());
}

}  // namespace tessera
