/*
 * Plays by feedback: look at the scene, turn, hold or release keys, run a few frames, and look
 * again. Walks split a navigation path into legs, while fights choose an enemy anew at each glance
 * and either steer to him or shoot. Both move through Glance, which also frees a player who is
 * held up. Keys and the trigger stay down between glances, so the loops that hold them let go at
 * the end.
 */
#include "tests/driver/pilot_test.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/framework/stats.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// A corner counts as reached this near, over the ground.
constexpr float kCornerReach = 0.7f;
/// Less progress than this in a second means that something holds the player up.
constexpr float kStuckTravel = 0.35f;
/// Beyond this turn the pilot stops to turn first, so as not to walk into a wall.
constexpr float kTurnBeforeWalking = 50;
/// What stands between the eyes and a target: the world and anything solid that is not a character.
constexpr LayerMask kCover = LayerMask{Layer::kWorld, Layer::kScenery, Layer::kBlastable};

}  // namespace

// The deadline is shared by all legs. Stopping early through `until` still returns false unless
// the feet are within reach of the goal.
bool PilotTest::WalkTo(Vec3 goal, float within, float seconds, const std::function<bool()>& until) {
    const double deadline = Time::ExactReal() + seconds;
    std::vector<Vec3> corners{goal};
    if (const NavigationPath path = Navigation::FindPath(feet(), goal); path.status != PathStatus::Invalid) {
        // The path's first corner is where the player already stands, so it is dropped. For start,
        // A, goal the legs are A, to within 0.7, and goal, to within `within`. A partial path ends
        // short, so the goal is added as a last straight leg; an invalid path leaves the goal as
        // the only one.
        corners.assign(path.corners.begin() + (path.corners.empty() ? 0 : 1), path.corners.end());
        if (path.status == PathStatus::Partial) corners.push_back(goal);
    }
    for (size_t i = 0; i < corners.size(); ++i) {
        const bool last = i + 1 == corners.size();
        if (!FollowLeg(corners[i], last ? within : kCornerReach, deadline, until)) return false;
        if (until && until()) break;
    }
    return Distance(Flat(feet()), Flat(goal)) <= within;
}

// False means only that time ran out; a stop through `until` returns true, and the caller asks
// `until` again to tell the two apart. W is let go on every return, or the player would walk on
// after the leg.
bool PilotTest::FollowLeg(Vec3 corner, float within, double deadline, const std::function<bool()>& until) {
    Progress progress{feet(), Time::ExactReal() + 1};
    while (Distance(Flat(feet()), Flat(corner)) > within) {
        if (Time::ExactReal() > deadline) {
            KeyUp("W");
            return false;
        }
        if (until && until()) break;
        Glance(corner, progress);
    }
    KeyUp("W");
    return true;
}

// Leaves W as it last set it, so that steps join into one smooth walk; the caller must release it.
void PilotTest::Glance(Vec3 toward, Progress& progress) {
    // Eyes level with the way ahead, so that the walk is not slowed by looking at the feet.
    const Vec3 ahead = Flat(toward) + kUp * eye().position().y;
    TurnToward(ahead, 0.5f);
    // Compares headings only, after the turn above. With 60 degrees still to go W is up and the
    // player turns on the spot; with 30 he walks.
    const float turn = std::abs(AngleBetween(eye().euler().y, ToEuler(Facing(ahead - eye().position())).y));
    driver().SetKey("W", turn < kTurnBeforeWalking);
    Step(kGlance);
    if (Time::ExactReal() < progress.nextCheck) return;
    if (Distance(Flat(feet()), Flat(progress.lastCheck)) < kStuckTravel) {
        // Held up by a step or a corner: hop, and side-step the other way each time.
        const std::string side = ++progress.dodge % 2 ? "A" : "D";
        KeyDown(side);
        Press("Space");
        StepSeconds(0.3f);
        KeyUp(side);
    }
    // Measured after the dodge, so that the hop itself does not count as progress in the next
    // second.
    progress.lastCheck = feet();
    progress.nextCheck = Time::ExactReal() + 1;
}

// `progress_` outlives a single fight. Without this, the first glance of a new one would compare
// the feet with a place from the last fight and could dodge for no reason. The side of the next
// dodge carries over.
void PilotTest::RestartProgress() {
    progress_.lastCheck = feet();
    progress_.nextCheck = Time::ExactReal() + 1;
}

