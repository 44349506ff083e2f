/*
 * Loads the menu against a local server and checks when the studio's message appears. The menu
 * asks for the player's country unless the store already holds it, and for the message at each
 * load. The message then shows if it is valid, names that country and enough modes are finished.
 * Showing it sets the finished modes back to zero and reports an event. The tests follow the
 * downloads through log lines, so each one states the lines it expects before it looks at the
 * panel.
 */
#include "engine/host/application.h"
#include "engine/storage/store.h"
#include "engine/widgets/shown_widgets.h"
#include "game/services/messages/dev_message_panel.h"
#include "game/ui/shell/back_button.h"
#include "tests/driver/game_test.h"
#include "tests/support/event_names.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

// Both downloads log this same line when they fail, so a load where neither succeeds is expected
// to log it twice.
constexpr std::string_view kNoReply = "NO INTERNET, NO MESSAGE, OR JUST A PROBLEM";

/// The menu with the lookup and the studio's server on the loopback address.
class DevMessagePlayTest : public GameTest {
protected:
    // Members are constructed before this body runs, so the server already has an address. Set
    // here, it is in place before a test starts the game.
    DevMessagePlayTest() { options.webHost = server.Address(); }

    static std::string LookupPath() { return "/api/cascade/" + Application::Identifier(); }
    static std::string MessagePath() { return "/MessageSystem/" + Application::Identifier() + "/dev-message.json"; }
    static std::string Message(std::string_view countries, int modes, bool valid = true) {
        // The countries are one string parted by commas. `valid` and `modes` go in without quotes,
        // so they arrive as a JSON boolean and a number.
        return fmt::format(R"({{"validMessage": {}, "messageForCountries": "{}", "title": "SPRING UPDATE",
            "content": "The harbour has a new way in.", "buttonText": "Read more", "buttonWarning": "Opens your browser",
            "modes": {}, "link": "https://studio.example/news"}})",
                           valid, countries, modes);
    }

    /// Loads the menu and plays until both downloads have been dealt with: each logs its reply or that none came.
    void LoadMenuAndHear(const std::vector<std::string>& replies) {
        Start("Menu");
        std::vector<std::string> heard;
        ASSERT_TRUE(StepUntilServed([&] {
            // Lines are gathered over the steps, as the two replies may land in different ones.
            for (const LogLine& line : driver().TakeLog()) heard.push_back(line.text);
            return std::ranges::all_of(replies, [&](const std::string& reply) {
                // Compares how often a line occurs, not just whether it does: with kNoReply
                // expected twice, the first failure alone does not end the wait.
                return std::ranges::count(heard, reply) >= std::ranges::count(replies, reply);
            });
        })) << testing::PrintToString(heard);
        // Gives the game one more step to act on the replies after it has logged them.
        Step();
    }
    // The object stays in the menu's scene while hidden, so what counts is whether it is active.
    bool PanelShown() { return ObjectNamed("Developer message")->activeInScene(); }
    void AnswerBoth(const std::string& lookup, const std::string& message,
                    const std::string& contentType = "application/json") {
        server.Answer(LookupPath(), lookup, 200, contentType);
        server.Answer(MessagePath(), message, 200, contentType);
    }

    WebServer server;
};

TEST_F(DevMessagePlayTest, TheCountryIsLookedUpOnceOverMenuLoadsAndRestarts) {
    const std::string reply = R"({"location": {"country": "BR", "city": "Recife"}})";
    server.Answer(LookupPath(), reply);
    LoadMenuAndHear({reply, "LOCATION BR"});
    EXPECT_EQ(Store::GetString("CountryCode"), "BR");

    // With the country in the store only the message is asked for, so one failure is all there is
    // to wait for.
    LoadMenuAndHear({std::string(kNoReply)});
    Restart();
    LoadMenuAndHear({std::string(kNoReply)});
    EXPECT_EQ(server.Requests(LookupPath()), 1);
    EXPECT_EQ(server.Requests(MessagePath()), 3) << "the message is asked for at every menu load";
    EXPECT_EQ(Store::GetString("CountryCode"), "BR");
}

