/*
 * Plays the end of the last needed mode and follows the hand-over of the player's cubes to a
 * sibling app: a gift pop-up, a block to tap in the scene, a reward panel and a link to the store.
 * The fixture brings the player to the level select, where the pop-up opens by itself if a sibling
 * app is named in the settings. Claiming stores a mark that keeps the sequence from opening again
 * after a restart. One test measures the panel's layout in two languages and two screen sizes, and
 * another leaves the settings out.
 */
#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/storage/store.h"
#include "engine/widgets/shown_widgets.h"
#include "engine/widgets/text/text.h"
#include "game/levels/economy/block_currency.h"
#include "game/services/handover/ether_block.h"
#include "game/services/handover/transition_animations_manager.h"
#include "game/services/handover/transition_save_system.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/game_test.h"
#include "tests/support/event_names.h"

namespace tessera {
namespace {

constexpr std::string_view kSibling = "org.tessera.sibling";

/// A player one mode short of the hand-over point, who finishes it on the development level that ends by itself.
class HandOverTest : public GameTest {
protected:
    // Both files feed the store link that ExpectOneVisitToTheStore compares: the host comes from
    // one and the app's id from the other. The doubled braces are format escapes and come out
    // single.
    void NameTheSiblingApp() {
        WriteResource("settings/OnlineSettings.json", fmt::format(R"({{"siblingApp": "{}"}})", kSibling));
        WriteResource("settings/StudioSettings.json", R"({"storeHost": "https://store.example"})");
    }
    /// With the result screen's words for going on and for declining the boards.
    void FinishTheLastMode(std::string_view next = "Next", std::string_view notNow = "Not now") {
        driver();
        // With five on record, the mode finished in the Result scene is the one still missing. The
        // value has to be stored before that scene starts.
        Store::SetInt("ModesFinished", 5);
        Start("Result");
        ASSERT_TRUE(StepUntil([&] { return Shows(next); }, 20));
        Click(next);
        // The boards' question stands between the result and the next scene, and declining it is
        // what goes on to the level select.
        Click(notNow);
        ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 5));
    }
    /// The balance on the reward panel, and what it makes in the next game.
    void ExpectTheRewardsOf(int balance) {
        // Medals use whole division and drop the remainder: 987654 cubes make 98765 medals, with 4
        // cubes left over, and 2962962 coins.
        const TransitionAnimationsManager& panel = *The<TransitionAnimationsManager>();
        EXPECT_EQ(panel.generalCurrencyText->text, std::to_string(balance));
        EXPECT_EQ(panel.containerMedalsText->text, std::to_string(balance / 10));
        EXPECT_EQ(panel.containerCoinsText->text, std::to_string(balance * 3));
        EXPECT_TRUE(Shows("10 cubes make a medal"));
        EXPECT_TRUE(Shows("Each cube makes 3 coins"));
        for (const Ref<Object>& cover : panel.particles) EXPECT_FALSE(cover->active());
    }
    /// The sibling's store page opened once, and each pop-up reported its opening and closing.
    static void ExpectOneVisitToTheStore() {
        const Outbox outbox = Application::TakeOutbox();
        // Both lists are matched exactly and in order, so a second link, a missing closing event
        // or a store click reported outside the second pop-up fails.
        EXPECT_THAT(outbox.links,
                    testing::ElementsAre(fmt::format("https://store.example/store/apps/details?id={}", kSibling)));
        EXPECT_THAT(
            EventNames(outbox, "Transition_"),
            testing::ElementsAre("Transition_FirstPopUp_Opened", "Transition_FirstPopUp_Closed",
                                 "Transition_PopUp_Opened", "Transition_Clicked_Store", "Transition_PopUp_Closed"));
    }
    /// Presses the block where the camera shows it.
    void TapTheBlock() {
        // The block stands in the scene and is no widget, so it can't be clicked by name. Its
        // position is projected through the main camera, which must have it in view at that
        // moment.
        const Ref<EtherBlock> block = The<EtherBlock>();
        ClickAt(Vec2(Camera::Main()->ToScreen(block->transform().position())));
    }
};

TEST_F(HandOverTest, TheFinishedGameHandsItsCubesOverOnceThroughTheBlockAndTheRewardPanel) {
    NameTheSiblingApp();
    FinishTheLastMode();
    EXPECT_EQ(TransitionSaveSystem::instance->GetGame(), "true");
    ASSERT_TRUE(StepUntil([&] { return Shows("A GIFT FOR YOU"); }, 5));
    EXPECT_TRUE(StepUntil(
        [&] { return Shows("Thank you for playing so much! Your cubes are waiting for you in our next game."); }, 2))
        << "it opens after enough modes of any kind, finished or not";
    // It waits for the loading screen to close, and hides the whole UI meanwhile.
    EXPECT_FALSE(UI().Loader()->object().active());
    EXPECT_FALSE(UI().object().active());
    EXPECT_FALSE(Shown("Level select UI"));
    ASSERT_TRUE(StepUntil([&] { return Shown("Ether"); }, 2));
    StepSeconds(1);

    // Read before the hand-over, to compare with the panel and again at the end: claiming leaves
    // the balance in this game as it was.
    const int balance = BlockCurrency::Balance();
    TapTheBlock();
    EXPECT_TRUE(The<EtherBlock>()->rewardsShown);
    EXPECT_TRUE(Shown("Burst"));
    ASSERT_TRUE(StepUntil([&] { return Shows("YOUR REWARDS"); }, 2));
    // The panel's words show before its button can be pressed, so the wait is for Claim to be
    // reachable. The figures are read only after that.
    ASSERT_TRUE(StepUntil([&] { return Reaches("Claim"); }, 6));
    ExpectTheRewardsOf(balance);

    Click("Claim");
    // Claiming swaps the buttons: Close becomes reachable and Claim no longer is. The finished
    // mark must be in the store at this point, before the panel is closed.
    ASSERT_TRUE(StepUntil([&] { return Reaches("Close"); }, 2));
    EXPECT_EQ(Store::GetInt(TransitionSaveSystem::kFinishedKey), 1);
    EXPECT_TRUE(Shows("Saved for our next game!"));
    EXPECT_FALSE(Reaches("Claim"));
    Click("Get the game");
    Click("Close");
    ExpectOneVisitToTheStore();
    EXPECT_TRUE(UI().object().active());
    EXPECT_TRUE(Shown("Level select UI"));
    EXPECT_FALSE(Shown("Reward panel"));
    EXPECT_EQ(BlockCurrency::Balance(), balance);

    // The mark in the store has to outlive the run. The level select is entered again from the
    // menu, and two seconds pass to give a second gift the time to open.
    Restart();
    Start("Menu");
    Click("PLAY");
    Click("level3");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 3));
    StepSeconds(2);
    EXPECT_FALSE(Shows("A GIFT FOR YOU"));
    EXPECT_TRUE(UI().object().active());
}

