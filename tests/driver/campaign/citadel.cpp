#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/spider/spiderbot_controller.h"
#include "game/levels/enemy_counter.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// The town's bank of the moat, the inner wall and the court's middle, along the road.
constexpr float kMoatBank = 45;
constexpr float kInnerWall = 100;
/// Where the pilot stands to shoot the windlass, and before the portcullis and the inner door.
constexpr Vec3 kWindlassShot{0.5f, 0, 49};
constexpr Vec3 kBeforePortcullis{0.5f, 0, 55};
constexpr Vec3 kBeforeInnerDoor{0.5f, 0, 98.3f};
constexpr Vec3 kInCourt{0.5f, 0, 108};
/// The vehicles are shot from about this near, where the laser reaches them surely.
constexpr float kVehicleRange = 30;
/// Below this the pilot breaks off to fetch the nearest health within this reach, as a careful player does.
constexpr float kLowHealth = 55;
constexpr float kHealthReach = 40;
/// A spider bot running in this near is shot before anything else: it bursts on the player.
constexpr float kSpiderDanger = 16;

}  // namespace

// The citadel is taken in four fights, each behind the last: the burnt town, the outer yard and its walls once the
// portcullis is up, the court once the inner door opens, and last the tank and the gunship, with the laser.
bool CampaignPilot::WinCitadel() {
    const Ref<EnemyManager> roster = Find::ByType<EnemyManager>();
    if (!roster) return false;
    ClimbOutOfMoat();
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure()) return false;

    // The town, then what can be shot on the wall from the causeway.
    const auto town = [](const Object& member) { return member.transform().position().z < kMoatBank; };
    if (!ClearCitadel(roster, town, 300)) return false;
    if (!WalkAboveMoat(kWindlassShot)) return false;
    ShootFromHere(roster, 20);

    if (!RaisePortcullis()) return false;
    // The yard's garrison comes out at the noise; they are met one by one as they come through the gateway.
    if (!WalkAboveMoat(kWindlassShot)) return false;
    ShootFromHere(roster, 15);

    // The outer yard and both wall walks; then the inner door opens, its area clear. It waits for the whole garrison,
    // the snipers on the inner wall too, wherever they have gone.
    const auto yard = [](const Object& member) {
        return member.Get<EnemyAreaID>() || member.transform().position().z < kInnerWall;
    };
    if (!ClearCitadel(roster, yard, 400)) return false;
    if (!WalkAboveMoat(kBeforeInnerDoor)) return false;
    StepSeconds(2);
    // The tank may have driven up to the gate's mouth after a player it lost: then the fight starts from the gate.
    (void)WalkAboveMoat(kInCourt);
    if (!ClearCitadel(
            roster, [](const Object&) { return true; }, 200))
        return false;

    return DestroyCitadelVehicles(roster) && StepUntil([&] { return Shows("Next"); }, 25);
}

// What the pilot aims at on a soldier or a spider bot of the roster; nothing for the vehicles.
std::optional<Vec3> CampaignPilot::CitadelAimPoint(const Ref<Object>& member) {
    if (const Ref<Enemy> enemy = member->Get<Enemy>()) return ChestOf(*enemy);
    if (member->Get<SpiderbotController>()) return member->transform().position() + kUp * 0.4f;
    return std::nullopt;
}

// The nearest soldier or spider bot still standing who, with his aim point, passes the test.
Ref<Object> CampaignPilot::NearestCitadelFoe(const Ref<EnemyManager>& roster,
                                             const std::function<bool(const Object& member, Vec3 aim)>& where) {
    Ref<Object> best;
    for (const Ref<Object>& member : roster->object().children()) {
        const Ref<Stats> stats = member->Get<Stats>();
        const std::optional<Vec3> aim = CitadelAimPoint(member);
        if (!member->activeInScene() || !stats || !stats->Alive() || !aim) continue;
        if (!where(*member, *aim)) continue;
        if (!best ||
            Distance(member->transform().position(), position()) < Distance(best->transform().position(), position())) {
            best = member;
        }
    }
    return best;
}

