/*
 * Plays the menus, pop-ups, loading screen and back key through clicks, taps, keys and pad
 * presses, and judges the outcome by the scene's name, the text in view, the UI root's canvases,
 * the clock and the store. A test brings itself to a scene, acts, then steps the game. A load
 * behind the loading screen has two ends, the scene's arrival and the screen's closing, and
 * several expectations hold only between them, so FinishLoading comes before checks that need the
 * second. Stored values outlive Restart, and options are set before the run that they are meant
 * for.
 */
#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/online/game_services.h"
#include "engine/render/screen.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/widget_group.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/ios_app_settings.h"
#include "game/core/build/read_load_bvc.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/texture_manager.h"
#include "game/ui/localization/languages.h"
#include "game/ui/localization/x_localization.h"
#include "game/ui/panels/suit_upgrade.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/shell/loading_component.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

class ShellTest : public GameTest {
protected:
    bool MenuShows() { return UI().m_MenuCanvas->activeInScene(); }
    bool HudShows() { return UI().m_GamePlayCanvas->activeInScene(); }
    // Also fits a load that shows no loading screen: the wait is over at once and the two steps
    // still run. A screen that stays up past the limit is recorded as a failure, but the test goes
    // on, so later checks may fail for the same reason.
    void FinishLoading() {
        EXPECT_TRUE(StepUntil([&] { return !Loading(); }, 1));
        Step(2);
    }
    /// Stands an empty scene in for one of the game's.
    void WriteScene(const std::string& name) { WriteResource("scenes/" + name + ".json", R"({"objects": []})"); }
    /// Puts a button within reach even if it is dimmed.
    void Unlock(std::string_view button) {
        // The button must exist below the UI root, as the result of the search is used unchecked.
        // One without a group of its own is left as it is.
        if (const Ref<WidgetGroup> group = UI().object().FindBelow(button)->Get<WidgetGroup>()) {
            group->catchesPointers = true;
        }
    }
    template <class T>
    int Count() {
        return Size(Find::AllByType<T>(Search::All));
    }
};

// The pop-up is reached twice, first by the back key and then by the Quit button. Only the second
// time is it confirmed, so the flag has to stay false after "Stay".
TEST_F(ShellTest, TheGameOpensWithItsSplashAndQuitsThroughTheExitPopUp) {
    Step(3);
    EXPECT_EQ(Scene(), "Splash");
    ASSERT_TRUE(StepUntil([&] { return Shows("PLAY"); }, 0.2f));
    Step();
    EXPECT_NE(ReadLoadBVC::BVC(), "0");
    EXPECT_EQ(Store::GetInt("OrvelPro"), 1);

    Press("Escape");
    Click("Stay");
    EXPECT_FALSE(Application::Quitting());
    Click("Quit");
    Click("Exit game");
    EXPECT_TRUE(Application::Quitting());
}

TEST_F(ShellTest, RoundTripsToTheRangeByEachDeviceLeaveOneOfEachPersistentObject) {
    struct Trip {
        std::function<void()> there, back;
    };
    const auto keys = [&](std::vector<std::string> names) {
        for (const std::string& name : names) Press(name);
    };
    const auto pad = [&](std::vector<std::string> names) {
        for (const std::string& name : names) PressPad(name);
    };
    const Trip trips[] = {
        {[&] { Click("Firing range"); }, [&] { Press("Escape"), Click("Main menu"); }},
        // The first press in a menu only brings up the focus.
        {[&] {
             // The first Down is spent on the focus, so one is left to move it down to the range's
             // button. On the way back four Downs make three moves in the same manner.
             keys({"Down", "Down", "Return"});
         },
         [&] {
             keys({"Escape", "Down", "Down", "Down", "Down", "Return"});
         }},
        {[&] { Tap("Firing range"); }, [&] { Tap("Pause button"), Tap("Main menu"); }},
        {[&] {
             // Here x brings up the focus in place of the first Down, so the counts that follow
             // are one smaller than with the keys: one dpdown to go there and three to return.
             pad({"x", "dpdown", "a"});
         },
         [&] {
             pad({"start", "x", "dpdown", "dpdown", "dpdown", "a"});
         }},
    };
    Start("Menu");
    Step(2);
    // The advert wrapper's first copy stays for the whole run, and every later menu brings a copy of its own.
    const size_t objects = Find::AllObjects(Search::All).size() + 1;
    for (const Trip& trip : trips) {
        // The loop variable has to stay a reference: its address less the array's start gives the
        // trip's index, and a copy would not lie in the array.
        SCOPED_TRACE(&trip - trips);
        trip.there();
        EXPECT_TRUE(Shows("Loading"));
        FinishLoading();
        ASSERT_EQ(Scene(), "Range");
        EXPECT_TRUE(HudShows() && !MenuShows() && Input::MouseCaptured());

        trip.back();
        Step(2);
        ASSERT_EQ(Scene(), "Menu");
        EXPECT_TRUE(MenuShows() && !HudShows() && !Input::MouseCaptured());
        // The way back leads through the pause, which stops the clock and puts an entry on the
        // back button's stack. Both must be undone by the time the menu stands, or the next trip
        // would start from a stopped game.
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(BackButton::StackSize(), 0);
        // The persistent objects meet a fresh copy of themselves with each menu. A count of two
        // would mean that the newcomer stayed, and none that both went.
        EXPECT_THAT(
            (std::vector{Count<Locator>(), Count<LaunchController>(), Count<TextureManager>(), Count<UIManager>()}),
            testing::Each(1));
        EXPECT_EQ(Find::AllObjects(Search::All).size(), objects);
    }
}

