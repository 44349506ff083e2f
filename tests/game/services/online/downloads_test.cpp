/*
 * Runs the balance and remote settings downloads against a local web server and checks which
 * settings end up in use and in the cache file. A Download describes one loader, and a BadReply
 * one way for the server to fail it. The fixture points the online settings at a server, rebuilds
 * the holders, builds the loader, and steps frames until no request is pending. A good reply must
 * replace both settings and copy, while a bad one must leave both as they were.
 */
#include <chrono>

#include "engine/net/web.h"
#include "engine/storage/data_files.h"
#include "game/levels/balance/balance_central.h"
#include "game/services/online/online_settings.h"
#include "game/services/online/remote_settings_central.h"
#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

// The two remote texts differ in their values, 75 against 90, so a reply taken by mistake shows
// up.
constexpr const char* kGoodRemote =
    R"({"PlayerValues": {"MaxRegenHealth": "75"}, "EnemyValues": {"Enemy": [{"name": "Scout", "enemy_data": {"Run": 7}}]}})";
constexpr const char* kOtherRemote =
    R"({"PlayerValues": {"MaxRegenHealth": "90"}, "EnemyValues": {"Enemy": [{"name": "Scout", "enemy_data": {"Run": 9}}]}})";
constexpr const char* kGoodBalance = R"({"LEVEL1_AIDAMAGE": 40})";
constexpr const char* kOtherBalance = R"({"LEVEL1_AIDAMAGE": 77})";

/// What one download asks for, and how to tell which settings it left in place.
struct Download {
    std::string component;
    std::string path;
    std::string cacheFile;
    std::string good;
    // Valid settings that differ from `good`. Bad replies carry them so that only the manner of
    // delivery is wrong.
    std::string other;
    // Well-formed JSON whose types do not fit the settings.
    std::vector<std::string> wrongShapes;
    std::function<void(OnlineSettings&, const std::string&)> pointAt;
    /// A value of the settings in use, as the good text, the built-in one and `other` give it differently.
    std::function<std::string()> inUse;
};

/// Each way a server can fail to give the settings.
struct BadReply {
    std::string what;
    // Left empty for a refused connection, where the server has nothing to prepare.
    std::function<void(WebServer&, const std::string& path, const Download&)> serve;
    bool refused = false;
};

class DownloadsTest : public SceneTest {
protected:
    static constexpr int kLargestReply = 4096;

    DownloadsTest() {
        OnlineSettings& settings = OnlineSettings::Instance();
        // Short limits keep the tests quick: a server that hangs costs about half a second, and a
        // few kilobytes are already too large.
        settings.secondsToAnswer = 0.5f;
        settings.largestReply = kLargestReply;
        MakeHolders();
    }

    /// Fresh holders, which take their addresses from the settings as they stand.
    void MakeHolders() {
        // The old holders go before new ones are built, so that there are never two of a kind. On
        // the first call the list is empty.
        for (const Ref<Object>& holder : holders) DestroyNow(holder);
        holders = {Build(R"({"name": "Balance", "components": {"BalanceCentral": {}}})"),
                   Build(R"({"name": "Remote Settings", "components": {"RemoteSettingsCentral": {}}})")};
        Step();
    }

    static std::vector<BadReply> BadReplies(const Download& download) {
        using Serve = std::function<void(WebServer&, const std::string&, const Download&)>;
        // Makes a reply with a fixed body, whichever download asks. The body is captured by value
        // because the function runs after this one has returned.
        const auto answering = [](std::string body, int status = 200, std::string type = "application/json") -> Serve {
            return [=](WebServer& server, const std::string& path, const Download&) {
                server.Answer(path, body, status, type);
            };
        };
        std::vector<BadReply> replies = {
            {"a refused connection", {}, true},
            {"no answer", [](WebServer& server, const std::string& path, const Download&) { server.Hang(path); }},
            {"a server error with settings in it", [](WebServer& server, const std::string& path,
                                                      const Download& each) { server.Answer(path, each.other, 500); }},
            {"an HTML page", answering("<html><body>Welcome</body></html>", 200, "text/html")},
            {"a cut-off body",
             [](WebServer& server, const std::string& path, const Download& each) {
                 server.CutOff(path, each.other.substr(0, each.other.size() / 2), 400);
             }},
            {"very deep nesting", answering(std::string(5000, '[') + std::string(5000, ']'))},
            {"an oversized reply",
             [](WebServer& server, const std::string& path, const Download& each) {
                 // Spaces after the settings are still valid JSON, so only the size speaks against
                 // this reply: 8192 spaces alone are twice the limit.
                 server.Answer(path, each.other + std::string(2 * kLargestReply, ' '));
             }},
        };
        for (const std::string& shape : download.wrongShapes)
            replies.push_back({"wrong types: " + shape, answering(shape)});
        return replies;
    }

