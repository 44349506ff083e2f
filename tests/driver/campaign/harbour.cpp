#include "engine/navigation/navigation.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// Each quay of the harbour is cut off from the next: an enemy counts as reachable when a walk ends this near it.
constexpr float kWalkReach = 2;
/// Looking this far up, in degrees, the climber goes up a ladder at full speed, and the swimmer stays at the surface.
constexpr float kClimbingLookUp = 55;
/// Soldiers farther than the pilot's usual reach, but in sight, are shot at from here on: snipers above the quay.
constexpr float kLongShot = 45;
/// Tries at each way on: a fall, a soldier in the way or a death can stop one.
constexpr int kTries = 3;
constexpr float kShortFight = 20;
/// Below this many hit points, the pilot goes for the health packs on the quay that it has cleared, up to so many.
constexpr int kHurt = 75;
constexpr int kHealthPacks = 2;
/// How far from a crate the pilot takes hold of it.
constexpr float kCrateHeldAhead = 1.8f;
/// A dragged crate trails behind where it is held, and once the dragger stops, comes on about this far.
constexpr float kCrateCatchesUp = 1;

}  // namespace

// The harbour is four quays, each cut off from the next, and the way from one to the next is the level's own: the
// breach is swum and climbed out of by a ladder, the upper quay is reached by its ledge, and the mole by a crate
// dragged to its wall. On each quay the pilot fights whoever it can walk to or has in its sights.
bool CampaignPilot::WinHarbour() {
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure()) return false;
    for (const auto& [fight, onward] :
         std::initializer_list<std::pair<float, bool (CampaignPilot::*)()>>{{120, &CampaignPilot::SwimTheBreach},
                                                                            {150, &CampaignPilot::ClimbTheLedge},
                                                                            {150, &CampaignPilot::StepUpTheMole}}) {
        if (!ClearQuay(fight)) return false;
        // Walks to the health packs that lie on this quay, nearest first, while the player is hurt.
        for (int pack = 0; pack < kHealthPacks && HealWhenBelow(kHurt, 0.3f, 60); ++pack) StepSeconds(0.5f);
        bool on = false;
        for (int attempt = 0; attempt < kTries && !on; ++attempt) {
            if (SaveMeShown()) AnswerSaveMe("Continue");
            on = (this->*onward)();
            // Whoever stands in the way or fires from above goes first.
            if (!on) ClearQuay(kShortFight);
        }
        if (!on) return false;
    }
    if (!ClearRoster(200)) return false;
    return StepUntil([&] { return Shows("Next"); }, 25);
}

Vec3 CampaignPilot::HarbourMarker(std::string_view name) {
    const Ref<Object> route = SceneRoot("Route");
    const Ref<Object> found = route ? route->FindChild(name) : Ref<Object>{};
    if (!found) throw Error("the harbour has no marker {}", name);
    return found->transform().position();
}

// Fights the nearest enemy that can be walked to or shot from here.
bool CampaignPilot::ClearQuay(float seconds) {
    const auto reachable = [&](const Ref<Enemy>& enemy) {
        const Vec3 there = enemy->position();
        const NavigationPath path = Navigation::FindPath(feet(), there);
        return path.status == PathStatus::Complete && !path.corners.empty() &&
               Distance(path.corners.back(), there) < kWalkReach;
    };
    const auto inReach = [&](Vec3 chest) { return InSight(chest) && Distance(chest, eye().position()) < kLongShot; };
    const auto nearestOnThisQuay = [&] {
        return NearestOf<Enemy>(Find::ByType<EnemyManager>()->Enemies(), [&](const Ref<Enemy>& enemy) {
            return enemy->object().activeInScene() && (inReach(ChestOf(*enemy)) || reachable(enemy));
        });
    };
    return ClearRoster(seconds, nearestOnThisQuay, inReach);
}

bool CampaignPilot::WalkUnlessFallen(Vec3 goal, float within) {
    return WalkTo(goal, within, 60, [&] { return SaveMeShown(); });
}

