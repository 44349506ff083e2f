/*
 * Checks the hand-over to the sibling app in three parts: the pop-up that asks whether to open,
 * the floating block that leads from its first stage to the rewards, and the panel that counts
 * cubes into medals and coins. The fixtures build their object trees from JSON and step a frame or
 * two; the tests then step on and compare shown objects, texts, event names and the provider's
 * calls. Answers and stored numbers are in place before the tree is built, as the components may
 * read them in their first frame.
 */
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/studio_settings.h"
#include "game/services/handover/ether_block.h"
#include "game/services/handover/transition_animations_manager.h"
#include "game/services/handover/transition_popup_manager.h"
#include "game/services/online/online_settings.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"
#include "tests/game/services/handover/sibling_app_fixture.h"
#include "tests/support/event_names.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::ElementsAre;

class HandOverPopupTest : public SiblingAppFixture {
protected:
    /// A UI root, something else to hide, and the pop-up's two stages; the pop-up asks on its first frame.
    Ref<TransitionPopupManager> Open() {
        // The bridge is built and stepped first, so that it is in place when the pop-up asks
        // through it.
        BuildBridge();
        Build(R"([{"name": "Locator", "components": {"Locator": {}}},
                  {"name": "UI", "components": {"UIManager": {}}},
                  {"name": "Platforms"},
                  {"name": "Hand-over", "components": {"TransitionPopupManager": {
                    "objectsToDisable": ["/Platforms"], "firstTransitionCanvas": "First", "mainTransitionCanvas": "Main"}},
                   "children": [{"name": "First", "active": false}, {"name": "Main", "active": false}]}])");
        Step(2);
        return Find::ByType<TransitionPopupManager>();
    }
};

// Case and surrounding white space do not count, so " TRUE\n" passes, but what is left has to be
// the whole word: "true!" and "1" do not pass.
TEST_F(HandOverPopupTest, OnlyABooleanTrueReadsAsTrue) {
    const std::pair<std::string_view, bool> answers[] = {
        {"true", true}, {"True", true}, {" TRUE\n", true}, {"false", false},
        {"", false},    {"yes", false}, {"1", false},      {"true!", false},
    };
    for (const auto& [answer, expected] : answers) {
        EXPECT_EQ(TransitionPopupManager::ReadsAsTrue(answer), expected) << '"' << answer << '"';
    }
}

TEST_F(HandOverPopupTest, ATrueAnswerOpensTheFirstStageOverAHiddenUIAndClosingBringsItBack) {
    sibling->gameAnswer = "True";
    const Ref<TransitionPopupManager> popup = Open();
    EXPECT_TRUE(Shown("First"));
    EXPECT_FALSE(Shown("UI"));
    EXPECT_FALSE(Shown("Platforms"));
    EXPECT_EQ(sibling->CountOf("GetGame"), 2);
    EXPECT_THAT(SentEventNames(), ElementsAre("Transition_FirstPopUp_Opened"));

    // The first check took the opening event, so the list after closing holds the closing one
    // alone.
    popup->ClosePopUp();
    EXPECT_TRUE(Shown("UI"));
    EXPECT_TRUE(Shown("Platforms"));
    EXPECT_FALSE(Shown("First"));
    EXPECT_THAT(SentEventNames(), ElementsAre("Transition_PopUp_Closed"));
}

TEST_F(HandOverPopupTest, ItStaysClosedWithoutATrueAnswerOrOnceTheRewardsWereTaken) {
    for (const bool taken : {false, true}) {
        // Each round leaves one reason to stay closed: first an answer that is not true with no
        // rewards taken, then a true answer with the finished mark stored.
        Store::SetInt(TransitionSaveSystem::kFinishedKey, taken ? 1 : 0);
        sibling->gameAnswer = taken ? "true" : "maybe";
        Open();
        EXPECT_FALSE(Shown("First"));
        EXPECT_TRUE(Shown("UI"));
        EXPECT_THAT(Said(), Contains("JUEGO NO TERMINADO"));
        Restart();
        // The next round gets a new provider, with no calls and the default answer, before its
        // bridge is built.
        Offer();
    }
}

TEST_F(HandOverPopupTest, LeavingTheSceneWithThePopUpOpenShowsTheUIAgain) {
    sibling->gameAnswer = "true";
    Open();
    ASSERT_FALSE(Shown("UI"));
    WriteResource("scenes/Elsewhere.json", R"({"objects": []})");
    // ClosePopUp is not called here. The UI outlives the scene, so it would stay hidden if the
    // pop-up did not show it again on its way out.
    Scenes::Load("Elsewhere");
    Step(2);
    EXPECT_TRUE(Shown("UI"));
}

