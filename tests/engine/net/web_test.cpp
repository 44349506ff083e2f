/*
 * Runs web requests against a server that the test itself sets up, and checks how replies arrive,
 * fail or are cancelled. A test gives the server its answer for a path, starts a request and steps
 * frames until the request is done. The counts of opened connections and pending requests show
 * what a failed reply alone could not: that nothing was sent, or that nothing is left waiting.
 */
#include "engine/net/web.h"

#include "engine/host/application.h"

#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

class WebTest : public SceneTest {
protected:
    /// Steps until it is done, for at most that many seconds of the wall clock, which is what the server keeps.
    WebReply Await(const WebRequest& request, double seconds = 5) {
        // Running out of time is recorded as a failure but does not end the test, so the checks
        // after it still run on whatever reply there is.
        EXPECT_TRUE(StepUntilServed([&] { return request.Done(); }, seconds));
        // Returned by value, so a caller may pass a temporary request and still keep the reply.
        return request.Reply();
    }

    WebServer server;
};

TEST_F(WebTest, AGetBringsTheBodyInALaterFrame) {
    server.Answer("/settings.json", R"({"a": 1})");
    const WebRequest request = Web::Get(server.Address() + "/settings.json");
    EXPECT_FALSE(request.Done());
    const WebReply& reply = Await(request);
    EXPECT_TRUE(reply.Succeeded()) << reply.error;
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"({"a": 1})");
    EXPECT_GE(Web::ConnectionsOpened(), 1);
}

