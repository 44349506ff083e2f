#include "tests/driver/pilot_test.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/enemies/framework/stats.h"

namespace tessera {
namespace {

/// How often the pilot looks again, in frames.
constexpr int kGlance = 4;
/// A corner counts as reached this near, over the ground.
constexpr float kCornerReach = 0.7f;
/// Less progress than this in a second means that something holds the player up.
constexpr float kStuckTravel = 0.35f;
/// Beyond this turn the pilot stops to turn first, so as not to walk into a wall.
constexpr float kTurnBeforeWalking = 50;
constexpr float kDegreesPerPixel = 0.04f;
/// What stands between the eyes and a target: the world and anything solid that is not a character.
constexpr LayerMask kCover = LayerMask{Layer::kWorld, Layer::kScenery, Layer::kBlastable};

}  // namespace

void PilotTest::TurnToward(Vec3 point, float share) {
    const Vec3 wanted = ToEuler(Facing(point - eye().position()));
    const Vec3 now = eye().euler();
    const float sensitivity = player().MouseLookComponent ? player().MouseLookComponent->sensitivityAmt : 1;
    const Vec2 turn(AngleBetween(now.y, wanted.y), AngleBetween(now.x, wanted.x));
    driver().MoveMouseBy(turn * share / (kDegreesPerPixel * sensitivity));
}

bool PilotTest::WalkTo(Vec3 goal, float within, float seconds, const std::function<bool()>& until) {
    const double deadline = Time::ExactReal() + seconds;
    std::vector<Vec3> corners{goal};
    if (const NavigationPath path = Navigation::FindPath(feet(), goal); path.status != PathStatus::Invalid) {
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

bool PilotTest::FollowLeg(Vec3 corner, float within, double deadline, const std::function<bool()>& until) {
    Vec3 lastCheck = feet();
    double nextCheck = Time::ExactReal() + 1;
    int dodge = 0;
    while (Distance(Flat(feet()), Flat(corner)) > within) {
        if (Time::ExactReal() > deadline) {
            KeyUp("W");
            return false;
        }
        if (until && until()) break;
        // Eyes level with the way ahead, so that the walk is not slowed by looking at the feet.
        const Vec3 ahead = Flat(corner) + kUp * eye().position().y;
        TurnToward(ahead);
        const float turn = std::abs(AngleBetween(eye().euler().y, ToEuler(Facing(ahead - eye().position())).y));
        if (turn < kTurnBeforeWalking) {
            KeyDown("W");
        } else {
            KeyUp("W");
        }
        Step(kGlance);
        if (Time::ExactReal() < nextCheck) continue;
        if (Distance(Flat(feet()), Flat(lastCheck)) < kStuckTravel) {
            // Held up by a step or a corner: hop, and side-step the other way each time.
            const std::string side = ++dodge % 2 ? "A" : "D";
            KeyDown(side);
            Press("Space");
            StepSeconds(0.3f);
            KeyUp(side);
        }
        lastCheck = feet();
        nextCheck = Time::ExactReal() + 1;
    }
    KeyUp("W");
    return true;
}

bool PilotTest::InSight(Vec3 point) {
    const Vec3 from = eye().position();
    return !Physics::CastLine(from, point, kCover, Triggers::Ignore);
}

bool PilotTest::Defeat(const Ref<Stats>& target, float seconds) {
    const double deadline = Time::ExactReal() + seconds;
    while (target && target->Alive() && Time::ExactReal() < deadline) {
        const Ref<Collider> body = target->Get<Collider>();
        const Vec3 aim = body ? body->bounds().center() : target->transform().position();
        TurnToward(aim, 0.8f);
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

}  // namespace tessera