TEST_F(DevMessagePlayTest, TheMessageShowsOnlyInItsCountriesOnceEnoughModesAreFinished) {
    struct Case {
        const char* what;
        std::string message;
        bool shown;
    };
    driver();
    // A known country spares the lookup, and each load below waits for the message's reply alone.
    Store::SetString("CountryCode", "BR");
    // Countries are compared exactly between the commas: "PT, BR" holds " BR" and "br" differs in
    // case, so neither matches BR. The modes needed are an inclusive limit: with 2 finished, 3 is
    // too many and 2 is enough. The case that shows stands last because the clicks after the loop
    // use its open panel.
    for (const Case& each : {
             Case{"another country", Message("PT,US", 2), false},
             Case{"a blank after the comma", Message("PT, BR", 2), false},
             Case{"another letter case", Message("br", 2), false},
             Case{"too few modes", Message("BR", 3), false},
             Case{"not valid", Message("BR", 2, false), false},
             Case{"its country, and enough modes", Message("PT,BR", 2), true},
         }) {
        SCOPED_TRACE(each.what);
        Store::SetInt("ModesFinished", 2);
        server.Answer(MessagePath(), each.message);
        LoadMenuAndHear({each.message});
        EXPECT_EQ(PanelShown(), each.shown);
        EXPECT_EQ(Shows("SPRING UPDATE"), each.shown);
        // Only a message that was shown uses up the finished modes. The others must leave the 2
        // set above.
        EXPECT_EQ(Store::GetInt("ModesFinished"), each.shown ? 0 : 2);
        EXPECT_EQ(std::ranges::count(SentEventNames(), "DevMessage_Shown"), each.shown ? 1 : 0);
    }
    EXPECT_TRUE(Shows("The harbour has a new way in."));
    EXPECT_TRUE(Shows("Opens your browser"));
    EXPECT_EQ(server.Requests(LookupPath()), 0) << "the country is known";

    Click("Read more");
    const Outbox outbox = Application::TakeOutbox();
    EXPECT_THAT(outbox.links, testing::ElementsAre("https://studio.example/news"));
    // The loop has already taken the earlier events, so the press on the link is the only one
    // left.
    ASSERT_EQ(outbox.events.size(), 1u);
    EXPECT_EQ(outbox.events[0].name, "DevMessage_ClickedLink");

    Press("Escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Reaches("Play")) << "the back key closed only the message";
}

TEST_F(DevMessagePlayTest, OnANewDayTheMessageWaitsForTheRewardToCloseAndTheBackKeyThenClosesIt) {
    // Set before the game starts, so that the menu opens with the daily reward on top.
    dailyRewardTaken = false;
    driver();
    Store::SetString("CountryCode", "BR");
    Store::SetInt("ModesFinished", 2);
    const std::string message = Message("BR", 2);
    server.Answer(MessagePath(), message);
    LoadMenuAndHear({message});
    ASSERT_TRUE(Shows("DAILY REWARD"));
    EXPECT_FALSE(PanelShown()) << "not over another pop-up";
    // Were the modes used up while the message still waits, a player who quits now would lose both
    // the count and the message.
    EXPECT_EQ(Store::GetInt("ModesFinished"), 2) << "not counted before it shows";
    EXPECT_THAT(SentEventNames(), testing::Not(testing::Contains("DevMessage_Shown")));

    // The reward goes away by itself, without a click, and the message follows in the next step.
    ASSERT_TRUE(StepUntil([&] { return !Shows("DAILY REWARD"); }, 6));
    Step();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Store::GetInt("ModesFinished"), 0);
    EXPECT_EQ(std::ranges::count(SentEventNames(), "DevMessage_Shown"), 1);
    Press("Escape");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(BackButton::StackSize(), 0);
    EXPECT_TRUE(Reaches("Play")) << "the back key closed only the message";
}

