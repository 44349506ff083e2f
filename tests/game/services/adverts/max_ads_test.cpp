/*
 * Follows a rewarded advert from ShowAd to the player's reward, with a scripted network in place
 * of a real one. A test opens the Menu scene, which brings up a MaxAds copy, asks for a reward
 * through Ask, then plays the network's part with Report and steps on. Results are read from the
 * calls the network wrote down, from the log, and from the given string, where the order of the
 * words shows which action ran first.
 */
#include "game/services/adverts/max_ads.h"

#include "engine/host/application.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls/button.h"
#include "game/ui/localization/x_localization.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = AdvertNews::Kind;

/// Writes down what it is asked, and has a video ready when told to. What becomes of the video, the test reports.
class ScriptedNetwork : public AdvertNetwork {
public:
    std::vector<std::string> calls;
    bool ready = false;

    void SetKey(const std::string& key) override { calls.push_back("key " + key); }
    // Reports Started by itself, so opening a menu goes straight on to the first load; later news
    // has to come from the test through Report.
    void Start() override {
        calls.push_back("start");
        Adverts::Report({.kind = Kind::Started});
    }
    void Load(const std::string& unit) override { calls.push_back("load " + unit); }
    bool Ready(const std::string&) const override { return ready; }
    void Show(const std::string& unit) override { calls.push_back("show " + unit); }
    void ShowDebugger() override { calls.push_back("debugger"); }
};

/// The menu as the game opens it, with a scripted advert network.
class MaxAdsTest : public SceneTest {
protected:
    MaxAdsTest() {
        // The plain pointer is taken before the move, because Adverts owns the network afterwards.
        // A test that puts another network in must not use it again.
        auto scripted = std::make_unique<ScriptedNetwork>();
        network = scripted.get();
        Adverts::Use(std::move(scripted));
        // As the splash does before the menu.
        XLocalization::SetLanguage("English (US)");
    }

    void OpenMenu() {
        Scenes::Load("Menu");
        Step(2);
    }
    MaxAds& Ads() { return *MaxAds::instance; }
    UIManager& UI() { return *UIManager::instance; }
    static void GoOffline() { Application::SetSurroundings({.online = false}); }

    void Ask(RewardPlace place) {
        // Both actions add to a member, not a local, because the wrapper keeps them: a later
        // ShowAd without arguments runs the same pair again.
        Ads().ShowAd([this] { given += "reward "; }, place, [this] { given += "second "; });
    }
    /// How many loads were asked for since the last call.
    int Loads() {
        const auto loads = std::ranges::count(network->calls, "load rewarded");
        // Drops the other recorded calls along with the loads, so read calls first when the whole
        // list matters.
        network->calls.clear();
        return static_cast<int>(loads);
    }
    static void Report(Kind kind) { Adverts::Report({.kind = kind, .unit = "rewarded"}); }
    /// The lines of this wrapper logged since the last call.
    std::vector<std::string> Said() {
        std::vector<std::string> said;
        for (const std::string& line : TakeLog(LogLevel::Info)) {
            if (line.starts_with("MAX ")) said.push_back(line);
        }
        return said;
    }

    ScriptedNetwork* network = nullptr;
    std::string given;
};

TEST_F(MaxAdsTest, EachMenuSetsTheNetworkUpAndLoadsButOnlyTheFirstCopyLasts) {
    OpenMenu();
    EXPECT_THAT(network->calls, ElementsAre("key ", "start", "load rewarded"));
    EXPECT_THAT(Said(), ElementsAre("MAX SDK is initialized!"));
    const Ref<MaxAds> first = MaxAds::instance;

    OpenMenu();
    EXPECT_EQ(MaxAds::instance, first);
    EXPECT_EQ(Find::AllByType<MaxAds>().size(), 2u);
    EXPECT_EQ(Loads(), 2);

    WriteResource("scenes/Empty.json", R"({"objects": []})");
    Scenes::Load("Empty");
    Step(2);
    EXPECT_THAT(Find::AllByType<MaxAds>(), ElementsAre(first));
}

struct Offline {
    RewardPlace place;
    bool counterHeld;
    bool pauseShown;
    float timeScale;
};

TEST_F(MaxAdsTest, WithoutANetworkThePopUpOfThePlaceShowsAndOnlyTheSecondActionRuns) {
    for (const Offline& offline :
         {Offline{RewardPlace::SaveMe, true, false, 1}, Offline{RewardPlace::EarnAmmo, false, true, 0},
          Offline{RewardPlace::FreeCubes, false, false, 1}, Offline{RewardPlace::powerUp, false, false, 1}}) {
        SCOPED_TRACE(static_cast<int>(offline.place));
        Application::SetSurroundings({});
        OpenMenu();
        network->calls.clear();
        UI().saveMe->PauseCounter(false);
        // For FreeCubes the UI root starts hidden, and the check below that it is active shows
        // that the pop-up brings it up.
        UI().object().SetActive(offline.place != RewardPlace::FreeCubes);
        given.clear();
        GoOffline();
        // A video is ready too, so the empty call list shows that the missing connection is looked
        // at first.
        network->ready = true;

        Ask(offline.place);
        EXPECT_EQ(given, "second ");
        EXPECT_TRUE(UI().object().active());
        EXPECT_TRUE(UI().noInternetPopUp->activeInScene());
        EXPECT_EQ(UI().saveMe->isPaused, offline.counterHeld);
        EXPECT_EQ(UI().pausePanel->activeInScene(), offline.pauseShown);
        EXPECT_EQ(Time::Scale(), offline.timeScale);
        EXPECT_THAT(network->calls, IsEmpty()) << "the network is not asked";

        UI().noInternetPopUp->FindBelow("OK")->Get<Button>()->Click();
        EXPECT_FALSE(UI().noInternetPopUp->activeInScene()) << "its button closes it";
        // EarnAmmo leaves the pause panel up and time stopped, which would fail the checks of the
        // place after it.
        SetShown(UI().pausePanel, false);
        Time::SetScale(1);
        Step();
    }
}

