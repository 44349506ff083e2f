/*
 * Walks through the screens around play by clicking their labels: the daily reward, settings,
 * rating, credits, suit panel and next-mission offer. Several of them share three pieces of state,
 * namely the time scale, the back-key stack and the stored numbers, and many checks ask whether
 * closing one screen leaves these as the screen beneath needs them. Scenes and studio settings are
 * written before Start, and the outbox is emptied before an action whose links or events are to be
 * examined.
 */
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/storage/store.h"
#include "engine/widgets/controls/drop_down.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/studio_settings.h"
#include "game/core/data.h"
#include "game/core/launch_controller.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/playtest/fps_display.h"
#include "game/services/rate_us_manager.h"
#include "game/ui/localization/languages.h"
#include "game/ui/menu/daily_reward_manager.h"
#include "game/ui/menu/settings_manager.h"
#include "game/ui/panels/suit_upgrade.h"
#include "game/ui/panels/ui_difficulty_selection.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/menu_widgets.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

class ScreensTest : public GameTest {
protected:
    std::string Picture(std::string_view name) { return PictureOf(ObjectNamed(name)); }
    // An image without a texture gives an empty name instead of a crash. It takes the object
    // itself, so that children with common names, such as the two halves of a switch, can be
    // passed in directly.
    static std::string PictureOf(const Ref<Object>& object) {
        const Shared<Texture>& texture = object->Get<Image>()->texture;
        return texture ? texture->assetName() : "";
    }
    void OpenSettings() {
        Click("Open settings");
        ASSERT_TRUE(Shown("Settings"));
    }
    /// A store to rate the game in, and an address to write to.
    void GiveTheStudioItsAddresses() {
        WriteResource("settings/StudioSettings.json", R"({"studio": "A_QuillmoorStudio",
            "feedbackAddress": "players@studio.example", "storeHost": "https://store.example"})");
    }
};

TEST_F(ScreensTest, TheDaysRewardGreetsTheMenuAndClosesByItself) {
    // Set before Start, because the greeting is expected as soon as the menu is up.
    dailyRewardTaken = false;
    Start("Menu");
    EXPECT_TRUE(Shows("DAILY REWARD"));
    EXPECT_TRUE(Shows("Today"));
    // The cubes are in the store before the gift is seen to open, so the payment does not wait for
    // the animation.
    EXPECT_EQ(Store::GetInt("CubesPickup"), 50);
    EXPECT_TRUE(StepUntil([&] { return Shows("+ 50 Cubes"); }, 2)) << "the gift opens";
    EXPECT_TRUE(StepUntil([&] { return !Shows("DAILY REWARD"); }, 6));
    EXPECT_TRUE(Shows("x 50"));
    EXPECT_EQ(BackButton::StackSize(), 0);

    // The test does not touch the flag again, so the refusal has to come from what the first
    // greeting left behind.
    Start("Menu");
    EXPECT_FALSE(Shows("DAILY REWARD")) << "once a day";
}

TEST_F(ScreensTest, SettingsInTheMenuHideTheLookAreaUntilTheyCloseByButtonOrByTheBackKey) {
    Start("Menu");
    const Ref<Object> lookArea = ObjectNamed("Touch-Looking");
    // The second round also shows that closing by the button left the settings fit to be opened
    // again.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        OpenSettings();
        EXPECT_FALSE(lookArea->active());
        EXPECT_TRUE(Shows("Version: " + Application::Version()));
        byKey ? Press("Escape") : Click("Done");
        EXPECT_FALSE(Shown("Settings"));
        EXPECT_TRUE(lookArea->active());
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(BackButton::StackSize(), 0);
    }

    // What stopped the clock for the rating keeps it stopped.
    OpenSettings();
    // The clock is stopped by hand after the rating has been asked for. Done, which ended at a
    // scale of 1 in the loop above, must now leave it at 0.
    The<SettingsManager>()->RateUsClicked();
    Time::SetScale(0);
    Click("Done");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ScreensTest, ALanguageChosenInTheSettingsSpeaksAtOnceAndIsCounted) {
    Start("Menu");
    OpenSettings();
    const Ref<DropDown> list = The<LanguageDropDown>()->Get<DropDown>();
    // The list starts on its first entry, so the value set below is a real change.
    ASSERT_EQ(list->value(), 0);
    // Drops whatever was sent while the menu started, which leaves the events of the change
    // itself.
    Application::TakeOutbox();
    // The enum's value serves as the position in the list, so the drop-down has to keep the order
    // of AvailableLanguages.
    list->SetValue(static_cast<int>(AvailableLanguages::RUSSIAN));
    Click("Done");
    EXPECT_TRUE(Shows("ИГРАТЬ"));
    EXPECT_FALSE(Shows("PLAY"));
    std::vector<std::string> sent;
    for (const AnalyticsEvent& event : Application::TakeOutbox().events) {
        // Name and values are joined into one string, so that a single comparison covers both. The
        // JSON has to match to the letter, without spaces.
        sent.push_back(event.name + " " + Value(event.values).ToJson());
    }
    EXPECT_THAT(sent, testing::Contains(R"(ChangeLanguageFromMenu {"Language":"RUSSIAN"})"));
}