bool CampaignPilot::StandsOn(Vec3 quay) {
    return walker().grounded && !walker().inWater && std::abs(feet().y - quay.y) < 0.2f;
}

bool CampaignPilot::PushOn(Vec3 toward, float lookUp, const std::function<bool()>& until, float seconds) {
    if (SaveMeShown()) return false;
    const auto aim = [&] {
        const Vec3 ahead = Normalized(Flat(toward - eye().position()));
        return eye().position() + ahead + kUp * std::tan(Radians(lookUp));
    };
    LookAt(aim());
    KeyDown("W");
    const bool done = StepUntil(
        [&] {
            if (until() || SaveMeShown()) return true;
            TurnToward(aim(), 0.5f);
            Step(kGlance);
            return false;
        },
        seconds);
    KeyUp("W");
    return done && until();
}

// Off the broken end of the fish quay, across the water and up the ladder onto the warehouse quay.
bool CampaignPilot::SwimTheBreach() {
    const Vec3 ladder = HarbourMarker("Ladder");
    const Vec3 over = HarbourMarker("Warehouses");
    if (StandsOn(over) && feet().z > ladder.z) return true;
    if (!walker().inWater && !WalkUnlessFallen(HarbourMarker("Breach"), 0.8f)) return false;
    const auto climbing = [&] { return walker().climbing; };
    const auto onTheQuay = [&] { return !walker().climbing && std::abs(feet().y - over.y) < 0.2f; };
    if (!PushOn(ladder, kClimbingLookUp, climbing, 20) || !PushOn(over, kClimbingLookUp, onTheQuay, 20)) return false;
    return WalkUnlessFallen(over, 1);
}

bool CampaignPilot::ClimbTheLedge() {
    const Vec3 top = HarbourMarker("Upper quay");
    if (StandsOn(top)) return true;
    if (!WalkUnlessFallen(HarbourMarker("Under the ledge"), 0.6f)) return false;
    const auto climbing = [&] { return walker().climbing; };
    const auto onTop = [&] { return !walker().climbing && std::abs(feet().y - top.y) < 0.2f; };
    return PushOn(top, 0, climbing, 5) && PushOn(top, 0, onTop, 5);
}

// Drags the crate along the foot of the mole's wall to where its parapet has fallen, walking backward so that the
// crate, which slips from the hands of a carrier who walks into it, trails in front; then walks up it.
bool CampaignPilot::StepUpTheMole() {
    const Ref<Object> crate = SceneRoot("Crates")->FindChild("Crate 1");
    if (!crate) return false;
    const Vec3 spot = HarbourMarker("Crate");
    const Vec3 mole = HarbourMarker("Mole");
    if (StandsOn(mole)) return true;
    const Vec3 from = crate->transform().position();
    const Vec3 along = Normalized(Flat(spot - from));
    // How far the crate still has to go.
    const auto toGo = [&] { return Dot(Flat(spot - crate->transform().position()), along); };
    bool dragged = std::abs(toGo()) <= 1;
    if (!dragged) {
        if (!WalkUnlessFallen(Vec3(from.x, spot.y, from.z) + along * kCrateHeldAhead, 0.3f)) return false;
        LookAt(from);
        KeyDown("Z");
        StepSeconds(0.3f);
        dragged = walker().holdingObject;
    }
    if (dragged && walker().holdingObject) {
        KeyDown("S");
        dragged = StepUntil([&] { return toGo() < kCrateCatchesUp || !walker().holdingObject; }, 15) &&
                  walker().holdingObject;
        KeyUp("S");
        StepSeconds(1);
    }
    KeyUp("Z");
    StepSeconds(1);
    if (!dragged || std::abs(toGo()) > 1) return false;
    const Vec3 below = crate->transform().position() - Vec3(0, 0, kCrateHeldAhead);
    const auto onTheMole = [&] { return std::abs(feet().y - mole.y) < 0.2f; };
    return WalkUnlessFallen(Vec3(below.x, spot.y, below.z), 0.3f) &&
           PushOn(Vec3(below.x, mole.y, mole.z), 0, onTheMole, 8);
}

}  // namespace tessera
