/*
 * Drives the bridge to the sibling app against a scripted provider and checks the calls it
 * receives, the marks kept in the store and the log. The provider is in place before a bridge is
 * built, because a bridge registers its game when it starts. A failure of that first call is
 * therefore set beforehand, while answers to later operations can change between calls.
 */
#include "game/services/handover/transition_save_system.h"

#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/levels/result/result_screen_controller.h"
#include "tests/game/services/handover/sibling_app_fixture.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::ElementsAre;

using TransitionSaveSystemTest = SiblingAppFixture;

TEST_F(TransitionSaveSystemTest, TheFirstCopyLastsWhileEveryLoadOfItsSceneRegistersTheGameOnce) {
    WriteResource(
        "scenes/Hub.json",
        R"({"objects": [{"name": "Sibling app", "components": {"TransitionSaveSystem": {"modesToFinish": 3}}}]})");
    Scenes::Load("Hub");
    Step(2);
    const Ref<TransitionSaveSystem> first = TransitionSaveSystem::instance;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GameSaved());
    EXPECT_THAT(sibling->calls, ElementsAre("InsertGame org.tessera.game"));

    Scenes::Load("Hub");
    Step(2);
    EXPECT_EQ(TransitionSaveSystem::instance, first);
    EXPECT_EQ(Find::AllByType<TransitionSaveSystem>(Search::All).size(), 1u);
    // The reloaded scene's own copy is gone, yet its load has registered the game a second time.
    EXPECT_EQ(sibling->CountOf("InsertGame"), 2);
    EXPECT_THAT(Said(), Contains("INSERTING GAME?"));
}

TEST_F(TransitionSaveSystemTest, SavedRewardsGoAsDecimalTextsAndTheAnswerIsStored) {
    const Ref<TransitionSaveSystem> bridge = BuildBridge();
    for (const bool kept : {true, false}) {
        sibling->answer = kept;
        sibling->calls.clear();
        bridge->SaveFinishedGame(250, 5, "basic");
        EXPECT_THAT(sibling->calls, ElementsAre("SaveFinishedGame org.tessera.game 250 5 basic"));
        // The default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(Store::GetInt(TransitionSaveSystem::kFinishedKey, -1), kept ? 1 : 0);
        EXPECT_THAT(Said(), Contains(kept ? "SAVED GAME True" : "SAVED GAME False"));
    }
    // The provider still answers false from the loop's last round, so this registration is
    // refused.
    bridge->InsertGame();
    EXPECT_FALSE(bridge->GameSaved());
    EXPECT_THAT(Said(), Contains("There was a problem when saving the game"));
}

TEST_F(TransitionSaveSystemTest, EveryResultScreenFromTheHandOverPointOnReportsItUntilTheCountStartsAgain) {
    BuildBridge(3);
    Build(R"({"name": "Locator", "components": {"Locator": {}}})");
    const Ref<Object> result =
        Build(R"({"name": "Result", "active": false, "components": {"ResultScreenController": {}}})");
    std::vector<int> reported;
    const auto show = [&] {
        result->SetActive(true);
        result->SetActive(false);
        reported.push_back(sibling->CountOf("Level6Finished"));
    };
    for (int screen = 0; screen < 4; ++screen) show();
    Store::SetInt("ModesFinished", 0);
    show();
    // With 3 modes to finish, showings one and two report nothing, three and four one each. After
    // the reset the fifth is a first showing again, so the count stays at 2.
    EXPECT_THAT(reported, ElementsAre(0, 0, 1, 2, 2));
    EXPECT_EQ(Store::GetInt("ModesFinished"), 1);
}

TEST_F(TransitionSaveSystemTest, ABrokenBridgeEndsTheStepThatUsedIt) {
    sibling->failing = {"InsertGame"};
    const Ref<TransitionSaveSystem> bridge = BuildBridge();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("failed at InsertGame")));
    EXPECT_FALSE(bridge->GameSaved());
    EXPECT_EQ(TransitionSaveSystem::instance, bridge);
    // The error ended the registration but not the bridge, which still carries later calls.
    EXPECT_EQ(bridge->GetGame(), "false");
}

}  // namespace
}  // namespace tessera