TEST_F(WebTest, AnAddressWithoutHttpFailsNextFrameAndOpensNothing) {
    for (const std::string url :
         {"", "/RemoteSettings/remoteSettings.json", "file:///etc/passwd", "ftp://127.0.0.1/"}) {
        const WebRequest request = Web::Get(url);
        // Even an address that can be turned down at once reports nothing before the next frame,
        // so callers see one order of events for good and bad addresses alike.
        EXPECT_FALSE(request.Done()) << url;
        Step();
        ASSERT_TRUE(request.Done()) << url;
        EXPECT_FALSE(request.Reply().Succeeded()) << url;
        EXPECT_TRUE(request.Reply().body.empty()) << url;
    }
    // Needs a count that starts at zero for this test.
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

TEST_F(WebTest, WithoutANetworkNothingLeavesTheMachine) {
    server.Answer("/settings.json", "{}");
    Application::Surroundings offline;
    offline.online = false;
    Application::SetSurroundings(offline);
    const WebReply reply = Await(Web::Get(server.Address() + "/settings.json"));
    EXPECT_FALSE(reply.Succeeded());
    // The server is up and has an answer ready, so only the offline setting can have kept the
    // request from it.
    EXPECT_EQ(server.Requests("/settings.json"), 0);
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

TEST_F(WebTest, EveryKindOfBadReplyFailsAndOnlyAnAnswerKeepsItsBody) {
    server.Answer("/error", "<html>Oops</html>", 500, "text/html");
    server.CutOff("/cut", R"({"LEVEL1_AIDAMAGE": 5)", 400);
    server.Answer("/huge", std::string(4096, 'x'));
    server.Redirect("/to-a-file", "file:///etc/passwd");
    WebServer untrusted(WebServer::Kind::SelfSigned);
    // The same good body as in the first test, so the self-signed certificate is what has to make
    // this one fail.
    untrusted.Answer("/settings.json", R"({"a": 1})");
    const std::string refused = RefusingAddress() + "/any";

    WebLimits small;
    // A quarter of the 4096 bytes that /huge sends.
    small.largestBody = 1024;
    struct Case {
        std::string url;
        WebLimits limits;
    };
    for (const Case& each : {Case{server.Address() + "/error", {}}, Case{server.Address() + "/cut", {}},
                             Case{server.Address() + "/huge", small}, Case{server.Address() + "/to-a-file", {}},
                             Case{server.Address() + "/missing", {}}, Case{untrusted.Address() + "/settings.json", {}},
                             Case{refused, {}}}) {
        const WebReply& reply = Await(Web::Get(each.url, each.limits));
        EXPECT_FALSE(reply.Succeeded()) << each.url;
        EXPECT_FALSE(reply.error.empty()) << each.url;
        // An error status such as the 500 of /error is still an answer and may keep its page;
        // below 400, status 0 included, a failed reply must not hand on half a body.
        if (reply.status < 400) {
            EXPECT_TRUE(reply.body.empty()) << each.url << ": " << reply.body;
        }
    }
}

TEST_F(WebTest, AServerThatNeverAnswersCostsFramesNotAStall) {
    server.Hang("/slow");
    WebLimits limits;
    limits.seconds = 0.5;
    const WebRequest request = Web::Get(server.Address() + "/slow", limits);
    // If a frame waited for the server, the half second would be used up and the request done by
    // the check below.
    Step(10);
    EXPECT_FALSE(request.Done());
    const WebReply& reply = Await(request, 20);
    EXPECT_FALSE(reply.Succeeded());
    EXPECT_EQ(reply.status, 0);
}

TEST_F(WebTest, ARedirectIsFollowedOnTheWebAndNowhereElse) {
    server.Redirect("/to-ftp", "ftp://127.0.0.1:2121/settings.json");
    server.Answer("/new", "moved here");
    server.Redirect("/old", server.Address() + "/new");
    const WebReply& reply = Await(Web::Get(server.Address() + "/old"));
    EXPECT_TRUE(reply.Succeeded()) << reply.error;
    EXPECT_EQ(reply.body, "moved here");

    // Following would open a second connection, refused or not.
    const int before = Web::ConnectionsOpened();
    EXPECT_FALSE(Await(Web::Get(server.Address() + "/to-ftp")).Succeeded());
    // The one new connection is the request for /to-ftp itself.
    EXPECT_EQ(Web::ConnectionsOpened(), before + 1);
}

TEST_F(WebTest, PostsCarryTheirFieldsEscaped) {
    server.Answer("/form", "ok");
    server.Answer("/upload", "ok");
    EXPECT_TRUE(Await(Web::PostForm(server.Address() + "/form", {{"name", "Ann & Bo"}, {"score", "12"}})).Succeeded());
    // The & inside the name becomes %26; left as it is, it would split the value into another
    // field.
    EXPECT_EQ(server.LastBody("/form"), "name=Ann%20%26%20Bo&score=12");

    const WebRequest upload = Web::PostMultipart(
        server.Address() + "/upload", {{"level", "Level3"}, {"file", R"({"x":1})", "run.json", "application/json"}});
    EXPECT_TRUE(Await(upload).Succeeded());
    const std::string body = server.LastBody("/upload");
    // The server notes a part as name, file name and content, so a plain field has nothing between
    // the two bars.
    EXPECT_THAT(body, testing::HasSubstr("level||Level3\n"));
    EXPECT_THAT(body, testing::HasSubstr("file|run.json|{\"x\":1}\n"));
}

TEST_F(WebTest, AnAnswerForADestroyedOwnerIsDroppedAndADroppedHandleCancels) {
    server.Answer("/ping", "pong");
    int heard = 0;
    const Ref<Object> owner = Build(R"({"name": "Asker"})");
    Web::Get(owner, server.Address() + "/ping", [&](const WebReply&) { ++heard; });
    Web::Get(Ref<Entity>(), server.Address() + "/ping", [&](const WebReply&) { heard += 10; });
    Destroy(owner);
    // The request of the destroyed owner must also leave the pending count, though nobody hears
    // its answer.
    ASSERT_TRUE(StepUntilServed([] { return Web::Pending() == 0; }));
    Step(3);
    // Exactly 10: the call without an owner was heard once, and the destroyed owner's would have
    // added 1.
    EXPECT_EQ(heard, 10);

    server.Hang("/slow");
    { const WebRequest dropped = Web::Get(server.Address() + "/slow"); }
    // No frame has passed since the handle went out of scope, so the cancelling happens in its
    // destructor.
    EXPECT_EQ(Web::Pending(), 0);
}

}  // namespace
}  // namespace tessera