// The health packs left, and the shrine's spring while it lasts.
Ref<Object> CampaignPilot::NearestCitadelHealth() {
    std::vector<Ref<Object>> spots;
    if (const Ref<Object> packs = SceneRoot("Health Pickups")) spots = packs->children();
    if (const Ref<Object> spring = NamedIfAny("Spring")) spots.push_back(spring);
    Ref<Object> best;
    for (const Ref<Object>& spot : spots) {
        if (!spot || !spot->activeInScene()) continue;
        const float away = Distance(Flat(spot->transform().position()), Flat(feet()));
        if (away > kHealthReach || std::abs(spot->transform().position().y - feet().y) > 1) continue;
        if (!best || away < Distance(Flat(best->transform().position()), Flat(feet()))) best = spot;
    }
    return best;
}

void CampaignPilot::HealInCitadelWhenLow() {
    if (player().hitPoints >= kLowHealth) return;
    const Ref<Object> health = NearestCitadelHealth();
    if (!health) return;
    driver().SetMouseButton(MouseButton::Left, false);
    const float before = player().hitPoints;
    (void)WalkTo(health->transform().position(), 0.4f, 15, [&] { return player().hitPoints > before || !health; });
    // The spring heals while the player stands in it.
    (void)StepUntil([&] { return !health || player().hitPoints >= kLowHealth + 20 || SaveMeShown(); }, 8);
    RestartProgress();
}

// Who slips into the moat swims to the nearest ladder, looks up it and climbs out: the banks are too high to jump.
void CampaignPilot::ClimbOutOfMoat() {
    if (!walker().swimming) return;
    driver().SetMouseButton(MouseButton::Left, false);
    Ref<Object> ladder;
    Vec3 facing;
    for (const auto& [name, toward] : {std::pair{"Town bank west", kBack},
                                       {"Town bank east", kBack},
                                       {"Causeway east", kLeft},
                                       {"Causeway west", kRight}}) {
        const Ref<Object> found = ObjectNamed(name);
        if (!ladder || Distance(Flat(found->transform().position()), Flat(position())) <
                           Distance(Flat(ladder->transform().position()), Flat(position()))) {
            ladder = found;
            facing = toward;
        }
    }
    const Vec3 below = Flat(ladder->transform().position()) - facing * 1.2f;
    (void)StepUntil(
        [&] {
            TurnToward(Vec3(below.x, eye().position().y, below.z), 0.5f);
            KeyDown("W");
            Step(kGlance);
            return Distance(Flat(position()), below) < 0.6f;
        },
        40);
    KeyUp("W");
    LookAt(position() + facing * 4.0f + kUp * 4.0f);
    KeyDown("W");
    (void)StepUntil([&] { return feet().y > -0.2f && !walker().climbing; }, 10);
    // A step on, clear of the edge, and the hands come up again.
    TurnToward(position() + facing * 4.0f);
    StepSeconds(1);
    KeyUp("W");
    StepSeconds(1);
    RestartProgress();
}

// Fights the nearest of those until none is left, as ClearRoster does; a spider bot running in comes first.
bool CampaignPilot::ClearCitadel(const Ref<EnemyManager>& roster,
                                 const std::function<bool(const Object& member)>& where, float seconds) {
    const auto spiderNear = [&] {
        return NearestCitadelFoe(roster, [&](const Object& member, Vec3 aim) {
            return Distance(member.transform().position(), position()) < kSpiderDanger && InFiringReach(aim);
        });
    };
    return Fight(seconds, [&] {
        ClimbOutOfMoat();
        HealInCitadelWhenLow();
        if (const Ref<Object> spider = spiderNear(); spider && spider->Get<SpiderbotController>()) {
            FireGlanceAt(*CitadelAimPoint(spider));
            return false;
        }
        const Ref<Object> target = NearestCitadelFoe(roster, [&](const Object& member, Vec3) { return where(member); });
        if (!target) return true;
        const Vec3 aim = *CitadelAimPoint(target);
        if (!InFiringReach(aim)) {
            driver().SetMouseButton(MouseButton::Left, false);
            SteerToward(target->transform().position());
            return false;
        }
        FireGlanceAt(aim);
        return false;
    });
}