    /// Runs the download against each bad reply, first with no copy of the settings and then with a good one, and
    /// expects it to keep what it had without a stall, a crash or an error.
    void ExpectEveryBadReplyChangesNothing(const Download& download) {
        for (const bool cached : {false, true}) {
            DataFiles::Write(download.cacheFile, download.good);
            if (!cached) std::filesystem::remove(dataFolder().path() / download.cacheFile);
            // The value that must survive. For the balance settings with a copy it is 40, and a
            // reply wrongly accepted would make it 77.
            const std::string expected = Using(download, cached ? download.good : std::optional<std::string>());
            for (const BadReply& reply : BadReplies(download)) {
                SCOPED_TRACE(reply.what + (cached ? ", with a copy" : ", with none"));
                // Must come before Run, whose fresh holders take their addresses from these
                // settings.
                download.pointAt(OnlineSettings::Instance(), reply.refused ? RefusingAddress() : server.Address());
                if (reply.serve) reply.serve(server, download.path, download);
                // The server's count runs on from reply to reply, so only the increase tells what
                // this download asked.
                const int asked = server.Requests(download.path);
                Run(download);
                // Exactly one request, so a failure is not tried again at once. A refused
                // connection never reaches this server.
                EXPECT_EQ(server.Requests(download.path), asked + (reply.refused ? 0 : 1));
                EXPECT_EQ(download.inUse(), expected);
                EXPECT_EQ(DataFiles::Read(download.cacheFile),
                          cached ? std::optional<std::string>(download.good) : std::nullopt);
                EXPECT_THAT(TakeErrors(), testing::IsEmpty());
            }
        }
        TakeLog(LogLevel::Warning);
    }

    /// What the settings in use say after applying `text`, or the built-in ones without it.
    std::string Using(const Download& download, const std::optional<std::string>& text) {
        if (text) {
            DataFiles::Write(download.cacheFile, *text);
        } else {
            std::filesystem::remove(dataFolder().path() / download.cacheFile);
        }
        BalanceCentral::Instance()->UseCurrentSettings();
        RemoteSettingsCentral::Instance()->UseCurrentSettings();
        return download.inUse();
    }

    /// One download from start to end, with the slowest frame that it cost.
    void Run(const Download& download) {
        // Needs the server prepared and its address set beforehand. The cache file is left alone
        // here, so the holders start from whatever copy the caller put there.
        MakeHolders();
        // So that the holder shows what this download left.
        BalanceCentral::Instance()->levels[0].aiDamage = -1;
        // With a good copy in place, neither -1 nor "nothing" is the expected value, so a download
        // that applies no settings at all cannot pass for one that fell back on the copy.
        RemoteSettingsCentral::Instance()->parsedJSON.reset();
        const Ref<Object> loader =
            Build(fmt::format(R"({{"name": "Loader", "components": {{"{}": {{}}}}}})", download.component));
        // Asked from its second frame on.
        Step(2);
        double slowest = 0;
        // Each call advances one frame and times that frame alone, until no request is pending.
        const bool served = StepUntilServed(
            [&] {
                const auto start = std::chrono::steady_clock::now();
                Step();
                slowest =
                    std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                return Web::Pending() == 0;
            },
            10);
        EXPECT_TRUE(served);
        Step(2);
        // The server may take 0.5 seconds to answer, so a frame that waited for a hanging one
        // would go far beyond 0.1.
        EXPECT_LT(slowest, 0.1) << "a frame waited for the server";
        // Removed so that the next run has only its own loader.
        DestroyNow(loader);
    }

    // The second wrong shape has the right member but text where a number belongs, so checking for
    // an object is not enough.
    static Download Balance() {
        return {.component = "LoadBalanceSettings",
                .path = "/DynamicVariables/org.tessera.game/balance-settings.json",
                .cacheFile = BalanceCentral::CacheFile(),
                .good = kGoodBalance,
                .other = kOtherBalance,
                .wrongShapes = {"[1,2]", R"({"LEVEL1_AIDAMAGE": "lots"})"},
                .pointAt = [](OnlineSettings& settings, const std::string& host) { settings.balanceHost = host; },
                .inUse = [] { return fmt::format("{}", BalanceCentral::Instance()->levels[0].aiDamage); }};
    }

    // None of the wrong shapes is an object: they are an array, a text and a number.
    static Download Remote() {
        return {.component = "LoadRemoteSettings",
                .path = "/RemoteSettings/Dynamic/remoteSettings.json",
                .cacheFile = RemoteSettingsCentral::CacheFile(),
                .good = kGoodRemote,
                .other = kOtherRemote,
                .wrongShapes = {"[1,2]", R"("PlayerValues")", "75"},
                .pointAt = [](OnlineSettings& settings, const std::string& host) { settings.studioHost = host; },
                .inUse =
                    [] {
                        const auto& parsed = RemoteSettingsCentral::Instance()->parsedJSON;
                        // Unset settings get a word of their own, so they cannot be mistaken for a
                        // health value.
                        return parsed ? parsed->PlayerValues.MaxRegenHealth : "nothing";
                    }};
    }

    WebServer server;
    std::vector<Ref<Object>> holders;
};

TEST_F(DownloadsTest, GoodBalanceSettingsAreAppliedAndKeptForTheNextRun) {
    // The reply's 77 must replace the -1 that Run puts in, and the copy must match the reply's
    // text exactly.
    server.Answer(Balance().path, kOtherBalance);
    OnlineSettings::Instance().balanceHost = server.Address();
    Run(Balance());
    EXPECT_FLOAT_EQ(BalanceCentral::Instance()->levels[0].aiDamage, 77);
    EXPECT_EQ(DataFiles::Read(BalanceCentral::CacheFile()), kOtherBalance);
}

// Seven common failures and two wrong shapes, each with and without a copy, make 18 downloads.
TEST_F(DownloadsTest, NoBadReplyChangesTheBalanceSettingsOrTheirCopy) {
    ExpectEveryBadReplyChangesNothing(Balance());
}

// Three wrong shapes here, so 20 downloads.
TEST_F(DownloadsTest, NoBadReplyChangesTheRemoteSettingsOrTheirCopy) {
    ExpectEveryBadReplyChangesNothing(Remote());
}

}  // namespace
}  // namespace tessera