TEST_F(ShellTest, TheLoadingFigureTellsTheLoadWhileTheBarEasesAfterIt) {
    Start("Menu");
    Click("Firing range");
    ASSERT_TRUE(Loading() && UI().m_TipSlider && UI().m_LoadingText);
    int steps = 0;
    bool ahead = false;
    // The cap of 120 steps ends the loop if the screen never closes.
    while (Loading() && steps++ < 120) {
        Step();
        // The step may just have closed the screen, and then its text and bar no longer tell of a
        // load.
        if (!Loading()) break;
        const std::string& text = UI().m_LoadingText->text;
        ASSERT_TRUE(text.starts_with("Loading ") && text.ends_with("%")) << text;
        // "Loading " is eight characters long, and stoi stops at the percent sign, so "Loading
        // 37%" gives 37.
        const int figure = std::stoi(text.substr(8));
        const int bar = RoundToInt(UI().m_TipSlider->value());
        EXPECT_GE(figure, bar) << steps;
        // One step with the full figure and an unfilled bar is enough. Without this the test would
        // also pass if the bar simply copied the figure.
        ahead = ahead || (figure == 100 && bar < 100);
    }
    EXPECT_TRUE(ahead) << "a scene that loads at once shows its 100% while the bar still fills";
}

TEST_F(ShellTest, TheLoadingScreenHasTheFightsShadersMadeWhileItWaits) {
    Start("Menu");
    // Draws one frame without stepping the game, so two calls in a row picture the same moment and
    // differ only by work that is done once.
    const auto drawsSent = [&] {
        driver().Draw();
        return driver().drawCounts().draws;
    };
    const int menu = drawsSent();
    EXPECT_EQ(drawsSent(), menu) << "the menu alone warms nothing up";
    Click("Firing range");
    ASSERT_TRUE(Loading());
    const int withWarmUp = drawsSent();
    // The second frame of the same moment is the measure: the draws that it lacks are those that
    // the first spent on warming up.
    EXPECT_GT(withWarmUp, drawsSent());
}

TEST_F(ShellTest, APopUpReopensOnItsFirstChoiceAndNotOnTheOneThatClosedIt) {
    Start("Range");
    // The first Down brings up the focus and the second moves it to the second choice, which
    // loads. If that choice were remembered, the lone Return after the reload would start another
    // load instead of resuming.
    for (const char* key : {"Escape", "Down", "Down", "Return"}) Press(key);
    ASSERT_TRUE(Loading());
    FinishLoading();
    Press("Escape");
    Step();
    Press("Return");
    EXPECT_FALSE(Loading() || Shows("PAUSED"));
}

TEST_F(ShellTest, ADirectStartShowsTheHudOnlyWhereThereIsAPlayer) {
    // Goes to the range without passing the menu, so the HUD and the launch controller have to
    // come up without the menu's help.
    driver().Load("Range");
    Step(2);
    EXPECT_EQ(Scene(), "Range");
    EXPECT_TRUE(HudShows() && !MenuShows() && Locator::Get<LaunchController>());

    // Leaves the range while it is paused. The next scene must neither inherit the stopped clock
    // nor the pause pop-up.
    Press("Escape");
    Start("Sandbox");
    EXPECT_FALSE(HudShows() || MenuShows() || Shows("PAUSED"));
    EXPECT_EQ(Time::Scale(), 1);
    Start("Menu");
    EXPECT_TRUE(MenuShows() && !HudShows());
}