// A hit on the line means cover. Trigger volumes are ignored, since they do not stop a shot, and
// characters are not in the mask, so one enemy does not hide another.
bool PilotTest::InSight(Vec3 point) {
    const Vec3 from = eye().position();
    return !Physics::CastLine(from, point, kCover, Triggers::Ignore);
}

bool PilotTest::Defeat(const Ref<Stats>& target, float seconds) {
    const double deadline = Time::ExactReal() + seconds;
    // The reference is tested on each round because the target's object may be destroyed when it
    // dies; an empty one counts as defeated.
    while (target && target->Alive() && Time::ExactReal() < deadline) {
        const Vec3 aim = MiddleOf(target->object());
        TurnToward(aim, 0.8f);
        // Frames must run before the sight check: the `continue` below relies on them to bring the
        // deadline nearer.
        StepSeconds(0.15f);
        if (!InSight(aim)) continue;
        if (weapon().bulletsLeft <= 0) {
            Press("R");
            StepSeconds(1.5f);
            continue;
        }
        Fire(0.25f);
    }
    return !target || !target->Alive();
}

// Finds the path afresh at each call, since the goal may be a moving enemy. Corners within 0.7 of
// the feet count as passed: with corners 0, 0.5 and 4 away, it heads for the third. Without a
// usable corner it heads straight for the goal.
void PilotTest::SteerToward(Vec3 goal) {
    Vec3 next = goal;
    if (const NavigationPath path = Navigation::FindPath(feet(), goal); path.status != PathStatus::Invalid) {
        for (const Vec3& corner : path.corners) {
            if (Distance(Flat(corner), Flat(feet())) <= kCornerReach) continue;
            next = corner;
            break;
        }
    }
    Glance(next, progress_);
}

// A failed ASSERT leaves only this function, not the test that called it, so a caller that must
// not go on has to check for a fatal failure.
void PilotTest::PlayIntoMission(int level, std::string_view difficulty) {
    ASSERT_TRUE(StepUntil([&] { return Shows("PLAY"); }, 3)) << "the menu did not come up";
    Step();
    Click("PLAY");
    Click("level3");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 3));
    StartMission(level, difficulty);
}

// Expects the level select to be the active scene. The pauses between clicks give panels and the
// camera time to settle, as the next click depends on where things are on the screen.
void PilotTest::StartMission(int level, std::string_view difficulty) {
    StepSeconds(0.5f);
    if (Shows("No thanks")) {
        Click("No thanks");
        StepSeconds(0.5f);
    }
    // Back from a level, the select opens on a mission of its own; the overview shows every platform.
    if (Shows("All missions")) {
        Click("All missions");
        StepSeconds(1.5f);
    }
    const Ref<Object> platform = ObjectNamed(fmt::format("Platform {}", level));
    // Platforms are scene objects and not controls, so the click goes to the pixel where the main
    // camera shows a point one unit above the platform's origin.
    ClickAt(Vec2(Camera::Main()->ToScreen(platform->transform().position() + kUp)));
    StepSeconds(1.5f);
    Click(difficulty);
    Click("Start mission");
    const std::string scene = fmt::format("Level{}", level);
    ASSERT_TRUE(StepUntil([&] { return Scene() == scene; }, 5)) << scene << " did not start";
    // The scene becomes active while the loading screen may still cover it, hence a second wait.
    ASSERT_TRUE(StepUntil([&] { return !Loading(); }, 5));
    StepSeconds(2);
}

// Uses the fights' progress record, as it too steers a glance at a time. It stops with the pop-up
// still open and unanswered.
bool PilotTest::DieUnderFire(float seconds) {
    RestartProgress();
    const bool died = StepUntil(
        [&] {
            if (SaveMeShown()) return true;
            if (const Ref<Enemy> enemy = NearestEnemy()) SteerToward(enemy->position());
            return false;
        },
        seconds);
    KeyUp("W");
    return died;
}

Vec3 PilotTest::ChestOf(const Enemy& enemy) {
    return enemy.eyePointPosition() - kUp * kChestBelowEyes;
}

Vec3 PilotTest::MiddleOf(const Object& thing) {
    const Ref<Collider> body = thing.Get<Collider>();
    return body ? body->bounds().center() : thing.transform().position();
}