TEST_F(ScreensTest, SettingsFromAPauseReturnToItWithTimeStoppedAndTheLookAreaBack) {
    WriteResource("scenes/Level2.json", R"({"objects": []})");
    // The firing range pauses as a level does.
    for (const char* scene : {"Level2", "Range"}) {
        SCOPED_TRACE(scene);
        Start(scene);
        UI().pausePanel->SetActive(true);
        Step();
        Click("Settings");
        EXPECT_TRUE(Shown("Settings"));
        EXPECT_FALSE(Shown("Pause"));
        Click("Done");
        EXPECT_TRUE(Shown("Pause"));
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_TRUE(ObjectNamed("Touch-Looking")->active());
        // The settings must have taken their own entry off the stack; a leftover would make 2, and
        // the next back key would go to a closed panel.
        EXPECT_EQ(BackButton::StackSize(), 1) << "the pause panel's own";
        Click("Resume");
    }
}

TEST_F(ScreensTest, TheFrameTimeSwitchTurnsTheOverlayOnAndOffAndTheLabelsFollowTheSliders) {
    Start("Menu");
    const Ref<FPSDisplay> overlay = The<LaunchController>()->Get<FPSDisplay>();
    ASSERT_FALSE(overlay->enabled());
    OpenSettings();
    // Looked up within the switch, because names as common as these could belong to other objects
    // too.
    const Ref<Object> on = ObjectNamed("Switch")->FindChild("On"), off = ObjectNamed("Switch")->FindChild("Off");
    // The half in force wears the primary button's picture, and the other one the plain well.
    EXPECT_EQ(PictureOf(off), "ui/button_primary");
    Click("Switch");
    EXPECT_TRUE(overlay->enabled());
    EXPECT_EQ(PictureOf(on), "ui/button_primary");
    EXPECT_EQ(PictureOf(off), "ui/well");
    // This end of the overlay's text is matched because the figures before it change from frame to
    // frame.
    EXPECT_TRUE(Shows(" fps)"));
    Click("Switch");
    EXPECT_FALSE(overlay->enabled());
    EXPECT_FALSE(Shows(" fps)"));

    EXPECT_TRUE(Shows("100%"));
    // The label is ten times the slider's value: 7 reads 70%, 7.5 reads 75% and 0 reads 0%.
    UI().m_CameraSlider->SetValue(7);
    Step();
    EXPECT_TRUE(Shows("70%"));
    EXPECT_EQ(SensitivityPercentage::Label(0), "0%");
    EXPECT_EQ(SensitivityPercentage::Label(7.5f), "75%");
}

TEST_F(ScreensTest, WithoutAStoreOrAnAddressTheRatingIsNotOffered) {
    Start("Menu");
    OpenSettings();
    // No studio settings are written in this test, and both the wording and the button itself must
    // be missing.
    EXPECT_FALSE(Shows("Rate us"));
    EXPECT_FALSE(Shown("Rate us button"));
}