TEST_F(MaxAdsTest, WithNoVideoReadyTheRewardComesAtOnceAndAnotherIsLoaded) {
    OpenMenu();
    Loads();
    Said();
    Ask(RewardPlace::FreeCubes);
    EXPECT_EQ(given, "reward second ");
    EXPECT_EQ(Loads(), 1);
    EXPECT_THAT(Said(), ElementsAre("MAX Request MAX reward", "MAX No fill, give reward"));

    // Asked again without actions, it gives the stored ones, whatever the network.
    GoOffline();
    Ads().ShowAd();
    EXPECT_EQ(given, "reward second reward second ");
    // This way still asks for a load while offline, where a request with its own actions leaves
    // the network alone.
    EXPECT_EQ(Loads(), 1);
}

TEST_F(MaxAdsTest, AReadyVideoRewardsThroughWhatBecomesOfIt) {
    OpenMenu();
    Loads();
    network->ready = true;
    Ask(RewardPlace::SaveMe);
    EXPECT_THAT(network->calls, ElementsAre("show rewarded"));
    network->calls.clear();
    Step(3);
    EXPECT_EQ(given, "") << "nothing comes before the video does";

    // Displayed runs the second action, Rewarded the first, and Hidden asks for the next video.
    // Clicked changes nothing, and no load is asked for until the video is gone.
    Report(Kind::Displayed);
    Step();
    EXPECT_EQ(given, "second ");
    Report(Kind::Clicked);
    Step();
    EXPECT_EQ(given, "second ");
    EXPECT_EQ(Loads(), 0);
    Report(Kind::Rewarded);
    Step();
    EXPECT_EQ(given, "second reward ");
    EXPECT_EQ(Loads(), 0);
    Report(Kind::Hidden);
    Step();
    EXPECT_EQ(given, "second reward ");
    EXPECT_EQ(Loads(), 1);
}

TEST_F(MaxAdsTest, AVideoThatFailsToShowGivesNoRewardAndLoadsAnother) {
    OpenMenu();
    Loads();
    network->ready = true;
    Ask(RewardPlace::EarnAmmo);
    Report(Kind::DisplayFailed);
    Step();
    EXPECT_EQ(given, "second ");
    EXPECT_EQ(Loads(), 1);
}

TEST_F(MaxAdsTest, AFailedLoadIsAskedAgainOnceThreeSecondsOfGameTimeLater) {
    OpenMenu();
    Loads();
    // The wait runs 1.5 seconds, stands still for 3, then runs 1 and 0.6 more: 3.1 in all. Had the
    // later failures started it over, it would end at 4.5 and the load would be missing.
    Report(Kind::LoadFailed);
    Step();
    StepSeconds(1.5f);
    // A failure while the retry waits adds none.
    Report(Kind::LoadFailed);
    Report(Kind::LoadFailed);
    Step();
    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_EQ(Loads(), 0) << "stopped time holds the retry";
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(Loads(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Loads(), 1);

    // The next failure has a retry of its own.
    Report(Kind::LoadFailed);
    Step();
    StepSeconds(2.9f);
    EXPECT_EQ(Loads(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Loads(), 1);
    StepSeconds(10);
    EXPECT_EQ(Loads(), 0);
}

TEST_F(MaxAdsTest, BothCopiesHearAFailureButOneRetryWaits) {
    OpenMenu();
    OpenMenu();
    OpenMenu();
    // The first copy, and the one of the menu that is open.
    ASSERT_EQ(Find::AllByType<MaxAds>().size(), 2u);
    Loads();
    // Three failures heard by two copies give six chances to retry. One load means the wait is
    // shared between the copies, not kept in each.
    Report(Kind::LoadFailed);
    Report(Kind::LoadFailed);
    Report(Kind::LoadFailed);
    Step();
    StepSeconds(3.1f);
    EXPECT_EQ(Loads(), 1);
    StepSeconds(10);
    EXPECT_EQ(Loads(), 0);
}

TEST_F(MaxAdsTest, WithTheDefaultNetworkAMenuVisitShowsNoAdvertAndRaisesNothing) {
    // Has to come before the menu opens, because the menu sets up whichever network is in place.
    // This one has no video ready, so the request below is rewarded at once.
    Adverts::Use(nullptr);
    OpenMenu();
    StepSeconds(20);
    Ask(RewardPlace::powerUp);
    EXPECT_EQ(given, "reward second ");
    StepSeconds(20);
    EXPECT_FALSE(UI().noInternetPopUp->activeInScene());
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

}  // namespace
}  // namespace tessera
