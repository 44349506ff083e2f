/*
 * Runs scenes against a web server inside the test and checks what the play-test reporters post to
 * it: the log writer, the statistics form, and the bot's log, screenshots and map. The fixture
 * points options.webHost at that server and writes the form settings in its constructor, so a test
 * that wants others changes them before Start. A test then presses keys or calls a reporter, steps
 * frames until the server has counted a request or a log line has come, and reads back what
 * arrived. The bot's tests use a second fixture, derived from the first, that adds the bot's
 * switch and takes the uploaded file out of a body.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include <stb/stb_image.h>

#include "engine/base/paths.h"

#include "engine/host/application.h"
#include "engine/net/web.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/picture_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/storage/data_files.h"
#include "game/core/build/read_load_bvc.h"
#include "game/playtest/bot/ai_player.h"
#include "game/playtest/reports/send_log.h"
#include "game/playtest/reports/send_to_google.h"
#include "tests/driver/game_test.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;

// Bare paths without a query. The server finds requests by path alone, so posts whose "?var="
// differs still count together, and that value is read apart through Parameter.
constexpr const char* kWriteLog = "/Fenwold/PlayerAI/WriteLog.php";
constexpr const char* kInitLog = "/Fenwold/PlayerAI/InitLog.php";
constexpr const char* kScreenshot = "/Fenwold/PlayerAI/Screenshot2.php";
// The "run-form" part is the form id that the fixture's constructor writes into the settings;
// change both together.
constexpr const char* kFormPath = "/forms/d/e/run-form/formResponse";

/// The play-test host and the form service, both on one server on the loopback address.
class PlayTestReportsTest : public GameTest {
protected:
    PlayTestReportsTest() {
        options.webHost = server.Address();
        WriteResource("settings/OnlineSettings.json", R"({"formId": "run-form"})");
    }

    /// The lines logged from now until `condition` holds, waiting for the server.
    std::vector<std::string> HearUntil(const std::function<bool(const std::vector<std::string>&)>& condition) {
        // Lines from earlier frames are kept, so the condition judges all that was heard since the
        // call and not just the latest frame. EXPECT is used for the wait because ASSERT cannot
        // stand in a function that returns a value; a wait that fails still returns what was
        // heard.
        std::vector<std::string> heard;
        EXPECT_TRUE(StepUntilServed([&] {
            for (const LogLine& line : driver().TakeLog()) heard.push_back(line.text);
            return condition(heard);
        })) << testing::PrintToString(heard);
        return heard;
    }
    /// Until a line begins so.
    std::vector<std::string> HearLine(const std::string& start) {
        return HearUntil([&](const std::vector<std::string>& heard) {
            // Matching the start lets a caller leave out a tail that varies, such as the reason
            // after "Cannot write ".
            return std::ranges::any_of(heard, [&](const std::string& line) { return line.starts_with(start); });
        });
    }

    WebServer server;
};

/// Whether the text is a number from 0 to 1, as a fresh "?var=" carries.
bool IsFraction(const std::string& text) {
    // std::stof throws on an empty text, so that case becomes -1 and fails the range check; the
    // length check alone would pass it, as 0 equals 0. The length check is there for trailing
    // characters: "0.5x" stops at 3 of 4 and is refused.
    std::size_t end = 0;
    const float value = text.empty() ? -1 : std::stof(text, &end);
    return end == text.size() && value >= 0 && value <= 1;
}

TEST_F(PlayTestReportsTest, TheLogWriterGetsTheScenesTextOnceAndEachPostHasItsOwnQuery) {
    server.Answer(kWriteLog, "written", 200, "text/plain");
    Start("PlayTestLog");
    // The writer logs the server's reply, so once this line is heard the scene's own post has
    // arrived and its parameters can be read.
    HearLine("written");
    EXPECT_EQ(server.Parameter(kWriteLog, "action"), std::vector<std::string>{"The log writer answers"});
    EXPECT_EQ(server.Parameter(kWriteLog, "file"), std::vector<std::string>{""}) << "this writer names no file";

    // Two posts in one frame still differ in their addresses.
    The<SendLog>()->SendPlayerAILog();
    The<SendLog>()->SendPlayerAILog();
    // The scene's own post and the two calls above make three. ASSERT, since comparing the queries
    // of fewer posts would prove nothing.
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kWriteLog) == 3; }));
    const std::vector<std::string> queries = server.Parameter(kWriteLog, "var");
    EXPECT_THAT(queries, Each(testing::Truly(IsFraction)));
    // A set drops duplicates, so its size stays at 3 only when no two queries are equal.
    EXPECT_EQ(std::set<std::string>(queries.begin(), queries.end()).size(), 3u) << testing::PrintToString(queries);
}

TEST_F(PlayTestReportsTest, WithoutAHostTheLogWriterReportsItsErrorAndNothingLeaves) {
    // Cleared before Start, which overrides the address from the constructor. The server itself
    // keeps running, so its count of zero below means something.
    options.webHost.clear();
    Start("PlayTestLog");
    const std::vector<std::string> heard = HearLine("There was an error saving data: ");
    EXPECT_THAT(heard, Contains(testing::StartsWith("URL: /Fenwold/PlayerAI/WriteLog.php?var=")));
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
    EXPECT_EQ(server.Requests(kWriteLog), 0);
}

/// The form's body as the service expects it: every question, in its order, with these answers and "no data" else.
std::string FormBody(const std::map<std::string, std::string>& answers) {
    // The order matters: the result is compared with the sent body as one string, so a question
    // moved or left out makes the test fail.
    static const std::vector<std::string> kQuestions{
        "entry.643253983",  "entry.1536995864", "entry.728566669",  "entry.1891192937", "entry.273792491",
        "entry.940789225",  "entry.1285771376", "entry.1112704049", "entry.751195323",  "entry.1485494873",
        "entry.1709031375", "entry.464646996",  "entry.1428747630", "entry.48208257",   "entry.149706360",
        "entry.1962661042", "entry.260279047",  "entry.1016256643", "entry.611810427",  "entry.2089447108",
        "entry.1097706292", "entry.1118889163", "entry.1043418432", "entry.1856912743"};
    std::string body;
    for (const std::string& question : kQuestions) {
        const auto answer = answers.find(question);
        // The questions are joined with "&", with none before the first:
        // "entry.643253983=no%20data&entry.1536995864=no%20data" and so on. Answers go in as
        // given, so they must already be percent-encoded. An answer to a question outside the list
        // is ignored.
        body += (body.empty() ? "" : "&") + question + "=" + (answer == answers.end() ? "no%20data" : answer->second);
    }
    return body;
}

// The first press sends and disarms the sender until two seconds of game time have passed, so the
// second press is swallowed. The rest of the test shows that the wait follows the scaled clock and
// that the form can then go again.
TEST_F(PlayTestReportsTest, TheKeySendsTheFormOnceInTwoSecondsAndAgainAfterTheRearm) {
    server.Answer(kFormPath, "<html>thanks</html>", 200, "text/html");
    Start("PlayTestForm");
    Press("U");
    Press("U");
    HearLine("<color=green>Data sent to google</color>");
    EXPECT_EQ(server.Requests(kFormPath), 1);
    EXPECT_EQ(server.LastBody(kFormPath),
              FormBody({{"entry.1891192937", "Level1"}, {"entry.1709031375", "212"}, {"entry.464646996", "0.41"}}));

    // Paused, the re-arm clock stands still.
    Time::SetScale(0);
    // Three seconds would be more than enough to re-arm at normal speed, so a clock that ignored
    // the time scale would let the next press send.
    StepSeconds(3);
    Press("U");
    // Gives a form sent by mistake time to reach the server before the count is read.
    StepSeconds(0.5f);
    EXPECT_EQ(server.Requests(kFormPath), 1);
    // False means still disarmed, which shows that the press was refused and is not merely late.
    EXPECT_FALSE(The<SendToGoogle>()->onlyOnce);

    Time::SetScale(1);
    // Just over the two seconds. The clock starts from where it stood, as nothing was added during
    // the pause.
    StepSeconds(2.1f);
    const std::string first = server.LastBody(kFormPath);
    Press("U");
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kFormPath) == 2; }));
    EXPECT_EQ(server.LastBody(kFormPath), first);
}

TEST_F(PlayTestReportsTest, HandedStatisticsWaitForTheRearmAndGoWithTheBuildsNames) {
    server.Answer(kFormPath, "<html>thanks</html>", 200, "text/html");
    Start("PlayTestForm");
    Press("U");
    const Ref<SendToGoogle> form = SendToGoogle::Instance;
    ASSERT_TRUE(form);
    std::vector<std::string> values;
    // Each value is a different text, "v1" to "v21", so two answers that changed places would show
    // up below.
    for (int i = 1; i <= 21; ++i) values.push_back(fmt::format("v{}", i));
    form->SetData(values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8],
                  values[9], values[10], values[11], values[12], values[13], values[14], values[15], values[16],
                  values[17], values[18], values[19], values[20]);
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kFormPath) == 1; }));
    // The re-arm by itself sends nothing: the count is still 1 afterwards, and it takes the next
    // press to carry the handed values.
    StepSeconds(2.1f);
    EXPECT_EQ(server.Requests(kFormPath), 1) << "handed while disarmed, they wait";

    Press("U");
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kFormPath) == 2; }));
    const std::vector<std::string> level = server.Parameter(kFormPath, "entry.1891192937");
    const std::vector<std::string> realAccuracy = server.Parameter(kFormPath, "entry.1856912743");
    // Parameter lists one value for each request in order of arrival: first the form from the key
    // alone, then the one with the handed values.
    EXPECT_EQ(level, (std::vector<std::string>{"Level1", "v1"}));
    EXPECT_EQ(realAccuracy, (std::vector<std::string>{"no data", "v21"}));
    // With the key alone this question goes out as "no data"; together with handed statistics it
    // carries a name of the build.
    EXPECT_EQ(server.Parameter(kFormPath, "entry.643253983").back(), "org.tessera.game");
}

TEST_F(PlayTestReportsTest, TheFormIsCalledSentOnlyOnceAGoodReplyHasCome) {
    // The request arrives and is counted, but no reply comes, which parts "sending" from "sent".
    server.Hang(kFormPath);
    Start("PlayTestForm");
    Press("U");
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kFormPath) == 1; }));
    // Leaves a success line that came too early time to be logged before the log is taken.
    StepSeconds(1);
    std::vector<std::string> heard;
    for (const LogLine& line : driver().TakeLog()) heard.push_back(line.text);
    EXPECT_THAT(heard, Contains("<color=blue>Sending data to google</color>"));
    EXPECT_THAT(heard, Not(Contains("<color=green>Data sent to google</color>")));

    server.Answer(kFormPath, "no such form", 404, "text/plain");
    // The re-arm does not wait for a reply: the first form is still unanswered here, and the next
    // press sends all the same.
    StepSeconds(2.1f);
    Press("U");
    heard = HearLine("<color=red>Data not sent to google: ");
    EXPECT_THAT(heard, Not(Contains("<color=green>Data sent to google</color>")));
}

TEST_F(PlayTestReportsTest, WithoutAFormIdTheFormIsNotSentEvenWithAHost) {
    // Replaces the settings from the fixture's constructor, and so has to come before Start.
    WriteResource("settings/OnlineSettings.json", R"({"formId": ""})");
    Start("PlayTestForm");
    Press("U");
    HearLine("<color=red>Data not sent to google: there is no address to ask");
    StepSeconds(0.5f);
    EXPECT_EQ(server.Requests("/forms/d/e//formResponse"), 0);
}

/// The first level with its player's bot, switched on as a play-test run switches it.
class PlayTesterReportsTest : public PlayTestReportsTest {
protected:
    // Loads the level first, so options and server answers must be set before the call. The flag
    // is written straight to the component, and the one step lets the bot act on it before the
    // test looks.
    Ref<AIPlayer> StartBot(bool on) {
        Start("Level1");
        const Ref<AIPlayer> bot = The<AIPlayer>();
        bot->isActive = on;
        Step();
        return bot;
    }

    /// The file that the last upload carried, and its name.
    std::pair<std::string, std::string> UploadedFile() {
        // The server keeps an upload as "file|name|contents" with one closing character, and the
        // file has to be the last part. For "file|a.png|XY|" the name ends at 10, giving "a.png",
        // and the contents are 14 - 10 - 2 = 2 characters, "XY". Only the first bar after the name
        // splits, so bars among the picture's bytes do no harm. Without a file both texts are
        // empty.
        const std::string body = server.LastBody(kScreenshot);
        const std::size_t start = body.find("file|");
        if (start == std::string::npos) return {};
        const std::size_t nameEnd = body.find('|', start + 5);
        const std::string name = body.substr(start + 5, nameEnd - start - 5);
        return {name, body.substr(nameEnd + 1, body.size() - nameEnd - 2)};
    }

    // Put together here from its parts and not read from the bot, so that the bot's own file names
    // are checked against it.
    static std::string RunName() {
        return Application::Identifier() + "_" + Application::Version() + "_" + ReadLoadBVC::BVC();
    }
};

/// The size of the picture that the bytes decode to; nothing when they are no 24-bit RGB PNG.
std::optional<Int2> DecodedSize(const std::string& png) {
    // The signature is checked first because stb_image also decodes other formats, which would
    // pass as a picture here.
    if (!png.starts_with("\x89PNG\r\n\x1a\n")) return {};
    Int2 size;
    int channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                             &size.x, &size.y, &channels, 3);
    if (!decoded) return {};
    stbi_image_free(decoded);
    // The decoder reports the channels of the file itself, even though three were asked for, so a
    // picture with alpha decodes but is refused here. The pixels are already freed, whichever way
    // the function returns.
    if (channels != 3) return {};
    return size;
}

TEST_F(PlayTesterReportsTest, TheRunningBotPostsItsLogUnderItsNameAndBatchesBetweenSends) {
    server.Answer(kWriteLog, "added", 200, "text/plain");
    server.Answer(kInitLog, "made", 200, "text/plain");
    const Ref<AIPlayer> bot = StartBot(true);
    // Its take-over makes the log on the host, named after the run.
    HearLine("HTML structure: made");
    const std::string logName = "PlayerAIData_" + RunName() + ".html";
    EXPECT_EQ(server.Parameter(kInitLog, "file"), std::vector<std::string>{logName});
    EXPECT_TRUE(bot->initialData.starts_with("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'"));
    EXPECT_TRUE(bot->initialData.ends_with("<title>Player AI Log</title></head><body></body></html>"));
    EXPECT_EQ(server.Parameter(kInitLog, "action"), std::vector<std::string>{bot->initialData});
    EXPECT_EQ(bot->screenShot, server.Address() + "/Fenwold/PlayerAI/upload/Screenshot_" + RunName() + ".png");

    // This key's text goes out at once, past the batch, and becomes the first request to the log
    // writer; the counts below start from it.
    Press("L");
    HearLine("PlayerAI data added: added");
    EXPECT_EQ(server.Parameter(kWriteLog, "action"), std::vector<std::string>{"This is a text<br>"});
    EXPECT_EQ(server.Parameter(kWriteLog, "file"), std::vector<std::string>{logName});

    // Between two ticks of the send clock the texts wait; the first after a tick takes them all.
    bot->sendTimer = 0;
    // Clock and flag are reset together, so that the time until the next tick is known: none
    // within 1 second, one by 1 + 4.5 = 5.5 seconds.
    bot->isSendTime = false;
    bot->RecordAILog("first. ", false);
    bot->RecordAILog("second. ", false);
    StepSeconds(1);
    EXPECT_EQ(server.Requests(kWriteLog), 1);
    StepSeconds(4.5f);
    // The tick only allows a send; it is this next text that sets it off and takes the two waiting
    // ones along.
    bot->RecordAILog("third.", false);
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kWriteLog) == 2; }));
    EXPECT_EQ(server.Parameter(kWriteLog, "action").back(), "Playing Level1. first. second. third.<br>")
        << "the take-over's note waits for the first batch";
    EXPECT_EQ(server.Parameter(kWriteLog, "file").back(), logName);
    const std::vector<std::string> queries = server.Parameter(kWriteLog, "var");
    EXPECT_THAT(queries, Each(testing::Truly(IsFraction)));
    EXPECT_NE(queries.front(), queries.back());
}

TEST_F(PlayTesterReportsTest, TheKeyUploadsTheViewAsAPngAndKeepsACopyInTheDataFolder) {
    server.Answer(kScreenshot, "stored", 200, "text/plain");
    StartBot(true);
    // In the level this key belongs to the bot's screenshot, while in the form scene it sends the
    // form.
    Press("U");
    HearLine("Uploading screenshot: Done!! stored");
    const auto [name, png] = UploadedFile();
    EXPECT_EQ(name, "Screenshot_" + RunName() + ".png");
    // An upload that does not decode gives an empty optional, which equals no size, so this also
    // fails on a broken picture.
    EXPECT_EQ(DecodedSize(png), Screen::Size());
    EXPECT_THAT(server.LastBody(kScreenshot), testing::HasSubstr("action||Upload Image"));
    Step();
    EXPECT_EQ(DataFiles::Read("PlayerAI/Screenshot.png"), png);

    // A copy that cannot be kept is said so, and the upload has gone all the same.
    std::filesystem::remove_all(Paths::DataFile("PlayerAI"));
    // Puts a plain file where the folder should be, so a copy below it cannot be written. The
    // folder has to be removed first, or this write would fail itself.
    ASSERT_TRUE(DataFiles::Write("PlayerAI", "in the way"));
    Press("U");
    HearLine("Cannot write ");
    EXPECT_EQ(server.Requests(kScreenshot), 2);
}

TEST_F(PlayTesterReportsTest, TheMapOfRefillsAndDeathsIsTakenFromAboveAndUploadedUnderItsOwnName) {
    server.Answer(kScreenshot, "stored", 200, "text/plain");
    // Switched off, the bot does not run its own reports, and createMap still works when called
    // directly.
    const Ref<AIPlayer> bot = StartBot(false);
    const Vec3 at = bot->transform().position();
    // One refill and one death at different places, so that colours, order and the camera's centre
    // can be told apart.
    bot->createMap({at + Vec3(10, 0, 0)}, {at + Vec3(-10, 0, 20)});
    HearLine("Uploading screenshot: Done!! stored");

    const Ref<Object> points = ObjectNamed("mapPoints");
    ASSERT_TRUE(points);
    ASSERT_EQ(points->children().size(), 2u);
    EXPECT_EQ(points->children().front()->Get<PictureRenderer>()->color, kBlue) << "a refill";
    EXPECT_EQ(points->children().back()->Get<PictureRenderer>()->color, kRed) << "a death";
    // Refills come before deaths among the children. A marker hangs 100 above its place: the death
    // at (-10, 0, 20) from the bot is drawn at (-10, 100, 20).
    EXPECT_THAT(points->children().back()->transform().position(), IsNear(at + Vec3(-10, 100, 20), 0.001f));
    const Ref<Camera> camera = ObjectNamed("mapCamera")->Get<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->orthographic);
    // Midway between the two places and 5 above the markers: x is (10 - 10) / 2 = 0, z is (0 + 20)
    // / 2 = 10, y is 100 + 5.
    EXPECT_THAT(camera->transform().position(), IsNear(at + Vec3(0, 105, 10), 0.001f));
    const std::string localName = "MapScreenshot_" + RunName() + ".png";
    const auto [name, png] = UploadedFile();
    EXPECT_EQ(name, localName);
    EXPECT_EQ(DecodedSize(png), Screen::Size());
    Step();
    EXPECT_EQ(DataFiles::Read("PlayerAI/" + localName), png);
    EXPECT_TRUE(Atmosphere::Active()->fog.enabled) << "the fog is lifted only for the picture";
}

TEST_F(PlayTesterReportsTest, SwitchedOffTheKeysSendNothing) {
    StartBot(false);
    Press("L");
    Press("U");
    // Longer than the 5.5 seconds within which the running bot's send clock ticks, so a batch that
    // was waiting would have had its chance.
    StepSeconds(6);
    EXPECT_EQ(server.Requests(kWriteLog), 0);
    EXPECT_EQ(server.Requests(kScreenshot), 0);
    EXPECT_FALSE(DataFiles::Exists("PlayerAI/Screenshot.png"));

    options.webHost.clear();
    // The options changed while the game was running, so it is started again with no host.
    Restart();
    StartBot(false);
    Press("L");
    Press("U");
    StepSeconds(1);
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
}

}  // namespace
}  // namespace tessera