TEST_F(ScreensTest, ALowRatingWritesToTheStudioAndAHighOneOpensTheStoreEvenWhileTimeStandsStill) {
    GiveTheStudioItsAddresses();
    Start("Menu");
    // One rating and what it should lead to. The numbers in answer are positions in the manager's
    // messageText; where there are two, the messages are joined by an empty line.
    struct Case {
        int stars;
        std::vector<int> answer;
        std::string face, link;
    };
    const Case cases[] = {
        {3, {1}, "shell/faces/meh", "mailto:players@studio.example?subject=Customer%20Feedback&body="},
        {4, {2, 4}, "shell/faces/happy", "https://store.example/store/apps/details?id=" + Application::Identifier()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stars);
        OpenSettings();
        Click("Rate us");
        EXPECT_FALSE(Shown("Settings"));
        ASSERT_TRUE(Shows("How many stars would you give it?"));
        Click(fmt::format("Star {}", test.stars));
        // The stars are stored from zero up: a rating of 3 sets Star0 to Star2 and leaves Star3
        // and Star4 at 0.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Store::GetInt(fmt::format("Star{}", i)), i < test.stars ? 1 : 0) << i;
        EXPECT_EQ(Store::GetInt("DontAsk"), 1);
        const RateUsManager& rateUs = *The<RateUsManager>();
        std::string answer = rateUs.messageText.at(test.answer[0]);
        if (test.answer.size() > 1) answer += "\n\n" + rateUs.messageText.at(test.answer[1]);
        EXPECT_EQ(rateUs.object().FindBelow("Answer")->FindChild("Text")->Get<Text>()->text, answer);
        EXPECT_EQ(Picture("Face"), test.face);
        EXPECT_TRUE(Shown("Confirm"));

        // Emptied first, so that the links counted below are those of this rating alone.
        Application::TakeOutbox();
        Time::SetScale(0);
        // 6.9 s without a link and 0.2 s more with one put the delay at about seven seconds. The
        // time scale is 0 throughout, so the wait has to run on real time.
        StepSeconds(6.9f);
        EXPECT_TRUE(Application::TakeOutbox().links.empty());
        StepSeconds(0.2f);
        const std::vector<std::string> links = Application::TakeOutbox().links;
        ASSERT_EQ(links.size(), 1u);
        EXPECT_THAT(links[0], testing::StartsWith(test.link));
        EXPECT_TRUE(Shown("Settings")) << "back where it was opened";
        EXPECT_FALSE(Shown("Rate us"));
        EXPECT_EQ(Scene(), "Menu");
        Click("Done");
        // The clock was stopped by the test, so the test sets it going again before the next
        // rating.
        Time::SetScale(1);
    }
    // In a mail link a plus sign stands for itself, so a space has to be written as %20.
    EXPECT_THAT(RateUsManager::FeedbackMail(), testing::HasSubstr("body=Tell%20us%20what%20you%20think"));
    EXPECT_THAT(RateUsManager::FeedbackMail(), testing::Not(testing::HasSubstr("+")));
}

TEST_F(ScreensTest, OnceRatedThePopUpLeavesForTheMenuWheneverAnythingButTheSettingsShowsIt) {
    GiveTheStudioItsAddresses();
    WriteResource("scenes/Level2.json", R"({"objects": []})");
    // The same mark that giving a rating leaves in the store, as the test above checks.
    Store::SetInt("DontAsk", 1);
    Start("Level2");
    UI().RateUs()->object().SetActive(true);
    // No step lies between showing and checking: the popup closes itself within the call that
    // shows it.
    EXPECT_FALSE(UI().RateUs()->object().active());
    EXPECT_FALSE(Loading()) << "from a level the menu comes at once";
    Step(2);
    EXPECT_EQ(Scene(), "Menu");

    // The same call, now made from the menu, goes by way of the loading screen instead of straight
    // there.
    UI().RateUs()->object().SetActive(true);
    EXPECT_TRUE(Loading()) << "elsewhere behind the loading screen";

    Start("Menu");
    OpenSettings();
    Click("Rate us");
    EXPECT_TRUE(Shows("How many stars would you give it?")) << "the settings may always ask";
    Click("Not now");
    EXPECT_TRUE(Shown("Settings"));
    EXPECT_FALSE(Loading());
}