class EtherBlockTest : public SceneTest {
protected:
    Ref<EtherBlock> Build(float secondsToOpen) {
        // Named in full because this Build hides the inherited one. In the JSON, doubled braces
        // stand for single ones, and the lone pair takes the seconds.
        SceneTest::Build(fmt::format(R"([
            {{"name": "Stages", "components": {{"TransitionAnimationsManager2": {{
               "etherObject": "/Ether", "transitionCanvas": "Panel", "parentCanvas": "First"}}}},
             "children": [{{"name": "First"}}, {{"name": "Panel", "active": false}}]}},
            {{"name": "Ether", "components": {{"BoxCollider": {{}}, "EtherBlock": {{
               "transitionAnimations": "/Stages", "etherParent": "Body", "etherParticles": "Burst",
               "maxY": 1, "minY": -1, "Yspeed": 1, "timeToWaitForRewards": {}}}}},
             "children": [{{"name": "Body"}}, {{"name": "Burst", "active": false}}]}}])",
                                     secondsToOpen));
        Step();
        return Find::ByType<EtherBlock>();
    }
};

TEST_F(EtherBlockTest, ItFloatsBetweenItsBoundsTurningExactlyAtEach) {
    // A wait of 100 seconds keeps the opening out of these 400 steps. The starting extremes lie
    // outside the bounds of -1 and 1, so the first reading replaces both.
    const Ref<EtherBlock> block = Build(100);
    float highest = -10;
    float lowest = 10;
    bool wentDown = false;
    for (int step = 0; step < 400; ++step) {
        Step();
        const float y = block->transform().position().y;
        EXPECT_EQ(y, block->yValue);
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        wentDown = wentDown || !block->goUp;
    }
    EXPECT_TRUE(wentDown);
    // A step that overshot a bound would fail here, as the comparison is exact.
    EXPECT_EQ(highest, 1);
    EXPECT_EQ(lowest, -1);
}

TEST_F(EtherBlockTest, LeftAloneItOpensAfterItsWaitAndTheRewardPanelComesOneAndAHalfSecondsLater) {
    const Ref<EtherBlock> block = Build(2);
    // The steps fall on either side of each moment. With a wait of 2, the block is closed at 1.9
    // and open at 2.1; the panel, due at 3.5, is hidden at 3.4 and shown at 3.7.
    StepSeconds(1.9f);
    EXPECT_TRUE(Shown("Body"));
    StepSeconds(0.2f);
    EXPECT_TRUE(block->rewardsShown);
    EXPECT_TRUE(Shown("Burst"));
    EXPECT_FALSE(Shown("Body"));
    StepSeconds(1.3f);
    EXPECT_FALSE(Shown("Panel"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Panel"));
    EXPECT_FALSE(Shown("First"));
    EXPECT_FALSE(Shown("Ether"));
    EXPECT_THAT(SentEventNames(), ElementsAre("Transition_FirstPopUp_Closed"));
}

class RewardPanelTest : public SiblingAppFixture {
protected:
    Ref<TransitionAnimationsManager> Build(int cubes, int divider = 10, int multiplier = 3, int seconds = 0) {
        // The bridge and the stored cubes come before the panel, which shows the balance from the
        // store and saves through the bridge.
        BuildBridge();
        Store::SetInt("CubesPickup", cubes);
        SceneTest::Build(fmt::format(R"({{"name": "Panel", "components": {{"TransitionAnimationsManager": {{
            "generalCurrencyText": "Balance", "cubesText": "Cubes", "secondCubesText": "Second cubes",
            "medalsText": "Medals", "containerMedalsText": "All medals", "coinsText": "Coins", "containerCoinsText": "All coins",
            "timerText": "Timer", "medalRateText": "Medal rate", "coinRateText": "Coin rate",
            "medalsDivider": {}, "coinsMultiplier": {}, "secondsToEnd": {}, "finalChest": "basic",
            "continueButton": "Continue", "openURLButton": "Store", "particles": ["Cover 1", "Cover 2"]}}}},
          "children": [{{"name": "Balance", "components": {{"Text": ""}}}}, {{"name": "Cubes", "components": {{"Text": ""}}}},
            {{"name": "Second cubes", "components": {{"Text": ""}}}}, {{"name": "Medals", "components": {{"Text": ""}}}},
            {{"name": "All medals", "components": {{"Text": ""}}}}, {{"name": "Coins", "components": {{"Text": ""}}}},
            {{"name": "All coins", "components": {{"Text": ""}}}}, {{"name": "Timer", "components": {{"Text": ""}}}},
            {{"name": "Medal rate", "components": {{"Text": "{{0}} cubes make a medal"}}}},
            {{"name": "Coin rate", "components": {{"Text": "Each cube makes {{0}} coins"}}}},
            {{"name": "Continue"}}, {{"name": "Store", "active": false}}, {{"name": "Cover 1"}}, {{"name": "Cover 2"}}]}})",
                                     divider, multiplier, seconds));
        Step();
        return Find::ByType<TransitionAnimationsManager>();
    }
    static std::string TextOf(std::string_view name) { return Find::ByName(name)->Get<Text>()->text; }
    /// Each value that the text took while the counter ran.
    std::vector<std::string> Counted(std::string_view name) {
        // Repeats in a row are dropped, and what the text held before the first step is not
        // recorded. Forty frames are enough for a count of twenty steps, one a frame.
        std::vector<std::string> values;
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            if (values.empty() || values.back() != TextOf(name)) values.push_back(TextOf(name));
        }
        return values;
    }
};

