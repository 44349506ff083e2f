#include <optional>

#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/tank/tank_damaged.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// Who stands before each door, in the order that the way meets them.
const std::vector<std::string> kOutside{"Rifleman 1", "Rifleman 2", "Rifleman 3", "Gunner 1", "Rifleman 4", "Gunner 2"};
const std::vector<std::string> kBeforeTheGate{"Archer 1", "Archer 2", "Gunner 3"};
const std::vector<std::string> kOuterYard{"Rifleman 5", "Rifleman 6", "Gunner 4", "Heavy 1"};
/// Soldiers this near are shot first, whatever the pilot is after.
constexpr float kTooClose = 16;
/// The tank is shot at while it is this near and in sight.
constexpr float kTankRange = 60;
/// Nearer than this, a grenade at the tank would hurt the player too.
constexpr float kOwnBlast = 10;
/// Health below which the pilot goes for a health pack between two fights.
constexpr float kPatchUpBelow = 70;

}  // namespace

// The fort is won in stages, as its doors allow: the outpost, the pass and the oasis with a rifle; the tank, wherever
// it shows, with the grenade launcher from the oasis well, since rifles do not hurt it; the archers and the gunner
// before the great gate, which then opens; the outer yard, whose clearing opens the door to the court; and the court.
bool CampaignPilot::WinDesertFort() {
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure() || !FightThrough(kOutside, 240)) return false;
    (void)HealWhenBelow(kPatchUpBelow);
    if (!WalkUnderFire(ObjectNamed("Grenade launcher")->transform().position(), 0.4f, 40)) return false;
    StepSeconds(1);
    Take(WeaponID::GrenadeLauncher);
    if (HasFatalFailure() || !FightTank(150)) return false;

    // A launcher still reloading keeps the hands busy.
    StepSeconds(2);
    (void)HealWhenBelow(kPatchUpBelow);
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure() || !FightThrough(kBeforeTheGate, 150, Marker("Below the walk"))) return false;
    // Through the great gate, which swings open as the player stands before it, into the outer yard.
    // Before each door the walk only has to bring the player into its trigger, anywhere in it.
    // The yard's soldiers come out through the gateway as it opens, one or two at a time.
    (void)HealWhenBelow(kPatchUpBelow);
    (void)WalkUnderFire(Marker("Before the gate"), 1.5f, 60);
    StepSeconds(2);
    if (!FightThrough(kOuterYard, 180)) return false;
    // The same at the door to the court.
    (void)HealWhenBelow(kPatchUpBelow);
    (void)WalkUnderFire(Marker("Before the inner door"), 1.5f, 60);
    StepSeconds(2);
    // The court's soldiers come to the door as it opens, so the fight starts there.
    if (!ClearRoster(240)) return false;
    return StepUntil([&] { return Shows("Next"); }, 25);
}

Ref<Enemy> CampaignPilot::FortSoldierIfAlive(const std::string& name) {
    const Ref<EnemyManager> roster = Find::ByType<EnemyManager>();
    const Ref<Object> soldier = roster ? roster->object().FindChild(name) : nullptr;
    return soldier && soldier->activeInScene() ? soldier->Get<Enemy>() : nullptr;
}

Ref<Enemy> CampaignPilot::CloseThreat() {
    const Ref<Enemy> nearest = NearestEnemy();
    if (!nearest || Distance(nearest->position(), position()) > kTooClose) return nullptr;
    return InSight(ChestOf(*nearest)) ? nearest : nullptr;
}

bool CampaignPilot::FightThrough(const std::vector<std::string>& group, float seconds, std::optional<Vec3> vantage) {
    // The chest, or the head where only that shows over a parapet.
    const auto aimAt = [&](const Ref<Enemy>& enemy) {
        const Vec3 chest = ChestOf(*enemy);
        return InSight(chest) ? chest : enemy->eyePointPosition();
    };
    return Fight(seconds, [&] {
        Ref<Enemy> target;
        for (const std::string& name : group) {
            const Ref<Enemy> enemy = FortSoldierIfAlive(name);
            if (!enemy) continue;
            if (!target || Distance(enemy->position(), position()) < Distance(target->position(), position()))
                target = enemy;
        }
        if (!target) return true;
        if (const Ref<Enemy> close = CloseThreat()) target = close;
        const Vec3 aim = aimAt(target);
        if (!InFiringReach(aim)) {
            driver().SetMouseButton(MouseButton::Left, false);
            if (!vantage) {
                SteerToward(target->position());
            } else if (Distance(Flat(feet()), Flat(*vantage)) > 1) {
                SteerToward(*vantage);
            } else {
                FireGlanceAt(aim, false);
            }
            return false;
        }
        FireGlanceAt(aim);
        return false;
    });
}

bool CampaignPilot::FightTank(float seconds) {
    const Vec3 gap = Marker("Dune gap");
    return Fight(seconds, [&] {
        const Ref<EnemyManager> roster = Find::ByType<EnemyManager>();
        const Ref<Object> tank = roster ? roster->object().FindChild("Tank") : nullptr;
        if (!tank || tank->Get<TankDamaged>()->health <= 0) return true;
        if (const Ref<Enemy> close = CloseThreat()) {
            FireGlanceAt(ChestOf(*close));
            return false;
        }
        // Fired at wherever it shows, and otherwise sought from the gap.
        const Vec3 hull = tank->Get<Collider>()->bounds().center();
        if (Distance(hull, position()) > kTankRange || !InSight(hull)) {
            driver().SetMouseButton(MouseButton::Left, false);
            if (Distance(Flat(feet()), Flat(gap)) > 1)
                SteerToward(gap);
            else
                Step(kGlance);
            return false;
        }
        // The launcher fires once for each press of the trigger; too near, its own blast would hurt.
        KeyUp("W");
        TurnToward(hull, 0.7f);
        if (Distance(hull, position()) < kOwnBlast) {
            Hold("S", kGlance / static_cast<float>(options.fps));
            return false;
        }
        Step(kGlance);
        Fire();
        if (weapon().bulletsLeft <= 0) Press("R");
        return false;
    });
}

}  // namespace tessera
