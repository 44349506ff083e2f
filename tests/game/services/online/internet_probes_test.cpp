/*
 * Runs the two connectivity components against a small local web server and checks when each one
 * reports a connection. A test scripts the server's replies, StartProbes points the shared
 * settings at a page and builds both objects, and AllAnswered steps the scene until no web request
 * is pending. The page has to be set before the objects are built, because the probes get their
 * first step inside StartProbes. The last test hands the ping's flag to a pop-up and checks which
 * of its two children that shows.
 */
#include "engine/host/application.h"
#include "engine/net/web.h"
#include "game/services/online/internet_connection.h"
#include "game/services/online/internet_ping.h"
#include "game/services/online/online_settings.h"
#include "game/ui/panels/ui_save_me.h"
#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

class InternetProbesTest : public SceneTest {
protected:
    /// Both probes, as the menu holds them, asking `page`.
    void StartProbes(const std::string& page) {
        OnlineSettings::Instance().probePage = page;
        // A short wait matters for the page that hangs: its request ends only when this time runs
        // out, and that must fall inside the limit of 10 used by AllAnswered.
        OnlineSettings::Instance().secondsToAnswer = 0.5f;
        Build(R"([{"name": "Connection", "components": {"InternetConnection": {}}},
                  {"name": "Ping", "components": {"InternetPing": {}}}])");
        Step();
    }
    static void SetOnline(bool online) {
        Application::Surroundings surroundings;
        surroundings.online = online;
        Application::SetSurroundings(surroundings);
    }
    static bool Connected() { return InternetConnection::instance->HasConnection(); }
    static bool Reached() { return InternetPing::Instance()->m_InternetAvailable; }
    // Gives false if requests are still pending at the limit, so callers assert on it before they
    // read a result.
    bool AllAnswered() {
        return StepUntilServed([] { return Web::Pending() == 0; }, 10);
    }

    WebServer server;
};

TEST_F(InternetProbesTest, OfflineNeitherProbeSaysSoAndNothingIsAsked) {
    SetOnline(false);
    StartProbes("");
    EXPECT_FALSE(Connected());
    Step(3);
    EXPECT_FALSE(Reached());
    // The two flags alone would not prove this, since a request that was sent and failed would
    // leave them false as well.
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

TEST_F(InternetProbesTest, OnlyAPageThatAnswersWholeCountsAsReachingTheWeb) {
    server.Answer("/ok", "<html>hello</html>", 200, "text/html");
    server.Answer("/broken", "<html>sorry</html>", 503, "text/html");
    server.Hang("/silent");
    struct Case {
        std::string path;
        bool reached;
    };
    for (const auto& [path, reached] : {Case{"/ok", true}, Case{"/broken", false}, Case{"/silent", false}}) {
        StartProbes(server.Address() + path);
        EXPECT_TRUE(Connected()) << path;
        // The first case ends with the flag true, so for the second page this also checks that a
        // fresh start does not inherit the earlier success.
        EXPECT_FALSE(Reached()) << path << ": not before the answer";
        ASSERT_TRUE(AllAnswered()) << path;
        EXPECT_EQ(Reached(), reached) << path;
        // Exactly one request per page: a retry after the 503 or the timeout would show up here as
        // 2.
        EXPECT_EQ(server.Requests(path), 1) << path;
    }
}

TEST_F(InternetProbesTest, AProbeWhoseObjectHasGoneHearsNothing) {
    server.Answer("/ok", "hello");
    StartProbes(server.Address() + "/ok");
    // Taken before the object goes, because the flag is read through this reference after the
    // reply has come in.
    const Ref<InternetPing> ping = InternetPing::Instance();
    Destroy(ping->object());
    ASSERT_TRUE(AllAnswered());
    Step(2);
    EXPECT_FALSE(ping->m_InternetAvailable);
}

TEST_F(InternetProbesTest, EveryMenuBringsAConnectionButOneServesTheRun) {
    StartProbes("");
    const Ref<InternetConnection> first = InternetConnection::instance;
    Build(R"({"name": "Connection", "components": {"InternetConnection": {}}})");
    Step(2);
    EXPECT_EQ(InternetConnection::instance, first);
    EXPECT_EQ(Find::AllByType<InternetConnection>().size(), 1u);
}

TEST_F(InternetProbesTest, TheSaveMePopUpOffersTheContinueOnlyWhenTheProbeReachedTheWeb) {
    const Ref<Object> popUp = Build(R"({"name": "Save me", "active": false, "components": {"UISaveMe": {
        "saveButtonGameObject": "#Continue", "noInternetGameObject": "#No connection"}}, "children": [
        {"name": "Continue", "active": false}, {"name": "No connection", "active": false}]})");
    UISaveMe& saveMe = *popUp->Get<UISaveMe>();
    // Both children start inactive, and a plain search by name finds only active objects.
    const Ref<Object> button = Find::ByName("Continue", Search::All);
    const Ref<Object> notice = Find::ByName("No connection", Search::All);

    saveMe.InternetAvailable();
    EXPECT_FALSE(button->active()) << "with no probe at all";
    EXPECT_TRUE(notice->active());

    StartProbes("");
    for (const bool reached : {true, false}) {
        // Setting the flag by hand needs no server, and going from true to false checks that both
        // children switch back.
        InternetPing::Instance()->m_InternetAvailable = reached;
        saveMe.InternetAvailable();
        EXPECT_EQ(button->active(), reached);
        EXPECT_EQ(notice->active(), !reached);
    }

    // In a level the menu's probe has gone, and its last answer still stands.
    ASSERT_TRUE(AllAnswered());
    // Set only once nothing is pending, so that no late answer can overwrite it before the object
    // is destroyed.
    InternetPing::Instance()->m_InternetAvailable = true;
    Destroy(InternetPing::Instance()->object());
    Step();
    saveMe.InternetAvailable();
    EXPECT_TRUE(button->active());
    EXPECT_FALSE(notice->active());
}

}  // namespace
}  // namespace tessera