TEST_F(ShellTest, TheDevicesLanguageIsSpokenFromTheSplashOrFromADirectStartAndOneHolderKeepsIt) {
    // Set before the first step, since the language is taken up as the game starts.
    options.language = DeviceLanguage::Russian;
    Step(3);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 0.2f));
    EXPECT_EQ(XLocalization::language(), "Russian (RUS)");
    Languages::instance->SetLanguage(AvailableLanguages::SPANISH);
    Start("Range");
    Start("Menu");
    EXPECT_EQ(XLocalization::language(), "Spanish (ES)") << "the player's choice lasts the run";
    EXPECT_EQ(Count<Languages>(), 1);

    options.language = DeviceLanguage::Portuguese;
    // The language picked by hand ends with the run, unlike the stored sensitivities: after the
    // restart the device's new language is spoken, here without the splash.
    Restart();
    Start("Range");
    EXPECT_EQ(XLocalization::language(), "Portuguese (BR)");
    EXPECT_TRUE(XLocalization::localizationLoaded());
}

TEST_F(ShellTest, EachButtonOfTheMenuLeadsToItsScene) {
    struct Route {
        std::string button, scene;
        bool loadingScreen, hud;
    };
    const Route routes[] = {
        {"level1", "Level1SniperVehicleDefence", true, true},
        {"level2", "Level1SniperDefence", true, true},
        {"level3", "LevelSelect", false, false},
        {"level4", "Level1_Horde_Woods", true, true},
        {"level5", "Level1Linear", true, true},
        {"Tutorial", "Tutorial", true, true},
        {"Credits", "Credits", false, false},
        {"Weapons", "WeaponUpgrade", true, false},
    };
    // The scenes are empty, so the HUD cannot depend on a player found in them, and what shows
    // follows from the route alone.
    for (const Route& route : routes) WriteScene(route.scene);
    for (const Route& route : routes) {
        SCOPED_TRACE(route.button);
        Start("Menu");
        // The level buttons lie in the pop-up that PLAY opens, while the other three stand on the
        // menu itself.
        if (route.button.starts_with("level")) Click("PLAY");
        Unlock(route.button);
        Click(route.button);
        // Has to be read right after the click, before FinishLoading waits the screen away.
        EXPECT_EQ(Loading(), route.loadingScreen);
        FinishLoading();
        EXPECT_EQ(Scene(), route.scene);
        EXPECT_EQ(HudShows(), route.hud);
        EXPECT_EQ(MenuShows(), route.scene == "Credits");
        // The weapon shop turns off the whole UI root, not just its canvases. The credits, by
        // contrast, keep the menu's canvas up.
        EXPECT_EQ(UI().object().active(), route.scene != "WeaponUpgrade");
    }
}

TEST_F(ShellTest, TheBackKeyClosesPopUpsLatestFirstAndThenActsByScene) {
    for (const char* scene : {"Level2", "Tutorial", "LevelSelect", "WeaponUpgrade", "Credits"}) WriteScene(scene);
    Start("Menu");
    Click("PLAY");
    // Opened after the level choice, so it is the latest and the first to go. Once both are
    // closed, the same key opens it again as the menu's own answer.
    UI().exitGamePanel->SetActive(true);
    Press("Escape");
    EXPECT_TRUE(Shows("CHOOSE") && !Shows("LEAVING"));
    Click("Close");
    Press("Escape");
    EXPECT_TRUE(!Shows("CHOOSE") && Shows("LEAVING"));

    // Level2 has to stay last: the checks after the loop read the pause that its Escape opened. In
    // the credits the key leads nowhere.
    for (const auto& [from, to] : {std::pair{"Tutorial", "Menu"},
                                   {"LevelSelect", "Menu"},
                                   {"WeaponUpgrade", "Menu"},
                                   {"Credits", "Credits"},
                                   {"Level2", "Level2"}}) {
        Start(from);
        Press("Escape");
        EXPECT_EQ(Scene(), to) << from;
    }
    EXPECT_TRUE(Shows("PAUSED"));
    EXPECT_EQ(Time::Scale(), 0);
    Press("Escape");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, TwoStackedPopUpsCloseOneAPressBeforeTheSceneHearsTheKey) {
    Start("Menu");
    const Ref<Object> under = Object::Create("Under");
    // Adding the helper to an active object is what enters it on the stack, so the order of these
    // lines makes "Over" the latest.
    under->Add<BackButtonPopUpHelper>();
    const Ref<Object> over = Object::Create("Over");
    over->Add<BackButtonPopUpHelper>();
    ASSERT_EQ(BackButton::StackSize(), 2);

    // Each closing that the key caused must leave the entry beneath it in place.
    Press("Escape");
    EXPECT_TRUE(!over->active() && under->active());
    EXPECT_EQ(BackButton::StackSize(), 1);
    Press("Escape");
    EXPECT_FALSE(under->active());
    EXPECT_FALSE(Shows("LEAVING"));
    // With the stack empty, the third press is the first that the menu itself answers.
    Press("Escape");
    EXPECT_TRUE(Shows("LEAVING"));
}