TEST_F(RewardPanelTest, CubesCountUpInTwentyStepsAndTurnIntoMedalsAndCoins) {
    const Ref<TransitionAnimationsManager> panel = Build(105);
    panel->CubesCounter();
    // One step a frame; the twentieth, 100, gives way to the exact balance at once.
    std::vector<std::string> expected;
    // 105 over twenty steps is 5 a step in whole numbers. The loop gives the nineteen values from
    // 5 to 95, and the last step shows 105.
    for (int value = 5; value < 100; value += 5) expected.push_back(std::to_string(value));
    expected.push_back("105");
    EXPECT_EQ(Counted("Cubes"), expected);
    EXPECT_EQ(TextOf("Balance"), "105");
    // 105 cubes at 10 to a medal make 10, the remaining 5 giving nothing. The coins, 105 times 3,
    // come with the second counter.
    EXPECT_EQ(TextOf("Medals"), "10");
    EXPECT_EQ(TextOf("All medals"), "10");

    panel->SecondCubesCounter();
    Counted("Second cubes");
    EXPECT_EQ(TextOf("Coins"), "315");
    EXPECT_EQ(TextOf("All coins"), "315");
    // Taking them along leaves the balance as it was.
    panel->SaveData();
    EXPECT_THAT(sibling->calls, Contains("SaveFinishedGame org.tessera.game 315 10 basic"));
    EXPECT_EQ(Store::GetInt("CubesPickup"), 105);
}

TEST_F(RewardPanelTest, ASmallBalanceCountsNothingUntilItsLastStepAndNoDividerGivesNoMedals) {
    const Ref<TransitionAnimationsManager> panel = Build(7, 0, 4);
    panel->CubesCounter();
    // 7 over twenty steps is 0 a step, so the text stays at 0 until the last step sets the
    // balance.
    EXPECT_THAT(Counted("Cubes"), ElementsAre("0", "7"));
    EXPECT_EQ(TextOf("Medals"), "0");
    panel->SecondCubesCounter();
    Counted("Second cubes");
    EXPECT_EQ(TextOf("Coins"), "28");
    // The rates say the numbers in use.
    EXPECT_EQ(TextOf("Medal rate"), "0 cubes make a medal");
    EXPECT_EQ(TextOf("Coin rate"), "Each cube makes 4 coins");
}

TEST_F(RewardPanelTest, TheCountdownShowsMinutesAndSecondsWithoutLeadingZerosDownToNothing) {
    const Ref<TransitionAnimationsManager> panel = Build(0, 10, 3, 125);
    panel->StartCounting();
    std::vector<std::string> shown = {TextOf("Timer")};
    for (int frame = 0; frame < 60 * 130; ++frame) {
        Step();
        if (shown.back() != TextOf("Timer")) shown.push_back(TextOf("Timer"));
    }
    // From 125 down to 0 there are 126 texts, one a second, so entry n shows 125 - n: entry 65 is
    // 60 seconds, "1:0", and entry 66 is 59. The loop runs 5 seconds longer and finds nothing
    // after "0:0".
    ASSERT_EQ(shown.size(), 126u);
    EXPECT_THAT(std::vector(shown.begin(), shown.begin() + 3), ElementsAre("2:5", "2:4", "2:3"));
    EXPECT_EQ(shown[65], "1:0");
    EXPECT_EQ(shown[66], "0:59");
    EXPECT_EQ(shown.back(), "0:0");
    EXPECT_EQ(TransitionAnimationsManager::TimeText(65), "1:5");
}

TEST_F(RewardPanelTest, EachRewardUncoversInTurnAndTheClaimTradesItsButtonForTheStore) {
    const Ref<TransitionAnimationsManager> panel = Build(30);
    EXPECT_THAT(SentEventNames(), ElementsAre("Transition_PopUp_Opened"));
    // There are two covers, so the third call finds none left to hide.
    for (int reward = 0; reward < 3; ++reward) panel->HideParticles();
    EXPECT_FALSE(Find::ByName("Cover 1", Search::All)->active());
    EXPECT_FALSE(Find::ByName("Cover 2", Search::All)->active());

    // The store's button shows only with a page to open: the sibling game in a known store.
    for (const auto& [store, game] : {std::pair{"", "org.tessera.sibling"}, std::pair{"https://store.example", ""},
                                      std::pair{"https://store.example", "org.tessera.sibling"}}) {
        SCOPED_TRACE(fmt::format("store \"{}\", game \"{}\"", store, game));
        StudioSettings::Instance()->storeHost = store;
        OnlineSettings::Instance().siblingApp = game;
        // Continue is switched on again each round, since ChangeButtons hides it. The one pair
        // that shows the store comes last, because nothing in this loop switches that button off
        // between rounds.
        SetShown(Find::ByName("Continue", Search::All), true);
        panel->ChangeButtons();
        EXPECT_FALSE(Find::ByName("Continue", Search::All)->active());
        // The condition reads the first character of both texts, so it is true when neither is
        // empty.
        EXPECT_EQ(Find::ByName("Store", Search::All)->active(), *store && *game);
    }
}

}  // namespace
}  // namespace tessera
