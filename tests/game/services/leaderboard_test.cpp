/*
 * Follows a score from the end of a level to the leaderboard: consent, sign-in, posting the total,
 * loading a page and showing it in the panel's rows. Open builds the scene and puts in the scores,
 * a test then clicks or calls, and a few steps let the local service's answers arrive, since they
 * come in later frames. Consent comes first, and without it nothing is signed in, loaded or
 * posted. Some tests call the handler directly with their own listeners, and the last ones check
 * the consent window and the sign-in switch.
 */
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/levels/enemy_counter.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/services/consent.h"
#include "game/services/google_sign_in.h"
#include "game/services/gps_checker.h"
#include "game/services/leaderboards/leaderboard_manager.h"
#include "tests/game/services/local_boards_fixture.h"

namespace tessera {
namespace {

using testing::ElementsAre;

// Boards are indexed from 0, so level 1 has the first.
const std::string& kLevel1 = LeaderboardHandler::leaderBoardCollection[0];

/// A level's end in miniature: the result screen with its board panel, the consent gate, and boards on this
/// computer, where Ada is the user.
class LeaderboardTest : public LocalBoardsFixture {
protected:
    void Open(int total = 18450) {
        Build(R"([
            {"name": "Locator", "components": {"Locator": {}}},
            {"name": "App", "components": {"LaunchController": {"_levels": 6}}},
            {"name": "Gate", "components": {"GPSChecker": {"GPSWindow": "#Window", "AllLeaderboardPanel": "#Boards"}},
              "children": [{"name": "Window", "active": false},
                           {"name": "Boards", "active": false, "components": {"AllLeaderboardsManager": {}}}]},
            {"name": "Level", "components": {"EnemyCounter": {}, "PointSystemManager": {}}},
            {"extends": "ui/canvas", "name": "Result canvas", "children": [
                {"name": "Result", "components": {"UIPoitSystemController": {}, "ResultScreenController": {
                    "parentCanvas": "#Result canvas", "leaderboard": "#Leaderboard"}}},
                {"extends": "result/leaderboard_panel"}]}])");
        Scored(*Find::ByType<PointSystemManager>(), total);
        panel = Find::ByType<LeaderboardManager>();
        Step();
    }

    /// Level 1 has been scored, before the result screen's copy of the scores wakes.
    static void Scored(PointSystemManager& scores, int total) {
        scores.doItOnce = false;
        scores.currentLevel = 1;
        scores.LevelFinishBonus = 300;
        scores.TotalPoints = total;
    }

    ResultScreenController& ResultScreen() { return *Find::ByType<ResultScreenController>(); }

    /// "rank name score" of a row.
    std::string Row(int row) {
        return fmt::format("{}|{}|{}", panel->leaderboardRanks[row]->text, panel->leaderboardNames[row]->text,
                           panel->leaderboardScores[row]->text);
    }
    // The first three rows show the top of the board and the fourth the player's own score.
    // Messages such as "No data " take the name column of the first row, so they read as "|No data
    // |".
    std::vector<std::string> Rows() { return {Row(0), Row(1), Row(2), Row(3)}; }

    /// How many info lines since the last look began with `start`.
    int Logged(std::string_view start) {
        // Lines with another start are taken and lost too, so one stretch of the log cannot be
        // counted twice for two starts.
        const std::vector<std::string> lines = TakeLog(LogLevel::Info);
        return static_cast<int>(
            std::ranges::count_if(lines, [&](const std::string& line) { return line.starts_with(start); }));
    }