// The call to driver() launches the game if it is not yet running, so that there is something to
// search.
Ref<Object> PilotTest::NamedIfAny(std::string_view name) {
    driver();
    return Find::ByName(name, Search::All);
}

// With no manager in the scene the result is empty, which the fights read just as they read a
// beaten roster: they end at once and report success.
Ref<Enemy> PilotTest::NearestEnemy() {
    const Ref<EnemyManager> roster = Find::ByType<EnemyManager>();
    if (!roster) return {};
    return NearestOf<Enemy>(roster->Enemies(), [](const Ref<Enemy>& enemy) { return enemy->object().activeInScene(); });
}

// Dry means that both clip and reserve are empty; an empty clip with 30 in reserve is a matter for
// a reload. The trigger is let go before the wheel turns, and the wait covers the change of
// weapon.
void PilotTest::ChangeWeaponWhenDry() {
    if (weapon().bulletsLeft > 0 || weapon().ammo > 0) return;
    driver().SetMouseButton(MouseButton::Left, false);
    driver().TurnWheel(1);
    StepSeconds(1.5f);
}

bool PilotTest::InFiringReach(Vec3 point) {
    return InSight(point) && Distance(point, eye().position()) < kFiringRange;
}

// Sets the trigger and leaves it held after returning, so that fire runs on across glances; the
// caller releases it, as Fight does at its end.
void PilotTest::FireGlanceAt(Vec3 point, bool fire) {
    KeyUp("W");
    TurnToward(point, 0.7f);
    driver().SetMouseButton(MouseButton::Left, fire);
    Step(kGlance);
    if (weapon().bulletsLeft <= 0) {
        driver().SetMouseButton(MouseButton::Left, false);
        Press("R");
    }
    ChangeWeaponWhenDry();
}

bool PilotTest::ClearRoster(float seconds) {
    return ClearRoster(
        seconds, [&] { return NearestEnemy(); }, [&](Vec3 chest) { return InFiringReach(chest); });
}

// `progress_` is restarted here, so a glance may call SteerToward without preparing anything.
bool PilotTest::Fight(float seconds, const std::function<bool()>& glance) {
    RestartProgress();
    const bool over = StepUntil(
        [&] {
            if (SaveMeShown()) AnswerSaveMe("Continue");
            return glance();
        },
        seconds);
    driver().SetMouseButton(MouseButton::Left, false);
    KeyUp("W");
    return over;
}

bool PilotTest::ShootItOut(float seconds) {
    // One out of hearing may stand behind cover, so the player goes to meet him; a hit brings him closer.
    constexpr float kAdvanceRange = 20;
    constexpr float kRifleRange = 45;
    constexpr int kFramesPerAim = 3;
    const bool won = StepUntil(
        [&] {
            const Ref<Enemy> enemy = NearestEnemy();
            if (!enemy) return true;
            // The chest is the surest mark.
            const Vec3 chest = ChestOf(*enemy);
            const float away = Distance(chest, position());
            // The two ranges overlap: at 50 he only walks, at 30 he walks and fires, at 10 he
            // stands and fires. Both inputs are set on each pass, so neither outlasts its range.
            driver().SetKey("W", away > kAdvanceRange);
            driver().SetMouseButton(MouseButton::Left, away < kRifleRange);
            TurnToward(chest);
            Step(kFramesPerAim);
            if (weapon().bulletsLeft == 0) Press("R");
            return false;
        },
        seconds);
    driver().SetMouseButton(MouseButton::Left, false);
    KeyUp("W");
    return won;
}

// `next` is asked at every glance, so the target may change in mid-fight; an empty answer ends it.
bool PilotTest::ClearRoster(float seconds, const std::function<Ref<Enemy>()>& next,
                            const std::function<bool(Vec3)>& inReach) {
    return Fight(seconds, [&] {
        const Ref<Enemy> enemy = next();
        if (!enemy) return true;
        const Vec3 chest = ChestOf(*enemy);
        if (!inReach(chest)) {
            // The trigger may still be held from the last glance, and would otherwise fire all the
            // way to the enemy.
            driver().SetMouseButton(MouseButton::Left, false);
            SteerToward(enemy->position());
            return false;
        }
        FireGlanceAt(chest);
        return false;
    });
}

}  // namespace tessera