TEST_F(ShellTest, OnlyTheCampaignsLevelsGetTheHudByTheirName) {
    for (const char* scene : {"Level6", "Level7"}) WriteScene(scene);
    Start("Menu");
    // Both scenes have the same empty content, so nothing but the name can tell them apart.
    for (const auto& [scene, hud] : {std::pair{"Level7", false}, {"Level6", true}}) {
        Scenes::Load(scene);
        Step();
        EXPECT_EQ(HudShows(), hud) << scene;
    }
}

TEST_F(ShellTest, TheRootStoresSensitivitiesWholeAndOutlivesTheMenusCopies) {
    Start("Menu");
    Slider& camera = *UI().m_CameraSlider;
    // Lets the slider hold 7.9, which shows the two readings apart: the sensitivity is a tenth of
    // the slider's value, so 7 gives 0.7, while the store keeps the whole part.
    camera.wholeNumbers = false;
    camera.SetValue(7);
    EXPECT_FLOAT_EQ(UI().GetCameraSensitivity(), 0.7f);
    camera.SetValue(7.9f);
    EXPECT_EQ(Store::GetInt("Camera"), 7) << "stored whole, toward zero";

    UI().SetAdsCount(3);
    // The load brings a second root. The count of adverts and the 7.9 exist only in the first, as
    // the store holds 7, so finding both proves which one stayed.
    Scenes::Load("Menu");
    Step(2);
    EXPECT_EQ(Count<UIManager>(), 1);
    EXPECT_EQ(UI().AdsCount(), 3);
    EXPECT_FLOAT_EQ(UI().m_CameraSlider->value(), 7.9f);
}

TEST_F(ShellTest, TheMenuComesUpWithTheModesOpenOnlyAfterTheLastLevel) {
    Start("Menu");
    const Ref<Object> modes = UI().object().FindBelow("Modes");
    ASSERT_TRUE(modes && !modes->active());
    // The stored flag alone must change nothing, and it must not be used up either. Only together
    // with returnFromLevel does it open the modes, and then both go back to 0.
    Store::SetInt("ReturnToMenuFromLevelFinished", 1);
    UI().CheckIfReturningFromLevel();
    EXPECT_FALSE(modes->active());
    EXPECT_EQ(Store::GetInt("ReturnToMenuFromLevelFinished"), 1);

    UI().returnFromLevel = 1;
    UI().CheckIfReturningFromLevel();
    EXPECT_TRUE(modes->active());
    EXPECT_EQ(UI().returnFromLevel, 0);
    EXPECT_EQ(Store::GetInt("ReturnToMenuFromLevelFinished"), 0);
}

TEST_F(ShellTest, TheLevelSelectOpensThePowerUpScreenOnceNoLoadingScreenCoversIt) {
    WriteScene("LevelSelect");
    Start("Menu");
    const Ref<Object> offer = UI().m_PowerUpCanvas;
    Click("PLAY");
    Click("level3");
    Step();
    ASSERT_EQ(Scene(), "LevelSelect");
    EXPECT_TRUE(offer->activeInScene() && offer->Child(0)->activeInScene()) << "loaded directly, at once";
    EXPECT_FALSE(MenuShows() || HudShows());

    Scenes::Load("Menu");
    Step();
    ASSERT_FALSE(offer->active());
    bool offerWhenLoaded = false;
    // The action notes whether the offer is already open when it runs, so it tells the order of
    // the two closing actions and not only that both ran.
    UIManager::LoadScene("LevelSelect", [&] { offerWhenLoaded = offer->active(); });
    // The scene arrives before the screen closes, and the check below needs just that gap.
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 1));
    Step();
    EXPECT_TRUE(Loading() && !offer->active()) << "not under the loading screen";
    FinishLoading();
    EXPECT_TRUE(offer->activeInScene());
    EXPECT_TRUE(offerWhenLoaded) << "the screen's own close action comes before the caller's";
}