    Ref<LeaderboardManager> panel;
};

TEST_F(LeaderboardTest, AgreeingOnThePanelPostsTheTotalAndShowsTheBoard) {
    PostAs(kBram, 1, 20000);
    Open();
    EXPECT_TRUE(Shown("Sign in"));
    TakeLog(LogLevel::Info);
    Find::ByName("Join")->Get<Button>()->Click();
    EXPECT_TRUE(Consent::Given());
    EXPECT_FALSE(Shown("Sign in"));

    Step(6);
    EXPECT_TRUE(GameServices::SignedIn());
    EXPECT_THAT(Rows(), ElementsAre("1°|Bram|20000", "2°|Ada|18450", "||", "2°|Ada|18450"));
    EXPECT_FALSE(Shown("Why"));
    // The click signs in twice, through the app and through the panel, but only the app's sign-in posts.
    EXPECT_EQ(Logged("posting "), 1);
}

TEST_F(LeaderboardTest, OnlyTheAppsSignInPostsThePendingScore) {
    Consent::Give();
    Open();
    // The result screen posts before the panel's sign-in has been answered, and that sign-in posts nothing.
    ResultScreen().UpdateLeaderboard();
    EXPECT_EQ(panel->m_leaderboard, kLevel1);
    Step(6);
    ASSERT_TRUE(GameServices::SignedIn());
    EXPECT_EQ(Logged("posting "), 0);

    // The week's tab is chosen first to see that the sign-in below reloads the board without
    // changing the tab.
    panel->ShowWeekResults();
    // Signing out and logging in through the app posts the total that the panel's own sign-in left
    // pending.
    GameServices::SignOut();
    LaunchController::Instance->GooglePlayLogIn();
    Step(6);
    EXPECT_EQ(Logged("posting "), 1);
    EXPECT_EQ(Row(0), "1°|Ada|18450");
    EXPECT_EQ(panel->weekButtonImage->color, panel->buttonStatesColors[0]) << "the lit tab stays";

    // Before the total is stored there is no board, and the post fails.
    panel->m_leaderboard.clear();
    GameServices::SignOut();
    LaunchController::Instance->GooglePlayLogIn();
    Step(6);
    EXPECT_THAT(Rows(), ElementsAre("|ERRORS ERRORS|", "||", "||", "||"));
}

TEST_F(LeaderboardTest, APlayerWithoutAScoreSeesTheirTotalAndAQuestionMark) {
    PostAs(kBram, 1, 900);
    Consent::Give();
    Open(2500);
    Step(2);
    panel->LoadScores(2);
    EXPECT_EQ(Row(0), "|Requesting Data|");
    Step(6);
    // Ada's total was not posted, so the board has only Bram. Her row falls back on the level's
    // total, 2500, with rank 0, and the missing rank brings out the question mark.
    EXPECT_THAT(Rows(), ElementsAre("1°|Bram|900", "||", "||", "0°|Ada|2500"));
    ASSERT_TRUE(Shown("Why"));
    panel->m_questionMarkbutton->Click();
    EXPECT_TRUE(Shown("No rank"));

    // An empty board leaves the status as the load left it.
    panel->leaderboardID = LeaderboardHandler::leaderBoardCollection[5];
    panel->ShowTodayResults();
    Step(6);
    EXPECT_THAT(Rows(), ElementsAre("|Loading Data|", "||", "||", "0°|Ada|2500"));
}

TEST_F(LeaderboardTest, TheServicesOwnScreenOpensOnTheListOfBoardsThenOnTheLevels) {
    Open();
    TakeLog(LogLevel::Info);
    panel->OnShowLeaderBoard();
    EXPECT_EQ(Logged("The local game services have no screen of their own for the boards"), 1);
    GameServices::Activate();
    panel->OnShowLeaderBoard();
    // Logged has taken the first call's line. After Activate, one call asks for the list and then
    // for the level's board, so both lines here are from it.
    EXPECT_THAT(TakeLog(LogLevel::Info),
                ElementsAre("The local game services have no screen of their own for the boards",
                            "The local game services have no screen of their own for the board " + kLevel1));
}

TEST_F(LeaderboardTest, ASpanButtonTakesTheSelectedColourFromTheLastOne) {
    Consent::Give();
    Open();
    const Color selected = panel->buttonStatesColors[0];
    const Color deselected = panel->buttonStatesColors[1];
    // All time is the span lit from the start. A click lights one tab, puts out the one before and
    // stores the span in the handler.
    EXPECT_EQ(panel->allTimeButtonImage->color, selected);
    Find::ByName("This week")->Get<Button>()->Click();
    EXPECT_EQ(panel->allTimeButtonImage->color, deselected);
    EXPECT_EQ(panel->weekButtonImage->color, selected);
    EXPECT_EQ(LeaderboardHandler::m_timeSpan(), ScoreSpan::Week);
}

TEST_F(LeaderboardTest, AReplacedRequestsAnswerReachesTheNewestCallbackUnlessItsOwnerIsGone) {
    Consent::Give();
    PostAs(kAda, 1, 10);
    Open();
    Step(3);
    ASSERT_TRUE(GameServices::SignedIn());

    std::string heard;
    const auto listen = [&](std::string who) {
        // The name is copied because the callback runs after listen has returned, while `heard` is
        // held by reference and has to outlive the steps.
        return [&heard, who](const LeaderBoardData& data) { heard += fmt::format("{}:{} ", who, data.Score.size()); };
    };
    const Ref<Object> first = Object::Create("First");
    const Ref<Object> second = Object::Create("Second");
    // The first board has a score and the second none; the first's scores have come when the second is asked for.
    LeaderboardHandler::CallRefresh(kLevel1, ScoreSpan::AllTime, first, listen("first"), {});
    Step();
    LeaderboardHandler::CallRefresh(LeaderboardHandler::leaderBoardCollection[1], ScoreSpan::AllTime, second,
                                    listen("second"), {});
    Step(4);
    // The first request's page, with one score, goes to the callback that replaced its own; the
    // second's empty page follows.
    EXPECT_EQ(heard, "second:1 second:0 ");

    heard.clear();
    LeaderboardHandler::CallRefresh(kLevel1, ScoreSpan::AllTime, first, listen("first"), {});
    LeaderboardHandler::CallRefresh(kLevel1, ScoreSpan::AllTime, second, listen("gone"), {});
    DestroyNow(second);
    Step(4);
    // The newest callback belongs to a destroyed owner and is skipped. The first one, though its
    // owner lives, had already been replaced, so neither is heard.
    EXPECT_EQ(heard, "");

    // A sign-in drops the load in flight, and its status stays.
    panel->LoadScores(3);
    panel->LogIn();
    Step(4);
    EXPECT_EQ(Row(0), "|Requesting Data|");

    // A panel that goes with its level leaves nothing behind that could reach it.
    panel->ShowTodayResults();
    DestroyNow(panel->object());
    // m_action() returns the stored action and the second pair of parentheses runs it. Nothing is
    // compared afterwards: the point is that it runs, and the steps pass, with the panel gone.
    LaunchController::m_action()();
    Step(4);
}

TEST_F(LeaderboardTest, ALoadBringsOnePageFromTheTopAndABoardOfNoLevelNothing) {
    Consent::Give();
    // The scores run from 100 to 129, so P29 leads. A page holds 25 of the 30, with ranks from 1
    // to 25.
    for (int i = 0; i < 30; ++i) PostAs({fmt::format("p{}", i), fmt::format("P{}", i)}, 1, 100 + i);
    Open();
    Step(3);
    ASSERT_TRUE(GameServices::SignedIn());

    std::vector<LeaderBoardData> heard;
    const auto listen = [&](const LeaderBoardData& data) { heard.push_back(data); };
    const Ref<Object> owner = Object::Create("Owner");
    LeaderboardHandler::CallRefresh(kLevel1, ScoreSpan::AllTime, owner, listen, {});
    Step(4);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].UserNames.size(), 25u);
    EXPECT_EQ(heard[0].Score.size(), 25u);
    ASSERT_EQ(heard[0].Rank.size(), 25u);
    EXPECT_EQ(heard[0].UserNames.front(), "P29");
    EXPECT_EQ(heard[0].Rank.front(), 1);
    EXPECT_EQ(heard[0].Rank.back(), 25);

    const Ref<Text> status = panel->leaderboardNames[0];
    LeaderboardHandler::CallRefresh("no level's board", ScoreSpan::AllTime, owner, listen, status);
    Step(4);
    EXPECT_EQ(status->text, "Requesting Data");
    EXPECT_EQ(heard.size(), 1u);
}

