/*
 * Checks the stars that show the difficulty, a spawner that releases timed effects, and the
 * direction held by a swipe. The stars take their picture when their parent is switched on, so the
 * test chooses a difficulty first and then activates them. The spawner is followed by counting its
 * live copies as time passes.
 */
#include "engine/assets/texture.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/locator.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/ui/widgets/star_widgets.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using StarWidgetsTest = SceneTest;

TEST_F(StarWidgetsTest, StarsLightUpToTheDifficultyPlayed) {
    Build(R"({"name": "Registry", "components": {"Locator": {}}})");
    DynamicDifficultyManager& difficulty =
        *Build(R"({"components": {"DynamicDifficultyManager": {"m_Increment": 0.1}}})")
             ->Get<DynamicDifficultyManager>();
    const Ref<Object> stars = Build(R"({"name": "Stars", "active": false, "children": [
        {"components": {"Image": {}, "StarHandleScript": {"m_StarIndex": 0, "m_GreyStar": "ui/icons/star_empty", "m_GoldStar": "ui/icons/star"}}},
        {"components": {"Image": {}, "StarHandleScript": {"m_StarIndex": 1, "m_GreyStar": "ui/icons/star_empty", "m_GoldStar": "ui/icons/star"}}},
        {"components": {"Image": {}, "StarHandleScript": {"m_StarIndex": 2, "m_GreyStar": "ui/icons/star_empty", "m_GoldStar": "ui/icons/star"}}}]})");
    const Shared<Texture> goldStar = Assets::Load<Texture>("ui/icons/star");
    // Choice n lights n + 1 stars. Going from 2 to 0 and then to 1 makes stars turn grey again as
    // well as gold.
    for (const auto& [choice, lit] : {std::pair{2, 3}, {0, 1}, {1, 2}}) {
        difficulty.DifficultySelected(choice);
        stars->SetActive(true);
        int gold = 0;
        // Each comparison adds 1 for a gold star and 0 for a grey one.
        for (const Ref<Object>& star : stars->children()) gold += star->Get<Image>()->texture == goldStar;
        EXPECT_EQ(gold, lit) << "difficulty " << choice;
        stars->SetActive(false);
    }
}

TEST_F(StarWidgetsTest, EffectsComeOutOneAFrameAtTheirTimesAndLeaveAfterTheirOwnLifetimes) {
    const Ref<Object> spawner = Build(R"([
        {"name": "Spark", "active": false},
        {"name": "Spawner", "components": {"_UIParticleSpawner": {
          "particleList": ["/Spark", "/Spark", "/Spark"], "particleSpawnTime": [0, 0, 1], "particleDestroyTime": [0.5, 2, 0.5],
          "customPositions": ["/Spark", "/Spark", "/Spark"]}}}])");
    // The original is inactive, so the search includes inactive objects and counts a copy whatever
    // its state.
    const auto Copies = [] { return Size(Find::AllByName("Spark(Clone)", Search::All)); };
    Step();
    EXPECT_EQ(Copies(), 1);
    Step();
    // Two effects are due at time 0, yet the second waits for the next frame.
    EXPECT_EQ(Copies(), 2);
    StepSeconds(0.7f);
    // After 0.7 s the first copy has outlived its 0.5 s, and the third is not due until 1 s.
    EXPECT_EQ(Copies(), 1);
    StepSeconds(0.4f);
    // At about 1.1 s the third copy is out and the second, which lasts 2 s, is still there.
    EXPECT_EQ(Copies(), 2);
    StepSeconds(1.5f);
    EXPECT_EQ(Copies(), 0);
}

TEST(SwipeTest, ASwipeIsInOneDirectionUntilItIsReset) {
    Swipe swipe{.Direction = SwipeDirection::Left};
    EXPECT_TRUE(swipe.IsSwiping(SwipeDirection::Left));
    EXPECT_FALSE(swipe.IsSwiping(SwipeDirection::Right));
    swipe.Reset();
    // After a reset, None counts as the current direction, so asking for it gives true.
    EXPECT_TRUE(swipe.IsSwiping(SwipeDirection::None));
    EXPECT_FALSE(swipe.IsSwiping(SwipeDirection::Left));
}

}  // namespace
}  // namespace tessera