TEST_F(ShellTest, TheBackKeyWaitsForTheLoadingScreenTheSaveMePopUpAndTheSuitPanel) {
    Start("Menu");
    Click("Firing range");
    Step(5);
    Press("Escape");
    EXPECT_FALSE(Shows("PAUSED"));
    FinishLoading();

    const Ref<Object> saveMe = Object::Create("Save me");
    // The UI root is handed the pop-up here, while the suit panel below is merely present in the
    // scene and active. Turning each one off gives the key back.
    UI().saveMe = saveMe->Add<UISaveMe>();
    Press("Escape");
    EXPECT_FALSE(Shows("PAUSED"));
    saveMe->SetActive(false);

    const Ref<Object> suit = Object::Create("Suit");
    suit->Add<SuitUpgrade>();
    Press("Escape");
    EXPECT_FALSE(Shows("PAUSED"));
    suit->SetActive(false);

    // Serves as the counter-check: with nothing left in the way the key opens the pause, or there
    // would be no "Restart" to click.
    Press("Escape");
    Click("Restart");
    FinishLoading();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, ThePauseKeyWaitsForTheLoadingScreenWhichWouldOtherwiseNeverClose) {
    Start("Level1");
    Press("Escape");
    Click("Restart");
    // The new level's player has started the clock; the screen runs on it for half a second more.
    Step(5);
    ASSERT_TRUE(Loading());
    Press("Tab");
    FinishLoading();
    EXPECT_EQ(Time::Scale(), 1);
    // The same key works once the screen has gone, so the earlier press was held off and not
    // simply without effect.
    Press("Tab");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ShellTest, TheMenuStartsTheClockHoweverItIsReached) {
    Start("Range");
    Time::SetScale(0);
    // The clock must run from the call itself, before any step, because the loading screen runs on
    // it.
    UIManager::LoadScene("Menu");
    EXPECT_EQ(Time::Scale(), 1);
    FinishLoading();

    Time::SetScale(0);
    // Goes round UIManager::LoadScene, so here the arriving menu has to start the clock.
    Scenes::Load("Menu");
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ShellTest, ASecondLoadRestartsTheLoadingScreenAndOnlyTheArrivingScenesActionsRun) {
    WriteScene("Credits");
    Start("Menu");
    std::string order;
    UIManager::LoadScene("Menu", [&] { order += "menu "; });
    // Belongs to the screen and not to a scene, so it runs whichever scene arrives, and ahead of
    // the callers' actions.
    UI().Loader()->AddOnClose([&] { order += "close "; });
    StepSeconds(0.4f);
    UIManager::LoadScene("Credits", [&] { order += "first "; });
    StepSeconds(0.2f);
    UIManager::LoadScene("Credits", [&] { order += "second"; });
    StepSeconds(0.4f);
    EXPECT_TRUE(Loading() && Shows("TIP"));
    // A whole second has passed since the first load but only 0.4 since the last, and the bar must
    // match the latter.
    EXPECT_THAT(UI().m_TipSlider->value(), testing::AllOf(testing::Ge(50), testing::Lt(100))) << "the bar starts again";
    FinishLoading();
    // A further load without an action shows that those already run are not run again.
    UIManager::LoadScene("Credits");
    FinishLoading();
    EXPECT_EQ(order, "close first second") << "the menu never came, so its action is void";

    // A screen closed before its scene came leaves nothing for the next load to run.
    order.clear();
    UIManager::LoadScene("Menu", [&] { order += "stale "; });
    StepSeconds(0.2f);
    UI().Loader()->object().SetActive(false);
    UIManager::LoadScene("Menu", [&] { order += "fresh"; });
    FinishLoading();
    EXPECT_EQ(order, "fresh");
}

TEST_F(ShellTest, TheSensitivitiesOutlastARestart) {
    Start("Menu");
    EXPECT_FLOAT_EQ(UI().GetCameraSensitivity(), 1);
    Click("Open settings");
    // The first Down brings the focus to the camera's slider, and two steps right take it from 10
    // to 12, which reads as 1.2. The next Down goes to movement, where one step left gives 9, or
    // 0.9.
    for (const char* key : {"Down", "Right", "Right", "Down", "Left"}) Press(key);

    Restart();
    Start("Menu");
    EXPECT_FLOAT_EQ(UI().GetCameraSensitivity(), 1.2f);
    EXPECT_FLOAT_EQ(UI().GetMovementSensitivity(), 0.9f);
    Click("Open settings");
    Click("Defaults");
    EXPECT_EQ(Store::GetInt("Camera"), 10);
}