/// A service that knows the profile of only one of the two players on its board.
class OneProfileService : public GameServicesProvider {
public:
    static inline const PlayerProfile kAda{"ada", "Ada"};

    void SignIn(std::function<void(std::optional<PlayerProfile>)> done) override {
        ++signIns;
        done(kAda);
    }
    void SignOut() override {}
    void Post(const PlayerProfile&, const std::string&, std::int64_t, std::function<void(bool)> done) override {
        done(true);
    }
    void Load(const std::string&, ScoreSpan, int, const PlayerProfile&, std::function<void(ScorePage)> done) override {
        // Scores are given for two users but no separate score for the player, which is why
        // PlayerScore ends up empty.
        done({{{1, "ghost", 30, "30"}, {2, "ada", 20, "20"}}, std::nullopt});
    }
    void LoadProfiles(const std::vector<std::string>&, std::function<void(std::vector<PlayerProfile>)> done) override {
        // The ids asked for are ignored, so "ghost" gets no profile and its id has to serve as the
        // name.
        done({kAda});
    }

    int signIns = 0;
};

TEST_F(LeaderboardTest, AScoreWithoutAProfileIsNamedByItsUsersId) {
    Consent::Give();
    auto service = std::make_unique<OneProfileService>();
    // Taken before the move, as `service` is empty afterwards. The object itself stays where it
    // is, so the count can be read while the services hold it.
    const OneProfileService& seen = *service;
    GameServices::Use(std::move(service));
    std::vector<LeaderBoardData> heard;
    const auto listen = [&](const LeaderBoardData& data) { heard.push_back(data); };
    for (int load = 0; load < 2; ++load) {
        // An empty owner does not silence the callback, unlike an owner that has been destroyed.
        LeaderboardHandler::CallRefresh(kLevel1, ScoreSpan::AllTime, {}, listen, {});
        Step(4);
    }
    EXPECT_EQ(seen.signIns, 1) << "the second load finds the player signed in";
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_THAT(heard[1].UserNames, ElementsAre("ghost", "Ada"));
    EXPECT_THAT(heard[1].Rank, ElementsAre(1, 2));
    EXPECT_FALSE(heard[1].PlayerScore);
}

