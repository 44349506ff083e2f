#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/stats.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {

/// A stretch of the mine that can be walked through on foot; the lift and the raft join them.
struct MineStretch {
    float lowest;
    float highest;
    float nearest;
    float farthest;

    bool Holds(Vec3 point) const {
        return point.y >= lowest && point.y <= highest && point.z >= nearest && point.z <= farthest;
    }
};

namespace {

constexpr MineStretch kValley{-3, 30, -20, 60};
constexpr MineStretch kDrift{-20, -3, 40, 86.5f};
constexpr MineStretch kNearBank{-20, -3, 86.5f, 118};
constexpr MineStretch kFarBank{-20, -3, 118, 160};

/// The cage's centre when its floor is level with the valley's, and with the drift's.
constexpr float kCageAtTop = -0.25f;
constexpr float kCageAtFoot = -14.25f;
/// How far short of either end the walk on or off starts, since the cage never stops.
constexpr float kCageLead = 0.9f;
/// The hammer's centre, on its way up, from which its underside is clear of a head by the time the feet are under it.
constexpr float kHammerRising = -11.5f;
/// The raft's centre when it lies against each bank, along z, and how soon before that the walk on or off starts.
constexpr float kRaftAtNearBank = 119.5f;
constexpr float kRaftAtFarBank = 126.5f;
constexpr float kRaftLead = 1.2f;
/// Where the pilot waits for the raft: on the near bank, at the edge of the lava.
constexpr Vec3 kRaftWait{4, -14, 117.3f};
/// Below this the pilot goes for the nearest first-aid kit of the stretch, if there is one.
constexpr float kLowHealth = 60;
/// How near the path to a first-aid kit ends, the height of its case and how long a walk bumps into it from there.
constexpr float kKitReach = 3.4f;
constexpr float kKitHeight = 0.35f;
constexpr float kKitWalk = 1;
/// The result screen opens a few seconds after the last enemy falls, and counts up for a few more.
constexpr float kResultSeconds = 45;

/// Says where the pilot stopped, for the test that finds it short of the end.
bool GaveUp(std::string_view step) {
    ADD_FAILURE() << "the pilot gave up at " << step;
    return false;
}

}  // namespace

// The mine is three stretches on foot, joined by rides that a player times by eye: the cage down the shaft, the ore
// stamp's hammer across the drift and the raft over the lava. The pilot clears each stretch of what it can see before
// riding on, because an enemy on the far side of a ride cannot be walked to.
bool CampaignPilot::WinMine() {
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure()) return false;
    // The valley, then down the shaft in the cage.
    if (!AdvanceThrough(kValley, "Shaft")) return GaveUp("the valley");
    if (!RideTheCageDown()) return false;
    // The drift, whose old gallery empties as the player passes it, up to the hammer, and past it as it rises.
    for (const std::string_view stop : {"Pump room", "Drift", "Before the stamp"}) {
        if (!AdvanceThrough(kDrift, stop)) return GaveUp("the drift");
    }
    if (!PassTheHammer()) return GaveUp("passing under the hammer");
    if (!AdvanceThrough(kNearBank, "Near bank")) return GaveUp("the near bank");
    if (!RaftOverTheLava()) return false;
    // The far bank, whose guards leave their cover as the player lands.
    if (!FightStretch(kFarBank, true)) return GaveUp("the far bank");
    return StepUntil([&] { return Shows("Next"); }, kResultSeconds);
}

Vec3 CampaignPilot::MineAimAt(const Ref<Stats>& foe) {
    if (const Ref<Enemy> soldier = foe->Get<Enemy>()) return ChestOf(*soldier);
    return MiddleOf(foe->object());
}

// The nearest enemy of that stretch who is out of hiding; only one in firing reach unless the pilot may go to it. A
// spider bot counts as twice as near as it is, since it must be stopped before it arrives.
Ref<Stats> CampaignPilot::NearestMineFoe(const MineStretch& stretch, bool approach) {
    const auto seeming = [&](const Ref<Stats>& foe) {
        const float distance = Distance(foe->transform().position(), position());
        return foe->Get<Enemy>() ? distance : distance / 2;
    };
    Ref<Stats> nearest;
    for (const Ref<Object>& child : SceneRoot("Enemies")->children()) {
        const Ref<Stats> foe = child->Get<Stats>();
        if (!foe || !foe->Alive() || !child->activeInScene()) continue;
        if (!stretch.Holds(child->transform().position())) continue;
        if (!approach && !InFiringReach(MineAimAt(foe))) continue;
        if (!nearest || seeming(foe) < seeming(nearest)) nearest = foe;
    }
    return nearest;
}