TEST_F(DevMessagePlayTest, AFailedOrMalformedReplyShowsNothingAndStoresNothing) {
    const std::string noReply(kNoReply);
    const std::string html = "<html><body>Under maintenance</body></html>";
    // Well-formed JSON, 200 arrays deep, with no field to read in it. It must pass as a reply and
    // still yield neither a country nor a message.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    const std::string country = R"({"location": {"country": "BR"}})";
    const std::string wrongCountry = R"({"location": {"country": ["BR"]}})";
    struct Case {
        const char* what;
        std::function<void()> serve;
        std::vector<std::string> heard;
    };
    driver();
    // Plenty of finished modes, so a panel that stays shut is owed to the reply and not to the
    // count.
    Store::SetInt("ModesFinished", 9);
    for (const Case& each : {
             Case{"nothing published", [] {}, {noReply, noReply}},
             Case{"a server error, whatever its body",
                  [&] {
                      // The bodies are good on purpose: a game that ignored the status would store
                      // BR from the first. The second names no country and asks for no modes.
                      server.Answer(LookupPath(), country, 500);
                      server.Answer(MessagePath(), Message("", 0), 503);
                  },
                  {noReply, noReply}},
             Case{"a web page", [&] { AnswerBoth(html, html, "text/html"); }, {html, html}},
             Case{"a cut-off reply",
                  [&] {
                      server.CutOff(LookupPath(), country, 400);
                      server.CutOff(MessagePath(), Message("", 0), 4000);
                  },
                  {noReply, noReply}},
             Case{"the wrong types",
                  [&] {
                      // Each reply parses, but the country is a list and the modes are a word. The
                      // message gets as far as logging that it can proceed and still must not
                      // show.
                      AnswerBoth(wrongCountry, R"({"validMessage": true, "messageForCountries": "", "title": "T",
                          "content": "C", "buttonText": "B", "buttonWarning": "W", "modes": "many",
                          "link": "https://studio.example/"})");
                  },
                  {wrongCountry, "We can proceed"}},
             Case{"deep nesting", [&] { AnswerBoth(deep, deep); }, {deep, deep}},
         }) {
        SCOPED_TRACE(each.what);
        // Answers stay on the server from one case to the next until replaced, so the case with
        // nothing published has to be the first.
        each.serve();
        LoadMenuAndHear(each.heard);
        EXPECT_FALSE(PanelShown());
        // An absent country also keeps the later cases honest: the lookup is made again at each
        // load, which is why each case expects two log lines.
        EXPECT_FALSE(Store::Has("CountryCode"));
        EXPECT_EQ(Store::GetInt("ModesFinished"), 9);
    }
    EXPECT_THAT(SentEventNames(), testing::Not(testing::Contains("DevMessage_Shown")));
}

TEST_F(DevMessagePlayTest, AServerThatCannotBeReachedShowsNothingAndStoresNothing) {
    // Replaces the address the constructor set, before the game starts. Here no connection comes
    // about at all, unlike the failed replies above.
    options.webHost = RefusingAddress();
    LoadMenuAndHear({std::string(kNoReply), std::string(kNoReply)});
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Store::Has("CountryCode"));
    EXPECT_THAT(SentEventNames(), testing::Not(testing::Contains("DevMessage_Shown")));
}

TEST_F(DevMessagePlayTest, ALongMessageStaysInItsPanelFromFourByThreeToTwentyOneByNine) {
    options.language = DeviceLanguage::Russian;
    Start("Menu");
    const Ref<DevMessagePanel> panel = The<DevMessagePanel>();
    std::string content;
    for (int sentence = 0; sentence < 40; ++sentence)
        content += "Возьмите пистолет с глушителем: охрана там слышит всё. ";
    // Filled directly, without a download, so the layout is tested with texts longer than the
    // replies above carry.
    panel->FillData("ВЕСЕННЕЕ ОБНОВЛЕНИЕ: ГАВАНЬ СНОВА ОТКРЫТА С НОВЫМ ОРУЖИЕМ", content, "Подробнее",
                    "Откроет страницу студии в браузере", "https://studio.example/");
    panel->ShowMessage();
    // An empty inner rectangle fails, which also catches a part that is not shown. The right and
    // bottom edges have half a pixel of tolerance, so 720.5 passes in a height of 720, while the
    // left and top edges have none.
    const auto within = [](const Rect& inner, const Rect& outer) {
        return !inner.empty() && inner.x >= outer.x && inner.y >= outer.y &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    };
    // From 1024 by 768, which is 4:3, over 16:9 to 1680 by 720, which is 21:9. The panel stays
    // open throughout.
    for (const Int2& size : {Int2(1024, 768), Int2(1280, 720), Int2(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        driver().Resize(size);
        Step(60);
        const ShownWidgets shown;
        const auto pixels = [&](std::string_view name) {
            const ShownWidget* widget = shown.Find(panel->object().FindBelow(name));
            // A part that is not found becomes an empty rectangle, and `within` then reports it by
            // name.
            return widget ? widget->pixels() : Rect{};
        };
        const Rect frame = pixels("Panel");
        EXPECT_TRUE(within(frame, Rect{0, 0, float(size.x), float(size.y)}));
        const std::vector<std::string_view> parts = {"Title", "Details", "Warning", "Link", "Close"};
        for (const std::string_view part : parts) {
            EXPECT_TRUE(within(pixels(part), frame)) << part;
            for (const std::string_view other : parts) {
                // A part always meets itself, so that pair is let through. The others must not
                // share a pixel.
                EXPECT_TRUE(part == other || pixels(part).Intersection(pixels(other)).empty()) << part << ", " << other;
            }
        }
        // The text lies inside the details, so it is held against them and left out of the list of
        // parts that must stay apart.
        EXPECT_TRUE(within(pixels("Text"), pixels("Details"))) << "the content scrolls in its well";
    }
}

}  // namespace
}  // namespace tessera