TEST_F(LeaderboardTest, WithoutConsentNothingSignsInLoadsOrPosts) {
    Open();
    ResultScreen().UpdateLeaderboard();
    panel->ShowAllTimeResults();
    panel->LogIn();
    Step(6);
    EXPECT_FALSE(GameServices::SignedIn());
    EXPECT_EQ(Row(0), "|No data |");
    EXPECT_TRUE(Shown("Sign in"));
    // No file means that nothing was posted at all, not just that nothing was shown.
    EXPECT_FALSE(std::filesystem::exists(BoardsFile()));
}

class ConsentTest : public LeaderboardTest {
protected:
    GPSChecker& Gate() { return *GPSChecker::instance; }
    bool ResultShown() { return Shown("Result canvas"); }
};

TEST_F(ConsentTest, AtALevelsEndBothAnswersLeadToTheResultScreenEvenWhilePaused) {
    // Refusing comes first because a given consent lasts into the next round, where the window
    // would no longer show.
    for (const bool agree : {false, true}) {
        SCOPED_TRACE(agree);
        Open();
        Find::ByName("Result canvas")->SetActive(false);
        Time::SetScale(0);
        Gate().GPSCheckSource(1);
        ASSERT_TRUE(Shown("Window"));
        if (agree) {
            Gate().PermissionGranted();
        } else {
            Gate().CloseWindow();
        }
        EXPECT_FALSE(Shown("Window"));
        // The result screen waits some frames after the window closes, and it comes although the
        // time scale is 0: it is hidden after five steps and shown by the seventh.
        Step(5);
        EXPECT_FALSE(ResultShown());
        Step(2);
        EXPECT_TRUE(ResultShown());
        EXPECT_EQ(Consent::Given(), agree);
        EXPECT_EQ(GameServices::SignedIn(), agree);
        // Walks a copy, because destroying a root may change the list of roots. The next Open then
        // finds no objects with the same names.
        for (const Ref<Object>& root : std::vector(Find::Roots())) DestroyNow(root);
    }

    // Once agreed, the window never shows again.
    Open();
    Gate().GPSCheckSource(1);
    EXPECT_FALSE(Shown("Window"));
}

TEST_F(ConsentTest, TheLeaderboardScreenAsksUntilThePlayerAgrees) {
    Open();
    Gate().GPSCheckSource(0);
    EXPECT_TRUE(Shown("Window"));
    Gate().CloseWindow();
    // Closing without agreeing leaves the boards shut and no consent given, so the next visit asks
    // again.
    EXPECT_FALSE(Shown("Window") || Shown("Boards") || Consent::Given());
    Gate().GPSCheckSource(0);
    EXPECT_TRUE(Shown("Window"));

    Gate().PermissionGranted();
    EXPECT_TRUE(Shown("Boards"));
    // Both are switched off by hand, so what shows next is the gate's choice: with consent the
    // boards, without asking.
    Find::ByName("Window")->SetActive(false);
    Find::ByName("Boards")->SetActive(false);
    Step(3);
    EXPECT_TRUE(GameServices::SignedIn());
    Gate().GPSCheckSource(0);
    EXPECT_TRUE(Shown("Boards"));
    EXPECT_FALSE(Shown("Window"));
}

TEST_F(ConsentTest, TheSignInSwitchAlsoWithdrawsAndGivesTheConsent) {
    Open();
    const Ref<GoogleSignIn> toggle = Build(R"({"name": "Switch", "components": {"Text": {}, "GoogleSignIn": {
        "m_text": ".", "loggedIn": "#63b845", "loggedOut": "#9aa7bd"}}})")
                                         ->Get<GoogleSignIn>();
    toggle->start();
    EXPECT_EQ(toggle->m_text->text, "Sign in with Google");
    toggle->SignIn();
    EXPECT_TRUE(Consent::Given());
    Step(15);
    EXPECT_TRUE(GameServices::SignedIn());
    EXPECT_EQ(toggle->m_text->text, "Sign out from Google");

    // The second press withdraws the consent and signs out within the call; the text follows in
    // the steps after.
    toggle->SignIn();
    EXPECT_FALSE(Consent::Given() || GameServices::SignedIn());
    Step(15);
    EXPECT_EQ(toggle->m_text->text, "Sign in with Google");
}

TEST_F(ConsentTest, ThePulsingAgreeButtonOfThePanelPostsToo) {
    Open();
    Find::ByName("Are you sure", Search::All)->SetActive(true);
    Step();
    Find::ByName("Agree")->Get<Button>()->Click();
    EXPECT_FALSE(Shown("Are you sure"));
    EXPECT_FALSE(Shown("Sign in"));
    Step(6);
    // Nobody had posted before, so the first row can show the total only if this button posted it.
    EXPECT_EQ(Row(0), "1°|Ada|18450");
}

}  // namespace
}  // namespace tessera