TEST_F(HandOverTest, ASixFigureBalanceFitsTheRewardCardsAtFullSizeApartFromTheirIcons) {
    // The captions travel with the language because buttons are found by the words they show.
    struct Case {
        DeviceLanguage language;
        std::string_view next, notNow, claim;
    };
    // Written once, ahead of the loop: the resources stay in place over the restarts inside it.
    NameTheSiblingApp();
    for (const Case& each : {Case{DeviceLanguage::English, "Next", "Not now", "Claim"},
                             Case{DeviceLanguage::Russian, "Дальше", "Не сейчас", "Забрать"}}) {
        SCOPED_TRACE(EnumName(each.language));
        // The language is set before the restart so that the new run starts with it, and the
        // balance is stored after the restart, before the scenes that show it.
        options.language = each.language;
        Restart();
        Store::SetInt("CubesPickup", 987654);
        FinishTheLastMode(each.next, each.notNow);
        ASSERT_TRUE(StepUntil([&] { return Shown("Ether"); }, 8));
        StepSeconds(1);
        TapTheBlock();
        ASSERT_TRUE(StepUntil([&] { return Reaches(each.claim); }, 8));
        const Ref<Object> panel = The<TransitionAnimationsManager>()->object();
        // One 4:3 and one 16:9 screen. The same open panel is resized, so the hand-over is played
        // once for each language.
        for (const Int2& size : {Int2(1024, 768), Int2(1280, 720)}) {
            SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
            driver().Resize(size);
            Step(30);
            // Collected anew for each size, after the steps that let the layout follow the resize.
            const ShownWidgets shown;
            const auto widget = [&](const Ref<Object>& row, std::string_view name) {
                const ShownWidget* found = shown.Find(row->FindBelow(name));
                // A lambda that returns a value can't use ASSERT, so a missing widget is reported
                // here and the null goes back to the caller, which skips it.
                EXPECT_TRUE(found) << name;
                return found;
            };
            // Makes two checks on each figure. The width its text asks for must fit its box, with
            // half a pixel to spare for rounding: a box 120 wide accepts 120.5. Its pixels must
            // also not meet those of any listed icon in the same row.
            const auto expectRoomy = [&](const Ref<Object>& row, const std::vector<std::string_view>& figures,
                                         const std::vector<std::string_view>& icons) {
                for (const std::string_view figure : figures) {
                    const ShownWidget* label = widget(row, figure);
                    if (!label) continue;
                    const Text& text = *label->object->Get<Text>();
                    EXPECT_LE(text.Measure(label->rect.size()).x, label->rect.width + 0.5f)
                        << figure << " \"" << text.text << "\" would shrink";
                    for (const std::string_view icon : icons) {
                        if (const ShownWidget* other = widget(row, icon)) {
                            EXPECT_TRUE(label->pixels().Intersection(other->pixels()).empty())
                                << figure << ", " << icon;
                        }
                    }
                }
            };
            for (const std::string_view card : {"Medals card", "Coins card"}) {
                SCOPED_TRACE(card);
                expectRoomy(panel->FindBelow(card), {"Cubes", "Reward"}, {"Cube", "Arrow", "Reward icon"});
            }
            expectRoomy(panel->FindBelow("Totals"), {"Name", "Medals", "Coins"}, {"Medal icon", "Coin icon"});
        }
    }
}

// Takes the same path to the level select but names no sibling app, and that alone keeps the
// sequence shut and the UI on.
TEST_F(HandOverTest, WithoutASiblingAppItNeverOpens) {
    FinishTheLastMode();
    StepSeconds(2);
    EXPECT_EQ(TransitionSaveSystem::instance->GetGame(), "false");
    EXPECT_FALSE(Shown("First stage"));
    EXPECT_TRUE(UI().object().active());
}

}  // namespace
}  // namespace tessera