TEST_F(ShellTest, APlayerWhoAgreedIsSignedInAndOnlyLivingPanelsHearOfIt) {
    Start("Menu");
    StepSeconds(6);
    EXPECT_FALSE(GameServices::SignedIn());
    Store::SetInt("GPSNoFirstTime", 0);

    Restart();
    Start("Menu");
    std::string heard;
    const Ref<Object> gone = Object::Create("Gone");
    // The listener is tied to its owner, so destroying the owner must silence it although nobody
    // removes it.
    LaunchController::m_action().Add(gone.get(), [&] { heard += "gone"; });
    LaunchController::m_action().Add(&UI(), [&] { heard += "living"; });
    DestroyNow(gone);
    StepSeconds(4.5f);
    EXPECT_EQ(heard, "");
    StepSeconds(1);
    LaunchController::Instance->GooglePlayLogIn();
    Step(2);
    // An exact match also rules out a double announcement, which would read "livingliving".
    EXPECT_EQ(heard, "living");
}

TEST_F(ShellTest, ASettingsAssetThatIsMissingOrOfAnotherKindGivesDefaults) {
    Restart();
    // The first name has no asset and the second names one of another type. Both must still give
    // an object, as the field is read without a check.
    for (const char* name : {"nothing", "StudioSettings"}) {
        const auto settings = ScriptableObjectModifier::GetResourceInstance<IOSAppSettings>("", "", name, "");
        EXPECT_EQ(settings->iOSStoreID, "Insert number here");
    }
}

TEST_F(ShellTest, TheMenusFitNarrowAndWideScreens) {
    for (const Int2& size : {Int2(1024, 768), Int2(1680, 720)}) {
        options.size = size;
        Restart();
        Start("Menu");
        Click("PLAY");
        StepSeconds(0.5f);
        for (const ScreenReport::ShownText& shown : ScreenReport::Take().texts) {
            // The text's farthest point from the middle on each axis. On the 1024 wide screen, a
            // text 200 wide centred 300 off the middle reaches 400, which is under 512; touching
            // the edge already fails.
            const Vec2 reach = glm::abs(shown.rect.center() - Screen::Area().center()) + shown.rect.size() / 2.0f;
            EXPECT_TRUE(reach.x < size.x / 2 && reach.y < size.y / 2) << shown.text;
        }
    }
}

TEST_F(ShellTest, TheFadersAndThePlainLoadersDoTheirWork) {
    Start("Transitions");
    const Ref<Image> veil = ObjectNamed("Veil")->Get<Image>();
    Click("Fade the title");
    Click("Fade the screen");
    EXPECT_TRUE(Shows("WAYS"));
    // Exact comparison is meant: the fade has to end on 1 and then on 0, not merely near them.
    EXPECT_TRUE(StepUntil([&] { return veil->color.a == 1; }, 0.6f));
    EXPECT_TRUE(StepUntil([&] { return veil->color.a == 0; }, 0.6f));
    EXPECT_FALSE(Shows("WAYS"));

    Click("Menu now");
    EXPECT_EQ(Scene(), "Menu");
    Start("Transitions");
    Click("Menu at next click");
    ClickAt({10, 10});
    Step();
    EXPECT_EQ(Scene(), "Menu");
}

TEST_F(ShellTest, ThePlainLoaderWritesInTheTypefaceThatItNames) {
    Start("Transitions");
    const Ref<Object> loader = ObjectNamed("Next click");
    // Kept, it writes its line over the next scene until it goes.
    loader->KeepAcrossScenes();
    loader->SetActive(true);
    Step();
    The<LoadingComponent>()->LoadNextLevel("Menu");
    float written = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The line may be drawn for a short while only, so its width is caught during the
            // stepping and compared afterwards.
            for (const Gui::Item& item : Gui::Last().items()) {
                if (item.text.plain() == "Loading Now...") written = item.text.bounds().width;
            }
            return written > 0;
        },
        2));
    GuiLook look;
    look.fontSize = 24;
    // Measured before the font is set on the same look. If both faces gave one width, the equality
    // below would prove nothing, hence the last check.
    const float own = TextLayout("Loading Now...", look, {50, 50}).bounds().width;
    look.font = "DotGothic16";
    EXPECT_EQ(written, TextLayout("Loading Now...", look, {50, 50}).bounds().width);
    EXPECT_NE(written, own);
}

}  // namespace
}  // namespace tessera
