#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// In the hangar: the rounds for the two guns that hurt the gunship, on either side of its floor, and the open ground
/// beyond its back door, where the gunship finds the player.
constexpr Vec3 kHangarRounds[] = {{-4.5f, 0, 146.5f}, {4.5f, 0, 146.5f}, {4.5f, 0, 151.5f}, {-4.5f, 0, 151.5f}};
constexpr Vec3 kBackDoor{0, 0, 160};
/// The road's markers, from the barracks yard to the hangar's apron.
constexpr std::string_view kRoadStops[] = {"Barracks yard", "Inner gate", "Command yard", "Apron"};
/// Below this a player goes for the hangar's first-aid kit before meeting the gunship.
constexpr float kLowHitPoints = 60;
/// How long the gunship may take to come and to fall, in game seconds.
constexpr float kGunshipSeconds = 240;

}  // namespace

// The rifle up the road through the yards; then the hangar's rounds and first aid, the suit and its panel, and the
// laser cannon and the tommy gun, which cannot aim for a head and so hurt the gunship.
bool CampaignPilot::WinSnowBase() {
    Take(WeaponID::SwatRifle);
    if (HasFatalFailure()) return false;
    if (!ClearYards()) return false;
    for (const Vec3& rounds : kHangarRounds) (void)WalkUnderFire(rounds, 0.4f);
    // The gunship is near: a first-aid kit at the back of the hangar for a player who has little left.
    if (const Ref<Object> kit = SceneRoot("Health Pickups")->FindChild("Health 4");
        kit && player().hitPoints < kLowHitPoints) {
        (void)WalkUnderFire(kit->transform().position(), 0.6f);
    }
    if (!TakeSuit()) return false;
    Take(WeaponID::LaserCannon);
    if (HasFatalFailure()) return false;
    if (!ShootDownGunship(kGunshipSeconds)) return false;
    return StepUntil([&] { return Shows("Next"); }, 25);
}

bool CampaignPilot::ClearYards() {
    // Each yard's guards turn out only once the player comes up the road, so it goes on to the next stop whenever
    // nobody is left in sight, and stops there as soon as someone shows.
    for (const std::string_view stop : kRoadStops) {
        if (!ClearRoster()) return false;
        (void)WalkTo(Marker(stop), 1, 90, [&] { return static_cast<bool>(NearestEnemy()); });
    }
    return ClearRoster();
}

bool CampaignPilot::TakeSuit() {
    const Ref<Object> suit = ObjectNamed("Suit");
    // It serves only a hurt player, so out through the back door to meet the gunship's fire first.
    if (player().hitPoints >= player().maximumHitPoints) {
        (void)WalkUnderFire(kBackDoor, 1);
        if (!StepUntil([&] { return player().hitPoints < player().maximumHitPoints; }, 60)) return false;
    }
    const Vec3 there = suit->transform().position();
    const auto dressed = [&] { return Shows("SUIT ON!"); };
    (void)WalkTo(there, 1, 30, [&] { return dressed() || SaveMeShown(); });
    if (SaveMeShown()) AnswerSaveMe("Continue");
    // The mesh stops short of its box: the last step is straight into it.
    LookAt(there + kUp);
    KeyDown("W");
    const bool shown = StepUntil(dressed, 3);
    KeyUp("W");
    if (!shown) return false;
    for (const char* button : {"Faster legs", "Higher jumps", "Go on"}) {
        Click(button);
        Step(2);
    }
    return !Shows("SUIT ON!");
}

bool CampaignPilot::ShootDownGunship(float seconds) {
    const Ref<Object> gunship = ObjectNamed("NPC-Helicopter");
    const Ref<Object> hull = ObjectNamed("TankHull");
    RestartProgress();
    const bool down = StepUntil(
        [&] {
            if (!gunship) return true;
            if (SaveMeShown()) AnswerSaveMe("Continue");
            const Vec3 aim = hull->transform().PointToWorld({0, 1.7f, -0.6f});
            // Out from under the roof to where it can be seen; it comes down to fire.
            if (!InSight(aim)) {
                driver().SetMouseButton(MouseButton::Left, false);
                SteerToward(kBackDoor + Vec3(0, 0, 8));
                return false;
            }
            FireGlanceAt(aim);
            return false;
        },
        seconds);
    driver().SetMouseButton(MouseButton::Left, false);
    KeyUp("W");
    return down;
}

}  // namespace tessera