bool CampaignPilot::FightStretch(const MineStretch& stretch, bool approach, float seconds) {
    return Fight(seconds, [&] {
        const Ref<Stats> foe = NearestMineFoe(stretch, approach);
        if (!foe) return true;
        const Vec3 aim = MineAimAt(foe);
        if (InFiringReach(aim)) {
            FireGlanceAt(aim);
        } else {
            driver().SetMouseButton(MouseButton::Left, false);
            SteerToward(foe->transform().position());
        }
        return false;
    });
}

// Fetches the nearest first-aid kit of the stretch when hurt, as a player does between two fights.
void CampaignPilot::HealInStretch(const MineStretch& stretch) {
    if (player().hitPoints >= kLowHealth) return;
    Ref<Object> nearest;
    for (const Ref<Object>& kit : SceneRoot("Health Pickups")->children()) {
        if (!kit->activeInScene() || !stretch.Holds(kit->transform().position())) continue;
        if (!nearest ||
            Distance(kit->transform().position(), position()) < Distance(nearest->transform().position(), position())) {
            nearest = kit;
        }
    }
    if (!nearest) return;
    // A kit is a solid box that the mesh keeps its distance from: the pilot comes up to it, then walks into it.
    const Vec3 kit = nearest->transform().position();
    WalkTo(kit, kKitReach, 20);
    if (Distance(Flat(feet()), Flat(kit)) > kKitReach) return;
    LookAt(kit + kUp * kKitHeight);
    Hold("W", kKitWalk);
}

// Walks on, breaking off to fight whoever of the stretch comes into sight on the way.
bool CampaignPilot::AdvanceThrough(const MineStretch& stretch, std::string_view stop) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        if (!FightStretch(stretch, true)) return false;
        HealInStretch(stretch);
        if (WalkTo(Marker(stop), 1, 40, [&] { return static_cast<bool>(NearestMineFoe(stretch, false)); }) &&
            !NearestMineFoe(stretch, false)) {
            return true;
        }
    }
    return false;
}

// Whether that thing's height or depth reaches that mark while moving the given way, watching it as a person does.
bool CampaignPilot::WaitFor(const std::function<float()>& watched, float mark, bool rising) {
    float last = watched();
    return StepUntil(
        [&] {
            const float now = watched();
            const bool moving = rising ? now > last : now < last;
            last = now;
            return moving && (rising ? now >= mark : now <= mark);
        },
        40);
}

// Steps on as the cage comes up and off as it reaches the drift.
bool CampaignPilot::RideTheCageDown() {
    const auto cage = [&] { return ObjectNamed("Lift")->transform().position().y; };
    if (!WaitFor(cage, kCageAtTop - kCageLead, true)) return GaveUp("the cage coming up");
    if (!WalkTo(Marker("In the cage"), 0.5f, 8)) return GaveUp("stepping into the cage");
    if (!WaitFor(cage, kCageAtFoot + kCageLead, false)) return GaveUp("the cage reaching the drift");
    if (!WalkTo(Marker("Pump room"), 1, 10)) return GaveUp("stepping out at the pump room");
    return true;
}

// From just short of the hammer, once it is on its way up; a blow that comes down in front means a wait for the next.
bool CampaignPilot::PassTheHammer() {
    const auto hammer = [&] { return ObjectNamed("Ore stamp")->transform().position().y; };
    for (int blow = 0; blow < 3; ++blow) {
        if (!WalkTo(Marker("Before the stamp"), 0.3f, 10)) return false;
        if (!WaitFor(hammer, kHammerRising, true)) return false;
        if (WalkTo(Marker("After the stamp"), 0.8f, 3)) return true;
        if (SaveMeShown()) AnswerSaveMe("Continue");
    }
    return false;
}

// What can be shot on the far bank from the near one is shot, then the raft takes the player over, who shoots back on
// the way.
bool CampaignPilot::RaftOverTheLava() {
    const auto raftZ = [&] { return ObjectNamed("Raft")->transform().position().z; };
    if (!FightStretch(kFarBank, false, 60)) return GaveUp("shooting over the river");
    if (!WalkTo(kRaftWait, 0.5f, 15)) return GaveUp("the edge of the lava");
    if (!WaitFor(raftZ, kRaftAtNearBank + kRaftLead, false)) return GaveUp("the raft coming back");
    if (!WalkTo(Marker("On the raft"), 0.6f, 6)) return GaveUp("stepping onto the raft");
    const bool landed = StepUntil(
        [&] {
            if (const Ref<Stats> foe = NearestMineFoe(kFarBank, false)) FireGlanceAt(MineAimAt(foe));
            return raftZ() >= kRaftAtFarBank - kRaftLead;
        },
        40);
    driver().SetMouseButton(MouseButton::Left, false);
    if (!landed) return GaveUp("the raft reaching the far bank");
    if (!WalkTo(Marker("Far bank"), 1, 10)) return GaveUp("stepping onto the far bank");
    return true;
}

}  // namespace tessera
