#include "engine/physics/collider.h"
#include "engine/scene/time.h"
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
/// The tank is fought from the dune line's gap, while it is this near.
constexpr float kTankRange = 60;

}  // namespace

// The fort is won in stages, as its doors allow: the outpost, the pass and the oasis with a rifle; the tank from the
// dune line's gap with the grenade launcher from the oasis well, since rifles do not hurt it; the archers and the
// gunner before the great gate, which then opens; the outer yard, whose clearing opens the door to the court; and the
// court.
bool CampaignPilot::WinDesertFort() {
    const auto marker = [&](std::string_view name) {
        return ObjectNamed("Route")->FindChild(name)->transform().position();
    };
    const auto alive = [&](const std::string& name) -> Ref<Enemy> {
        const Ref<Object> soldier = ObjectNamed(name);
        return soldier ? soldier->Get<Enemy>() : nullptr;
    };
    const auto chestOf = [&](const Ref<Enemy>& enemy) { return enemy->eyePointPosition() - kUp * kChestBelowEyes; };
    /// A soldier of the roster who is close and in sight, if any.
    const auto threat = [&]() -> Ref<Enemy> {
        const Ref<Enemy> nearest = NearestEnemy();
        if (!nearest || Distance(nearest->position(), position()) > kTooClose) return nullptr;
        return InSight(chestOf(nearest)) ? nearest : nullptr;
    };
    /// Fights those soldiers until none is left, going to meet the nearest and shooting whoever is in reach.
    const auto fightThrough = [&](const std::vector<std::string>& group, float seconds) {
        RestartProgress();
        const bool cleared = StepUntil(
            [&] {
                if (SaveMeShown()) AnswerSaveMe("Continue");
                Ref<Enemy> target;
                for (const std::string& name : group) {
                    const Ref<Enemy> enemy = alive(name);
                    if (!enemy) continue;
                    if (!target || Distance(enemy->position(), position()) < Distance(target->position(), position()))
                        target = enemy;
                }
                if (!target) return true;
                if (const Ref<Enemy> close = threat()) target = close;
                if (!InFiringReach(chestOf(target))) {
                    driver().SetMouseButton(MouseButton::Left, false);
                    SteerToward(target->position());
                    return false;
                }
                FireGlanceAt(chestOf(target));
                return false;
            },
            seconds);
        driver().SetMouseButton(MouseButton::Left, false);
        KeyUp("W");
        return cleared;
    };
    /// Stands in the gap of the dune line and fires grenades at the tank while it is near and in sight.
    const auto fightTank = [&](float seconds) {
        const Vec3 gap = marker("Dune gap");
        RestartProgress();
        const bool destroyed = StepUntil(
            [&] {
                if (SaveMeShown()) AnswerSaveMe("Continue");
                const Ref<Object> tank = ObjectNamed("Tank");
                if (!tank || tank->Get<TankDamaged>()->health <= 0) return true;
                if (const Ref<Enemy> close = threat()) {
                    FireGlanceAt(chestOf(close));
                    return false;
                }
                const Vec3 hull = tank->Get<Collider>()->bounds().center();
                if (Distance(Flat(feet()), Flat(gap)) > 1.5f || Distance(hull, position()) > kTankRange ||
                    !InSight(hull)) {
                    driver().SetMouseButton(MouseButton::Left, false);
                    if (Distance(Flat(feet()), Flat(gap)) > 1)
                        SteerToward(gap);
                    else
                        Step(kGlance);
                    return false;
                }
                FireGlanceAt(hull);
                return false;
            },
            seconds);
        driver().SetMouseButton(MouseButton::Left, false);
        KeyUp("W");
        return destroyed;
    };

    Take(WeaponID::SwatRifle);
    if (HasFatalFailure() || !fightThrough(kOutside, 240)) return false;
    if (!WalkTo(ObjectNamed("Grenade launcher")->transform().position(), 0.4f, 40)) return false;
    StepSeconds(1);
    Take(WeaponID::GrenadeLauncher);
    if (HasFatalFailure() || !WalkTo(marker("Gap cover"), 1, 40) || !fightTank(150)) return false;

    Take(WeaponID::SwatRifle);
    if (HasFatalFailure() || !fightThrough(kBeforeTheGate, 150)) return false;
    // Through the great gate, which swings open as the player stands in the gateway, into the outer yard.
    if (!WalkTo(marker("Outer yard"), 1.5f, 60)) return false;
    if (!fightThrough(kOuterYard, 180)) return false;
    if (!WalkTo(marker("Court"), 1.5f, 60)) return false;
    if (!ClearRoster(240)) return false;
    return StepUntil([&] { return Shows("Next"); }, 25);
}

}  // namespace tessera
