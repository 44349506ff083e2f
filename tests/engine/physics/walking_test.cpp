/*
 * Walks a capsule body over blocks, planks, kerbs, walls and a moving platform, and checks its
 * path step by step. Entering creates the body and hooks its driving rules to the diary's step
 * callback, which also records the position at the start of each step. The tests then set a wish,
 * let steps pass and judge the recorded path, so a body must be entered before it can walk.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;

/// A body under the player's rules: each step it queues a full stop and extra gravity, and then adds the wished
/// velocity if it is slower than that. Only ground friction keeps it from stalling on every other step.
class WalkingTest : public PhysicsTest {
protected:
    // Half of the capsule's height of 2.2: the pivot is in its middle, so this is its y when it
    // stands on ground at 0.
    static constexpr float kStanding = 1.1f;

    void Enter(Vec3 position) {
        const Ref<Object> player = Put("Player", position, R"("CapsuleCollider": {"height": 2.2},
                                                              "Rigidbody": {"freezeRotation": "all"})");
        body = player->Get<Rigidbody>();
        diary = player->Add<ContactDiary>();
        diary->onStep = [this] {
            // Read once at the start, so that the brake and the comparison below go by the same
            // speed.
            const Vec3 velocity = body->velocity();
            path.push_back(body->transform().position());
            // The height switches between 2.2 and 2.20001 from step to step, so the shape is never
            // left alone and contacts must outlive the change.
            body->Get<CapsuleCollider>()->SetHeight(2.2f + (path.size() % 2) * 1e-5f);
            // The limit holds for each axis, so a flat speed above 5 along one is only slowed and
            // not stopped.
            body->AddVelocityChange(glm::clamp(-Flat(velocity), -5.0f, 5.0f));
            body->AddForce(kDown * 15.0f * body->mass);
            // The full length counts, including any fall: a body falling faster than the wish gets
            // no push. With no wish this is never true.
            if (Length(velocity) < Length(wish)) body->SetVelocity(velocity + wish);
        };
    }

    /// Walks for a while after getting under way, and keeps the path of that while.
    void Walk(Vec3 velocity, int steps) {
        wish = velocity;
        StepPhysics(5);
        // Drops the five steps of setting off, so the path holds one position for each counted
        // step.
        path.clear();
        StepPhysics(steps);
    }

    void ExpectGlide(Vec3 along, float slowest, float fastest) {
        // Starts at 1 because a speed needs two positions. A failed assertion leaves this helper
        // only, and the calling test goes on.
        for (std::size_t i = 1; i < path.size(); ++i) {
            const float speed = Dot(path[i] - path[i - 1], Normalized(along)) / Time::kPhysicsStep;
            ASSERT_NEAR(path[i].y, kStanding, 0.002) << "step " << i;
            ASSERT_GE(speed, slowest) << "step " << i;
            ASSERT_LE(speed, fastest) << "step " << i;
        }
    }

    Vec3 position() const { return body->transform().position(); }

    Ref<Rigidbody> body;
    Ref<ContactDiary> diary;
    Vec3 wish;
    std::vector<Vec3> path;
};

TEST_F(WalkingTest, GlidesOverTheSeamsOfBlocksAtNearlyTheWishedSpeed) {
    Patchwork();
    Enter({3, kStanding, 3});
    for (const Vec3& heading : {kForward, kRight, Vec3(-1, 0, -0.7f), Vec3(0.03f, 0, 1)}) {
        // Each walk covers at most about 20 units, which keeps all four on the ground and short of
        // the wall.
        Walk(Normalized(heading) * 4.0f, 250);
        ExpectGlide(heading, 3.7f, 4);
    }
    // One entry after some thousand steps: the body never left the ground on a seam.
    EXPECT_THAT(diary->entries, ElementsAre("hit Blocks"));
}

TEST_F(WalkingTest, GlidesFromOneColliderToTheNext) {
    for (int plank = 0; plank < 20; ++plank) {
        // The planks touch at the half units, and every third is a mesh, so the walk also crosses
        // from one kind of collider to the other.
        Put("Plank", {plank, -0.5f, 0}, plank % 3 ? R"("BoxCollider": {})" : R"("MeshCollider": {"mesh": "box"})");
    }
    Enter({0, kStanding, 0});
    Walk(kRight * 4.0f, 200);
    ExpectGlide(kRight, 3.5f, 4);
}

TEST_F(WalkingTest, IsLiftedOverAKerbButNotLaunched) {
    Floor();
    Put("Kerb", {12, 0, 0}, R"("BoxCollider": {"size": [20, 0.4, 4]})");
    Enter({0, kStanding, 0});
    Walk(kRight * 9.0f, 60);
    // The kerb's top is at 0.2, which leaves 0.03 for overshoot.
    for (const Vec3& point : path) ASSERT_LT(point.y, kStanding + 0.23f);
    EXPECT_GT(position().x, 8);
}

TEST_F(WalkingTest, SlidesAlongAWallAndDownIt) {
    Patchwork();
    Enter({3, kStanding, 38.4f});
    Walk(Normalized(Vec3(1, 0, 1)) * 4.0f, 400);
    // The part of the speed along the wall is 4 / 1.414 = 2.83, and friction at the wall may take
    // some of it.
    ExpectGlide(kRight, 2.4f, 2.83f);
    for (const Vec3& point : path) ASSERT_NEAR(point.z, 38.5, 0.002);

    body->MoveTo(position() + kUp * 2.0f);
    Walk(kForward * 4.0f, 20);
    EXPECT_NEAR(path.back().y, kStanding, 0.002) << "pushing at a wall must not hold it up";
}

TEST_F(WalkingTest, LandsWithoutSinkingAndThenStandsPerfectlyStill) {
    Patchwork();
    Enter({10, 40, 10});
    Walk({}, 150);
    for (const Vec3& point : path) ASSERT_GT(point.y, kStanding - 0.002f);
    EXPECT_THAT(diary->last.points.at(0).normal, IsNear(kUp, 1e-4f));

    const Vec3 rest = position();
    const int stays = diary->stays;
    StepPhysics(200);
    // Exact equality is meant: forces are queued in every step, and still nothing may creep. Each
    // of the 200 steps must also bring one stay.
    EXPECT_EQ(position(), rest);
    EXPECT_EQ(body->velocity(), Vec3());
    EXPECT_EQ(diary->stays - stays, 200);
}

TEST_F(WalkingTest, RisesWithoutAHopWhenItsCapsuleIsInTheGround) {
    Patchwork();
    // At 1.5 even the middle of the capsule starts below the surface.
    for (const float depth : {0.41f, 1.5f}) {
        Enter({10.02f, kStanding - depth, 10});
        Walk({}, 40);
        for (const Vec3& point : path) ASSERT_LT(point.y, kStanding + 0.002f);
        EXPECT_NEAR(position().y, kStanding, 0.002) << depth;
        // Clears the place, since the next round enters a new body at the same spot.
        DestroyNow(body->object());
    }
}

TEST_F(WalkingTest, MovesEvenlyFromFrameToFrameWhileAScriptTurnsIt) {
    Patchwork();
    Enter({3, kStanding, 3});
    wish = kRight * 4.0f;
    // At the slow scale a frame lasts 0.0025 s of game time, so only one in eight holds a physics
    // step, yet the body must move in each.
    for (const float scale : {1.0f, 0.15f}) {
        Time::SetScale(scale);
        Step(20);
        for (int frame = 0; frame < 100; ++frame) {
            const float before = position().x;
            body->transform().SetEuler({0, frame * 3.0f, 0});
            Step();
            ASSERT_NEAR((position().x - before) * 60 / scale, 3.71, 0.01) << frame;
            // The angle ends at 297 degrees, so the comparison never meets the wrap at 360.
            ASSERT_NEAR(body->transform().euler().y, frame * 3.0f, 0.01);
        }
    }
}

TEST_F(WalkingTest, RidesAndWalksOnAMovingPlatformThatItIsParentedTo) {
    const Ref<Object> platform = Put("Platform", {0, -0.5f, 0}, R"("BoxCollider": {"size": [40, 1, 40]})");
    Enter({0, kStanding, 0});
    // The first touch parents the body to the platform, which the five frames below leave time for
    // before anything moves.
    diary->onEnter = [&](Collider& other) { body->object().SetParent(other.object()); };
    Step(5);
    wish = kForward * 4.0f;
    for (int frame = 0; frame < 120; ++frame) {
        platform->transform().Move({0.05f, frame < 60 ? 0.04f : -0.04f, 0});
        Step();
    }
    // The platform gives 120 * 0.05 = 6 along x, and its rise and descent cancel out. Two seconds
    // of walking at about 3.7 give the 7.4.
    EXPECT_THAT(position(), IsNear(Vec3(6, kStanding, 7.4f), 0.1f));
    EXPECT_THAT(diary->entries, ElementsAre("hit Platform"));
}

}  // namespace
}  // namespace tessera
