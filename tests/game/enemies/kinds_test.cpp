/*
 * Builds the roster kinds rifleman, gunner, sniper and heavy from their prefabs and checks where
 * lines cast at them land. After one frame the test reaches the head through Stats, casts level
 * lines through the enemy at several heights, and compares the colliders' bounds with the eye
 * point. The heights are multiplied by the enemy's own vertical scale, so one set of numbers
 * serves a scaled enemy too.
 */
#include "engine/physics/physics.h"
#include "game/core/layers.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/head_shot.h"
#include "game/enemies/framework/stats.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class KindsTest : public SceneTest, public testing::WithParamInterface<const char*> {};

TEST_P(KindsTest, TheHeadTakesTheShotsAtItAndTheBodyTheRestAndTheEyeSeesOut) {
    const Ref<Object> enemy = Build(fmt::format(R"({{"extends": "enemies/{}"}})", GetParam()));
    Step();
    const float scale = enemy->transform().localScale().y;
    const Ref<HeadShot> head = enemy->Get<Stats>()->hShot;
    ASSERT_TRUE(head);
    EXPECT_EQ(head->object().layer(), Layer::kWeakSpot);
    EXPECT_EQ(head->curEnemyDmg, enemy->Get<Stats>());

    const auto struck = [](float height) {
        const std::optional<CastHit> hit = Physics::CastLine({0, height, -6}, {0, height, 6});
        return hit ? hit->object().name() : "nothing";
    };
    EXPECT_EQ(struck(1.75f * scale), "Head hitbox");
    EXPECT_EQ(struck(1.9f * scale), "Head hitbox");
    EXPECT_EQ(struck(1.0f * scale), enemy->name());
    EXPECT_EQ(struck(0.3f * scale), enemy->name());

    const Bounds body = enemy->Get<Collider>()->bounds();
    const Bounds skull = head->Get<Collider>()->bounds();
    // Were the two bounds to overlap, the body could catch a line meant for the head; touching
    // edges are allowed.
    EXPECT_LE(body.max.y, skull.min.y);
    // The lines of sight and of the gun start inside the head, which they therefore pass through.
    const Vec3 eye = enemy->Get<Enemy>()->eyePointPosition();
    EXPECT_TRUE(glm::all(glm::greaterThan(eye, skull.min)) && glm::all(glm::lessThan(eye, skull.max)));
    EXPECT_FALSE(Physics::CastLine(eye, eye + Vec3{0, 0, 6}, kSeenLayers));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KindsTest, testing::Values("rifleman", "gunner", "sniper", "heavy"));

}  // namespace
}  // namespace tessera
