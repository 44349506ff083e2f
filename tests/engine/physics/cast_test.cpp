/*
 * Builds small scenes and checks what rays, lines, moving shapes and overlap queries find in them.
 * Each test places its colliders through the fixture and queries straight away, with no physics
 * step in between, so a query must see a change as soon as it is made. A cast gives an optional
 * hit, and many checks turn a miss into a default hit or a word, so that it can be compared rather
 * than read through an empty optional.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using CastTest = PhysicsTest;

TEST_F(CastTest, EveryProbeStrikesEveryColliderAtItsScaledSurface) {
    // The second number is how far the probe's front lies ahead of the origin along z, and so how
    // much sooner it touches than a ray.
    const std::pair<Probe, float> probes[] = {{Probe::Sphere({}, 0.25f), 0.25f},
                                              {Probe::Capsule({-1, 0, 0}, {1, 0, 0}, 0.5f), 0.5f},
                                              {Probe::Box({}, {1, 1, 0.75f}), 0.75f}};
    for (const char* collider :
         {R"("BoxCollider": {})", R"("SphereCollider": {})", R"("CapsuleCollider": {})", R"("CharacterController": {})",
          R"("MeshCollider": {"mesh": "box"})", R"("MeshCollider": {"mesh": "box", "convex": true})"}) {
        SCOPED_TRACE(collider);
        const Ref<Object> target = Put("Target", {0, 0, 10}, collider);
        // Doubled, each collider must reach 1 from its centre at z = 10, which puts its near
        // surface at 9.
        target->transform().SetLocalScale(Vec3(2));

        // The direction is 40 long, yet the distance must come out as 9 world units and not as a
        // share of that length.
        const auto ray = Physics::CastRay({}, {0, 0, 40});
        ASSERT_TRUE(ray);
        EXPECT_NEAR(ray->distance, 9, 0.003);
        EXPECT_THAT(ray->point, IsNear(Vec3(0, 0, 9), 0.003f));
        EXPECT_THAT(ray->normal, IsNear(kBack, 0.003f));
        for (const auto& [probe, front] : probes) {
            EXPECT_NEAR(Physics::Cast(probe, kForward, 9).value_or(CastHit{}).distance, 9 - front, 0.003);
            // This reach ends 0.1 short: for the sphere it is 8.65, where contact needs 8.75.
            EXPECT_FALSE(Physics::Cast(probe, kForward, 8.9f - front));
        }
        EXPECT_THAT(target->Get<Collider>()->ClosestPoint({}), IsNear(Vec3(0, 0, 9), 0.003f));
        EXPECT_NEAR(target->Get<Collider>()->bounds().min.z, 9, 0.003);
        DestroyNow(target);
    }
}

TEST_F(CastTest, PassesOverWhatItShouldNotSee) {
    // These two hold the origin, where casts below begin; a cast does not report what it starts
    // inside.
    Put("Around", {}, R"("SphereCollider": {})");
    Put("AroundBox", {}, R"("BoxCollider": {})");
    Put("Unseen", {0, 0, 2}, R"("BoxCollider": {})")->SetLayer(kUnseenLayer);
    Put("Off", {0, 0, 3}, R"("BoxCollider": {"enabled": false})");
    Put("Zone", {0, 0, 4}, R"("BoxCollider": {"isTrigger": true})");
    Put("Wall", {0, 0, 6}, R"("BoxCollider": {})")->SetLayer(31);
    const auto name = [](const std::optional<CastHit>& hit) { return hit ? hit->object().name() : "nothing"; };

    EXPECT_EQ(name(Physics::CastRay({}, kForward)), "Zone");
    EXPECT_EQ(name(Physics::Cast(Probe::Sphere({}, 0.1f), kForward, kInfinity)), "Zone");
    EXPECT_EQ(name(Physics::CastRay({}, kForward, 9, kSeenLayers, Triggers::Ignore)), "Wall");
    EXPECT_EQ(name(Physics::CastRay({}, kForward, 9, LayerMask::All())), "Unseen");
    // The near face of Wall is at 5.5, so a line to 5.6 meets it and one to 5.4 does not.
    EXPECT_EQ(name(Physics::CastLine({}, {0, 0, 5.6f}, {31})), "Wall");
    EXPECT_EQ(name(Physics::CastLine({}, {0, 0, 5.4f}, {31})), "nothing");
    // A cast without length, without direction or with a length that is not a number finds
    // nothing, even here, where the point lies on the face of Zone.
    EXPECT_EQ(name(Physics::CastLine({0, 0, 3.5f}, {0, 0, 3.5f})), "nothing");
    EXPECT_EQ(name(Physics::CastRay({}, {})), "nothing");
    EXPECT_EQ(name(Physics::CastRay({}, kForward, std::nanf(""))), "nothing");

    std::vector<std::string> all;
    // Going back from 9 it reaches z = 1.1. Unseen lies within that, but on a layer that the
    // default mask leaves out. The hits come nearest first.
    for (const CastHit& hit : Physics::CastRayAll({0, 0, 9}, kBack, 7.9f)) all.push_back(name(hit));
    EXPECT_THAT(all, ElementsAre("Wall", "Zone"));
}

TEST_F(CastTest, SeesChangesOfTheSameFrameAndReportsTheCollidersOwnObject) {
    const Ref<Object> enemy = Build(R"({"name": "Enemy", "tag": "Enemy", "position": [50, 0, 5],
        "components": {"Rigidbody": {"isKinematic": true}},
        "children": [{"name": "Neck", "children": [{"name": "Head", "tag": "Head", "layer": 29, "position": [0, 2, 0],
                                                    "components": {"SphereCollider": {}}}]}]})");
    EXPECT_FALSE(Physics::CastRay({0, 2, 0}, kForward));

    enemy->transform().SetPosition({0, 0, 5});
    const auto hit = Physics::CastRay({0, 2, 0}, kForward, 9, {29});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object().name(), "Head");
    EXPECT_EQ(hit->tag, "Head");
    // Name and tag are those of the collider's own object, while the body is the one found two
    // levels above it.
    EXPECT_EQ(hit->body, enemy->Get<Rigidbody>());

    // The turn swings the head down beside the neck, about 2.83 from the line of the ray: too far
    // for a radius of 0.5, but within one of 3.
    enemy->FindChild("Neck")->transform().SetLocalEuler({0, 0, 90});
    EXPECT_FALSE(Physics::CastRay({0, 2, 0}, kForward));
    enemy->GetBelow<SphereCollider>()->SetRadius(3);
    EXPECT_TRUE(Physics::CastRay({0, 2, 0}, kForward));
    enemy->SetActive(false);
    EXPECT_FALSE(Physics::CastRay({0, 2, 0}, kForward));
}

TEST_F(CastTest, OverlapsGoByTheTrueFormsAndNotByTheirBoxes) {
    const Ref<Object> floor = Floor();
    const Ref<Object> ball = Put("Ball", {0, 3, 0}, R"("SphereCollider": {"radius": 1})");
    EXPECT_THAT(Physics::Overlapping(Probe::Sphere({0, 1, 0}, 1.1f)),
                ElementsAre(floor->Get<Collider>(), ball->Get<Collider>()));
    // The centres are 1.27 apart, more than the 1.2 of both radii, though the probe's centre lies
    // inside the ball's bounding box.
    EXPECT_FALSE(Physics::IsOccupied(Probe::Sphere({0.9f, 3.9f, 0}, 0.2f)));
    EXPECT_FALSE(Physics::IsOccupied(Probe::Capsule({5, 0.5f, 0}, {5, 2, 0}, 0.5f))) << "it only stands on the floor";
    // Unturned, this box would end 0.2 above the floor; turned by 45 degrees, its edge reaches
    // 1.41 down, to -0.21.
    EXPECT_TRUE(Physics::IsOccupied(Probe::Box({5, 1.2f, 0}, Vec3(1), FromEuler({45, 0, 0}))));
}

TEST_F(CastTest, BlocksGiveTheirSurfaceAndHideTheirSeams) {
    const Ref<Object> blocks = Patchwork();
    blocks->transform().SetPosition({100, 0, 0});
    EXPECT_EQ(Physics::CastRay({101, 1, 5}, kDown).value_or(CastHit{}).tag, "Wood");

    // Steps of a quarter place the probes on the borders between blocks, at whole numbers, as well
    // as within the blocks.
    for (float x = 101; x < 139; x += 0.25f) {
        SCOPED_TRACE(x);
        const auto ray = Physics::CastRay({x, 1, 7}, kDown).value_or(CastHit{});
        EXPECT_EQ(ray.normal, kUp);
        const auto foot =
            Physics::Cast(Probe::Capsule({x, 1.1f, 7}, {x, 1.6f, 7}, 0.45f), kDown, 0.75f).value_or(CastHit{});
        EXPECT_NEAR(foot.distance, 0.65, 1e-3);
        EXPECT_THAT(foot.normal, IsNear(kUp, 1e-3f));
        // It drags through the ground, and must find nothing before the wall.
        const auto dragged =
            Physics::Cast(Probe::Box({x, 0.95f, 36}, {0.5f, 1, 0.5f}), kForward, 5).value_or(CastHit{});
        // The box's underside is at -0.05 and its front at 36.5, and the wall begins at 39.
        EXPECT_NEAR(dragged.distance, 2.5, 1e-3);
    }
}

}  // namespace
}  // namespace tessera