// Stands still for a while and shoots what it sees, and lets the others be.
void CampaignPilot::ShootFromHere(const Ref<EnemyManager>& roster, float seconds) {
    (void)StepUntil(
        [&] {
            if (SaveMeShown()) AnswerSaveMe("Continue");
            HealInCitadelWhenLow();
            const Ref<Object> target =
                NearestCitadelFoe(roster, [&](const Object&, Vec3 aim) { return InFiringReach(aim); });
            if (!target) {
                driver().SetMouseButton(MouseButton::Left, false);
                Step(kGlance);
                return false;
            }
            FireGlanceAt(*CitadelAimPoint(target));
            return false;
        },
        seconds);
    driver().SetMouseButton(MouseButton::Left, false);
}

// Walks there, climbing out of the moat and taking the continue as often as it takes, three times at most.
bool CampaignPilot::WalkAboveMoat(Vec3 there) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (SaveMeShown()) AnswerSaveMe("Continue");
        ClimbOutOfMoat();
        if (WalkTo(there, 0.8f, 40, [&] { return SaveMeShown() || walker().swimming; }) && !SaveMeShown()) return true;
    }
    return false;
}

// The windlass, on its shelf left of the gateway; then the portcullis rises while the pilot stands before it. A player
// sent back to the start by a fall, or gone for health, comes back to shoot it.
bool CampaignPilot::RaisePortcullis() {
    const Ref<Object> windlass = ObjectNamed("Windlass");
    const auto windlassBox = [&] { return windlass ? windlass->FindChild("Box") : Ref<Object>(); };
    if (!StepUntil(
            [&] {
                const Ref<Object> box = windlassBox();
                if (!box || !box->activeInScene()) return true;
                if (SaveMeShown() || Distance(Flat(feet()), Flat(kWindlassShot)) > 2) {
                    driver().SetMouseButton(MouseButton::Left, false);
                    (void)WalkAboveMoat(kWindlassShot);
                    return false;
                }
                FireGlanceAt(box->Get<Collider>()->bounds().center());
                return false;
            },
            90)) {
        return false;
    }
    driver().SetMouseButton(MouseButton::Left, false);
    if (!WalkAboveMoat(kBeforePortcullis)) return false;
    StepSeconds(2.5f);
    return true;
}

// The laser first, then whatever else still has rounds of those that cannot aim for the head, which alone hurt the
// vehicles.
void CampaignPilot::DrawVehicleWeapon() {
    driver().SetMouseButton(MouseButton::Left, false);
    for (const WeaponID id : {WeaponID::LaserCannon, WeaponID::Shotgun, WeaponID::TommyGun}) {
        const Ref<Weapon> carried = inventory()[id];
        if (!carried || carried->ammo + carried->bulletsLeft <= 0) continue;
        for (int attempt = 0; attempt < 3 && weapon().id != id; ++attempt) {
            const auto place = std::ranges::find(inventory().weapons, carried) - inventory().weapons.begin();
            Press(place == 0 ? "H" : std::to_string(place));
            StepSeconds(2);
        }
        if (weapon().id == id) return;
    }
}

// The tank, then the gunship. Whether both fell and the roster emptied.
bool CampaignPilot::DestroyCitadelVehicles(const Ref<EnemyManager>& roster) {
    DrawVehicleWeapon();
    const auto vehicleBody = [&](std::string_view name) -> Ref<Collider> {
        const Ref<Object> vehicle = roster->object().FindChild(name);
        if (!vehicle) return {};
        if (const Ref<Collider> own = vehicle->Get<Collider>()) return own;
        const Ref<Object> hull = vehicle->FindChild("Helicopter_anim/TankHull");
        return hull ? hull->Get<Collider>() : Ref<Collider>();
    };
    return Fight(300, [&] {
        Ref<Collider> body = vehicleBody("Tank");
        if (!body) body = vehicleBody("NPC-Helicopter");
        if (!body) return roster->Children() == 0;
        const Vec3 aim = body->bounds().center();
        if (weapon().canDoHeadShot || weapon().ammo + weapon().bulletsLeft <= 0) DrawVehicleWeapon();
        if (!InSight(aim) || Distance(Flat(aim), Flat(position())) > kVehicleRange) {
            driver().SetMouseButton(MouseButton::Left, false);
            SteerToward(Flat(aim));
            return false;
        }
        FireGlanceAt(aim);
        return false;
    });
}

}  // namespace tessera