TEST_F(ScreensTest, TheCreditsLieOverTheMenuAndLeadBackToIt) {
    Start("Menu");
    Click("Credits");
    Step(2);
    ASSERT_EQ(Scene(), "Credits");
    EXPECT_TRUE(UI().m_MenuCanvas->activeInScene());
    EXPECT_TRUE(Shows("Bullet Physics"));
    // The menu's canvas is still drawn beneath, so the controls that can be reached are checked
    // one by one to belong to the Credits scene.
    for (const ScreenReport::ReachableControl& control : ScreenReport::Take().controls) {
        EXPECT_TRUE(control.object->IsWithin(*SceneRoot("Credits"))) << control.text << ": the menu lies out of reach";
    }
    // The back key does not leave the credits; the button does.
    Press("Escape");
    EXPECT_EQ(Scene(), "Credits");
    Click("Back");
    Step(2);
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(ScreensTest, TheSuitPanelStopsTimeAndResumesAtTheSpeedThatItHad) {
    Start("Level1Panels");
    const Ref<Object> panel = ObjectNamed("Suit upgrade");
    // Zero comes first because that round is about a panel with no speed saved yet. After the
    // round with 1.0 it would no longer be that case.
    for (const float before : {0.0f, 1.0f, 0.15f}) {
        SCOPED_TRACE(before);
        Time::SetScale(before);
        panel->SetActive(true);
        EXPECT_EQ(Time::Scale(), 0);
        panel->Get<SuitUpgrade>()->Close();
        EXPECT_FALSE(panel->active());
        EXPECT_EQ(Time::Scale(), before) << "with nothing saved yet, stopped stays stopped";
    }
    // A clock that something else set going while the panel was up is left at its speed.
    Time::SetScale(1);
    panel->SetActive(true);
    Time::SetScale(0.5f);
    // Closing restores the saved speed only while the clock still stands at 0. Here it runs at
    // 0.5, so the 1 from before the panel opened is not put back.
    panel->Get<SuitUpgrade>()->Close();
    EXPECT_EQ(Time::Scale(), 0.5f);

    Time::SetScale(1);
    panel->SetActive(true);
    Step();
    const Ref<FPSRigidBodyWalker> walker = The<FPSRigidBodyWalker>();
    Click("Faster legs");
    panel->Get<SuitUpgrade>()->SpeedBoost();
    EXPECT_EQ(walker->walkSpeed, 6);
    EXPECT_EQ(walker->sprintSpeed, 11);
    EXPECT_TRUE(Shown("Speed earned"));
    EXPECT_FALSE(Shown("Speed offer"));
    EXPECT_EQ(UI().AdsCount(), 2);
    Click("Go on");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreensTest, TheNextMissionsOfferChoosesAStoredDifficultyAndLoadsTheMissionAfterThisOne) {
    // The mission has to exist, or Play would leave the offer waiting, as the next test shows.
    WriteResource("scenes/Level2.json", R"({"objects": []})");
    Store::SetInt("DifficultySelected", 5);
    Start("Level1Panels");
    const Ref<UIDifficultySelection> offer = The<UIDifficultySelection>();
    const int before = The<DynamicDifficultyManager>()->GetDifficultyHighlight();
    // If the highlight were already 2, a stored 5 taken as the hardest would look the same as a
    // stored 5 ignored, and the check below would prove nothing.
    ASSERT_NE(before, 2);
    offer->Open();
    Step();
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_TRUE(Shows("Mission: Defeat 15  enemies"));
    // A stored number past the hardest shows as the hardest, yet the dynamic difficulty ignores it and it stays.
    EXPECT_EQ(Picture("Hard"), "ui/button_primary");
    EXPECT_EQ(The<DynamicDifficultyManager>()->GetDifficultyHighlight(), before);
    EXPECT_EQ(Store::GetInt("DifficultySelected"), 5);

    // Choosing is not a toggle: the second press on the same button must change neither the stored
    // 0 nor the pictures.
    for (int press = 0; press < 2; ++press) {
        Click("Easy");
        EXPECT_EQ(Store::GetInt("DifficultySelected"), 0);
        EXPECT_EQ(Picture("Easy"), "ui/button_primary") << "a second press keeps it chosen";
        EXPECT_EQ(Picture("Hard"), "ui/button_secondary");
    }
    Click("Play");
    EXPECT_TRUE(Loading());
    EXPECT_TRUE(StepUntil([&] { return Scene() == "Level2"; }, 3));
}

TEST_F(ScreensTest, AnOfferOfAMissionThatIsNotInTheGameWaitsRatherThanLoadNothing) {
    // The second mission, as though it had not been built yet.
    WriteResource("scenes/Level2.json", "");
    // Removed before Start, so the offer finds no such scene whenever it looks.
    std::filesystem::remove(options.resourceFolder / "scenes" / "Level2.json");
    Start("Level1Panels");
    The<UIDifficultySelection>()->Open();
    Step();
    Click("Play");
    // A second of waiting gives a load that was started by mistake the time to show itself.
    StepSeconds(1);
    EXPECT_EQ(Scene(), "Level1Panels");
    EXPECT_TRUE(The<UIDifficultySelection>()->object().active());
}

TEST_F(ScreensTest, TheOfferNamesTheRewardWeaponUntilItIsOwned) {
    Start("Level1Panels");
    // Marked as not owned before Open, since the offer's text and picture depend on it.
    Data::WeaponUnlocked(WeaponID::SwatRifle, false);
    The<UIDifficultySelection>()->Open();
    Step();
    EXPECT_TRUE(Shows("Finish mission within 4:20 and get this permanent weapon"));
    EXPECT_EQ(Picture("Weapon"), "weapons/grey/swat_rifle");
}

TEST_F(ScreensTest, TheLastMissionHasNoOfferToMake) {
    // The same scene under the name of the last mission, which is what leaves the offer with
    // nothing to follow.
    WriteResource("scenes/Level6.json", ReadFile(SourceResources() / "scenes/dev/Level1Panels.json").value());
    Start("Level6");
    The<UIDifficultySelection>()->Open();
    Step();
    // Open has been called, yet the panel must not stay up with no mission to name.
    EXPECT_FALSE(The<UIDifficultySelection>()->object().active());
}

}  // namespace
}  // namespace tessera
