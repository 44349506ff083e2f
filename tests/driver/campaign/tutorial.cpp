#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_hud.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// A little past the gun table's near edge, where the gun is taken.
constexpr Vec3 kBeforeTheTable{0.5f, 0, 6.5f};
/// The gun itself, lying on the table.
constexpr Vec3 kGun{0.5f, 1.4f, 8.5f};
/// How far the view is turned to show that the player has looked around, in degrees.
constexpr float kGlanceAside = 40;

}  // namespace

// The tutorial asks for each thing once its prompt shows: a look round, a walk to the table, where the gun is taken,
// and a soldier at a time behind the sandbags. Then the banner plays, and the level select comes.
bool CampaignPilot::FinishTutorial() {
    if (!StepUntil([&] { return Shown("Look prompt"); }, 5)) return false;
    // The tutorial takes the view that it measures from two seconds in.
    StepSeconds(2.5f);
    const Vec3 ahead = eye().position() + eye().forward() * 10.0f;
    const Vec3 aside =
        eye().position() + Vec3(std::sin(Radians(kGlanceAside)), 0, std::cos(Radians(kGlanceAside))) * 10.0f;
    LookAt(aside);
    if (!StepUntil([&] { return Shown("Move prompt"); }, 8)) return false;
    LookAt(ahead);
    if (!WalkTo(kBeforeTheTable, 0.8f, 20)) return false;
    // Up against the table, into the gun.
    LookAt(kGun);
    KeyDown("W");
    const bool taken = StepUntil([&] { return IsRealGun(weapon()); }, 3);
    KeyUp("W");
    if (!taken) return false;
    if (!StepUntil([&] { return Shown("Shoot prompt"); }, 10)) return false;
    StepSeconds(1);
    for (const char* name : {"Soldier 1", "Soldier 2", "Soldier 3"}) {
        if (!Defeat(ObjectNamed(name)->Get<Stats>(), 30)) return false;
    }
    return LoadedInto("LevelSelect");
}

}  // namespace tessera
