/*
 * Turns a hit into its effects on whatever was struck. `HitObject` first pushes the body, then
 * uses the object's layer to pick one receiver, which looks for the components it can damage or
 * collect. Hits on enemies and weak spots also start the HUD's hit marker, which the weapon keeps
 * in `hitMarker_` while it shows. An object without the expected component takes no damage.
 */
#include "engine/base/strings.h"
#include "engine/physics/physics.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/enemies/framework/head_shot.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/helicopter/helicopter_damage.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/enemies/tank/tank_damaged.h"
#include "game/levels/objects/apple_fall.h"
#include "game/levels/objects/breakable_object.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/objects/mine_explosion.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/ui_game_play.h"

namespace tessera {
namespace {

/// A wave's helicopter takes the same from every weapon.
constexpr float kHelicopterDamage = 5;
constexpr float kHitMarkerSeconds = 0.3f;
constexpr float kPickupEffectSeconds = 2;
/// Spreads a weapon's `force` over the one physics step that it lasts.
constexpr float kPushScale = 1 / (Time::kPhysicsStep * 100);

/// Whether the object had a pickup of that kind.
template <class Pickup>
bool Collect(Object& object, std::string_view note) {
    // The result lets the caller chain several kinds with `||` and stop at the first one found.
    const Ref<Pickup> pickup = object.Get<Pickup>();
    if (!pickup) return false;
    Log::Info("{}", note);
    pickup->PickUpItem();
    return true;
}

}  // namespace

// The push comes before the layer is looked at, so a loose body moves even on a layer that takes
// no damage. Its strength grows with the length of `direction`, which `SprayDirection` does not
// normalise.
void Weapon::HitObject(const CastHit& hit, Vec3 direction) {
    if (!hit.collider) return;
    if (hit.body && hit.body->useGravity) {
        // The scale cancels the length of the step: with steps of 0.02 seconds, a `force` of 200
        // becomes 200 * 0.5 = 100, and over one step that is an impulse of 2.
        hit.body->AddForceAt(direction * (static_cast<float>(force) * kPushScale), hit.point);
    }
    Object& target = hit.object();
    switch (target.layer()) {
        case Layer::kLoose:
            if (const Ref<AppleFall> fruit = target.Get<AppleFall>()) fruit->ApplyDamage(static_cast<float>(damage()));
            return;
        case Layer::kEnemy: return HitEnemy(target, direction);
        case Layer::kWeakSpot: return canDoHeadShot ? HitHead(target, direction) : HitWeakSpot(target, direction);
        case Layer::kShootable: return HitShootable(target);
        case Layer::kShotPickup: return HitPickup(target);
        default: return;
    }
}

void Weapon::HitEnemy(Object& body, Vec3 direction) {
    StartRoutine(crosshairChange());
    // The `tessera::` is needed, because inside the class plain `Stats` names the getter.
    const Ref<tessera::Stats> health = body.Get<tessera::Stats>();
    const Ref<HelicopterMovementController> helicopter = body.Get<HelicopterMovementController>();
    if (health) health->Damage(static_cast<float>(damage()), direction, EyePosition());
    if (helicopter) {
        // This is separate from the damage above: an object with both components takes both.
        helicopter->TakeDamage(kHelicopterDamage);
        Log::Info("Helicopter taking damage");
    }
}

// Without a `HeadShot` component nothing happens, not even the hit marker. `Hit` is called even
// when `curEnemyDmg` is empty.
void Weapon::HitHead(Object& head, Vec3 direction) {
    const Ref<HeadShot> marker = head.Get<HeadShot>();
    if (!marker) return;
    Log::Info("Damage");
    StartRoutine(crosshairChange());
    marker->Hit();
    if (marker->curEnemyDmg) marker->curEnemyDmg->Damage(static_cast<float>(headshotDamage), direction, EyePosition());
}

void Weapon::HitWeakSpot(Object& part, Vec3 direction) {
    StartRoutine(crosshairChange());
    // The parts of every vehicle are named so, a helicopter's too.
    if (HasText(part.name(), "Tank")) {
        // The part itself is searched first, and its parents only when it has no `TankDamaged`.
        if (const Ref<TankDamaged> tank = part.Get<TankDamaged>()) {
            tank->ApplyDamage(damage());
        } else if (const Ref<HelicopterDamage> helicopter = part.GetAbove<HelicopterDamage>()) {
            // A helicopter keeps its health on its body, above the parts that are hit.
            helicopter->ApplyDamage(damage());
        }
    } else {
        const Ref<HeadShot> head = part.Get<HeadShot>();
        if (head && head->curEnemyDmg)
            head->curEnemyDmg->Damage(static_cast<float>(damage()), direction, EyePosition());
        Log::Info("headHit");
    }
}

// The first component found takes the damage and ends the search, so the order matters for an
// object that has several.
void Weapon::HitShootable(Object& target) const {
    const auto amount = static_cast<float>(damage());
    if (const auto breakable = target.Get<BreakableObject>()) return breakable->ApplyDamage(amount);
    if (const auto breakable = target.Get<BreakableObjectNew>()) return breakable->ApplyDamage(amount);
    if (const auto explosive = target.Get<ExplosiveObject>()) return explosive->Damage(amount);
    if (const auto explosive = target.Get<ExplosiveObjectNew>()) return explosive->Damage(amount);
    if (const auto mine = target.Get<MineExplosion>()) return mine->ApplyDamage(amount);
}

void Weapon::HitPickup(Object& pickup) const {
    Log::Info("Hit with sniper pickup");
    // The position is read first, since collecting may remove the pickup that the effect has to
    // replace.
    const Vec3 place = pickup.transform().position();
    if (Collect<HealthPickup>(pickup, "Hit with sniper health pickup") ||
        Collect<WeaponPickupC17>(pickup, "Hit with sniper weapon pickup") ||
        Collect<AmmoPickupC17>(pickup, "Hit with sniper ammo pickup")) {
        Destroy(Spawn(pickupSniperEffect, place), kPickupEffectSeconds);
    }
}

Routine Weapon::crosshairChange() {
    const Ref<UIGamePlay> hud = Locator::Get<UIGamePlay>();
    if (!hud || !hud->crosshairsHit) co_return;
    hitMarker_ = hud->crosshairsHit;
    hitMarker_->SetActive(true);
    co_await Seconds(kHitMarkerSeconds);
    // The first routine to wake clears the member, so later ones find it empty. With hits at 0 and
    // 0.1 seconds, the marker goes out at 0.3 and the routine waking at 0.4 does nothing.
    if (hitMarker_) std::exchange(hitMarker_, {})->SetActive(false);
}

}  // namespace tessera
