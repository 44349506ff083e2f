/*
 * Takes a developer message from its JSON to the panel on screen, and a country from a lookup
 * reply to the store. The manager weighs the message's validity, country and mode count, fills the
 * panel with its texts, and shows it once the count suffices and no pop-up is in the way. Manager
 * and panel meet the tests through shared state: the stored ModesFinished and CountryCode, the
 * log, and the outbox of events and links. Showing a message spends the count, so tests that
 * repeat a case must first set it again.
 */
#include "engine/host/application.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/services/messages/dev_message_manager.h"
#include "game/services/messages/dev_message_panel.h"
#include "game/services/messages/location_manager.h"
#include "game/ui/shell/back_button.h"
#include "tests/support/event_names.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The UI root with nothing in it but the panel, and a manager that no fetch has reached.
class DevMessageTest : public SceneTest {
protected:
    // The panel begins hidden; several tests expect Shown() to be false without having hidden it
    // themselves.
    DevMessageTest() {
        Build(R"([{"name": "Locator", "components": {"Locator": {}}},
            {"name": "UI", "components": {"UIManager": {"devMessagePanelScript": "#Developer message"}},
             "children": [{"extends": "shell/dev_message"}]}])");
        panel = Find::ByType<DevMessagePanel>(Search::All);
        manager = Object::Create("Message")->Add<DevMessageManager>();
        // Drops whatever building the scene has sent, so that the tests count only events of their
        // own.
        Application::TakeOutbox();
    }

    bool Shown() const { return panel->object().activeInScene(); }

    Ref<DevMessagePanel> panel;
    Ref<DevMessageManager> manager;
};

TEST_F(DevMessageTest, MembersMayBeStringsButMustReadAsTheirKind) {
    // Both members are pasted in as raw JSON, so true is a boolean and "2" in quotes is text. Text
    // for validMessage may have outer spaces and any case, as " TRUE " does, but the number 1 is
    // no truth value. Modes must be a whole number that fits an int: 2.5 is not rounded, " 2" is
    // not trimmed, and 3000000000 exceeds 2147483647. Zero and -4 are valid and already reached by
    // a count of 2.
    struct Case {
        const char* validMessage;
        const char* modes;
        bool shown;
    };
    for (const Case& each : {
             Case{"true", "2", true},
             Case{R"(" TRUE ")", R"("2")", true},
             Case{R"("False")", "0", false},
             Case{R"("yes")", "0", false},
             Case{"1", "0", false},
             Case{"true", "0", true},
             Case{"true", "-4", true},
             Case{"true", "2.5", false},
             Case{"true", R"("many")", false},
             Case{"true", R"(" 2")", false},
             Case{"true", "3000000000", false},
             Case{"true", "null", false},
             Case{"true", "[2]", false},
         }) {
        SCOPED_TRACE(fmt::format("validMessage {}, modes {}", each.validMessage, each.modes));
        // A shown message leaves the count at 0 and the panel active, so both are put back before
        // the next case.
        Store::SetInt("ModesFinished", 2);
        panel->object().SetActive(false);
        manager->ParseJSON(fmt::format(
            R"({{"validMessage": {}, "messageForCountries": "", "title": "T", "content": "C", "buttonText": "B",
                "buttonWarning": "W", "modes": {}, "link": "https://studio.example/"}})",
            each.validMessage, each.modes));
        EXPECT_EQ(Shown(), each.shown);
        EXPECT_EQ(Store::GetInt("ModesFinished"), each.shown ? 0 : 2);
        // Reading the names also empties them; otherwise the second shown case would find two
        // events.
        EXPECT_EQ(SentEventNames(),
                  each.shown ? std::vector<std::string>{"DevMessage_Shown"} : std::vector<std::string>{});
    }
}

TEST_F(DevMessageTest, AMessageThatLacksAMemberShowsNothing) {
    // Five finished modes exceed the one the message asks for, so the absent member is all that
    // can keep it hidden.
    Store::SetInt("ModesFinished", 5);
    for (const char* member :
         {"validMessage", "messageForCountries", "title", "content", "buttonText", "buttonWarning", "modes", "link"}) {
        SCOPED_TRACE(member);
        Value message = Value::FromJson(R"({"validMessage": true, "messageForCountries": "", "title": "T",
            "content": "C", "buttonText": "B", "buttonWarning": "W", "modes": 1, "link": "https://studio.example/"})");
        // The complete message is parsed afresh on each pass, so exactly one member is absent at a
        // time.
        Value::Members members = message.AsRecord();
        std::erase_if(members, [&](const auto& pair) { return pair.first == member; });
        manager->ParseJSON(Value(members).ToJson());
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Store::GetInt("ModesFinished"), 5);
    }
    // The title was present in all passes but its own, yet none reached the panel: the members are
    // checked before any text is filled in.
    EXPECT_EQ(panel->titleTxt->text, "");
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

TEST_F(DevMessageTest, ARefusedMessageNeverReadsItsTexts) {
    Store::SetString("CountryCode", "BR");
    // The first message names the right country and fails on validMessage alone; the second is
    // valid and fails on PT against the stored BR. Both also lack other members, such as content.
    manager->ParseJSON(R"({"validMessage": false, "messageForCountries": "BR", "title": "Hello", "modes": 0})");
    manager->ParseJSON(R"({"validMessage": true, "messageForCountries": "PT", "title": "Hello", "modes": 0})");
    EXPECT_EQ(manager->title, "");
    EXPECT_FALSE(Shown());
    const std::vector<std::string> lines = TakeLog(LogLevel::Info);
    // One line for each refusal.
    EXPECT_EQ(std::ranges::count(lines, "We cannot proceed :("), 2);
}

TEST_F(DevMessageTest, CountriesAreCutAtEveryCommaAndMatchedLetterForLetter) {
    EXPECT_THAT(DevMessageManager::SplitData("BR, PT,,us"), ElementsAre("BR", " PT", "", "us"));
    // Empty text gives one empty entry, not an empty list. The country check below relies on this
    // for messages meant for everyone without a stored country.
    EXPECT_THAT(DevMessageManager::SplitData(""), ElementsAre(""));

    struct Case {
        std::optional<std::string> stored;
        std::string countries;
        bool valid;
    };
    // The stored code must equal an entry exactly, so "PT, BR" holds " BR" and does not match BR.
    // With no code stored the player counts as "", which matches the single entry of "" but not
    // BR. "BR," is cut into BR and "", so a stored empty code matches its second entry.
    for (const Case& each : {Case{"BR", "PT,BR", true}, Case{"PT", "PT,BR", true}, Case{"BR", "PT, BR", false},
                             Case{"BR", "br", false}, Case{"BR ", "BR", false}, Case{std::nullopt, "", true},
                             Case{std::nullopt, "BR", false}, Case{"", "BR,", true}}) {
        SCOPED_TRACE(each.stored.value_or("(none)") + " in \"" + each.countries + "\"");
        each.stored ? Store::SetString("CountryCode", *each.stored) : Store::Delete("CountryCode");
        manager->validCountries = DevMessageManager::SplitData(each.countries);
        EXPECT_EQ(manager->IsCountryValid(), each.valid);
    }
}

TEST_F(DevMessageTest, TooFewModesFillThePanelButLeaveItHiddenAndTheCountAsItWas) {
    // Two finished modes fall one short of the three asked for. The panel is filled all the same,
    // and the count is not spent.
    Store::SetInt("ModesFinished", 2);
    manager->ParseJSON(R"({"validMessage": true, "messageForCountries": "", "title": "<b>Spring</b>",
        "content": "Three new weapons.", "buttonText": "Open", "buttonWarning": "Leaves the game", "modes": 3,
        "link": "https://studio.example/news"})");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Store::GetInt("ModesFinished"), 2);
    EXPECT_EQ(panel->titleTxt->text, "<b>Spring</b>");
    EXPECT_FALSE(panel->titleTxt->markup) << "a server's text is shown as it came";
    EXPECT_EQ(panel->contentTxt->text, "Three new weapons.");
    EXPECT_EQ(panel->buttonText->text, "Open");
    EXPECT_EQ(panel->warningText->text, "Leaves the game");
    EXPECT_EQ(panel->url, "https://studio.example/news");
    EXPECT_THAT(SentEventNames(), IsEmpty());

    // Three reaches the limit exactly, which is enough. ShowMessage works from what the earlier
    // parse kept, so the JSON is not needed again, and the count drops from 3 to 0.
    Store::SetInt("ModesFinished", 3);
    manager->ShowMessage();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Store::GetInt("ModesFinished"), 0);
}

TEST_F(DevMessageTest, AMessageWaitingBehindAPopUpCountsOnlyOnceItShows) {
    const std::string message = R"({"validMessage": true, "messageForCountries": "", "title": "T", "content": "C",
        "buttonText": "B", "buttonWarning": "W", "modes": 1, "link": "https://studio.example/"})";
    // Leaving comes first because that pass keeps the panel hidden. The other pass ends with it
    // shown, and nothing here hides it again.
    for (const bool leave : {true, false}) {
        SCOPED_TRACE(leave ? "the player leaves first" : "the pop-up closes");
        // Four is more than the one mode asked for, so only the pop-up holds the message back.
        Store::SetInt("ModesFinished", 4);
        // A manager of its own for each pass, since the first pass destroys it.
        const Ref<DevMessageManager> waiting = Object::Create("Message")->Add<DevMessageManager>();
        BackButton::AddPopUpFunctionality([] {});
        waiting->ParseJSON(message);
        Step(2);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Store::GetInt("ModesFinished"), 4);
        EXPECT_THAT(SentEventNames(), IsEmpty());

        // Gone before the pop-up closes, so the closing must not bring up its message or spend the
        // count, which stays 4.
        if (leave) DestroyNow(waiting->object());
        BackButton::CloseCurrentPopUp();
        Step(2);
        EXPECT_EQ(Shown(), !leave);
        EXPECT_EQ(Store::GetInt("ModesFinished"), leave ? 4 : 0);
        EXPECT_EQ(SentEventNames(), leave ? std::vector<std::string>{} : std::vector<std::string>{"DevMessage_Shown"});
    }
}

TEST_F(DevMessageTest, TheLinkOpensOnlyWebAddresses) {
    // Only the first is a web address. The others are a mail link, a local file, a script, a host
    // with no scheme, and nothing.
    for (const std::string link : {"https://studio.example/news?id=4", "mailto:players@studio.example",
                                   "file:///etc/passwd", "javascript:alert(1)", "studio.example", ""}) {
        panel->FillData("T", "C", "B", "W", link);
        panel->GoToURL();
    }
    // Taken once and kept, because links and events come out of the same outbox.
    const Outbox outbox = Application::TakeOutbox();
    EXPECT_THAT(outbox.links, ElementsAre("https://studio.example/news?id=4"));
    EXPECT_EQ(outbox.events.size(), 6u) << "each press is counted";
    EXPECT_EQ(outbox.events[0].name, "DevMessage_ClickedLink");
    // Six presses less the one that opened leave five refusals, with one warning for each.
    EXPECT_EQ(TakeLog(LogLevel::Warning).size(), 5u);
}

TEST_F(DevMessageTest, AnyStoredCountryEvenAnEmptyOneStopsTheLookup) {
    // What matters is whether the key exists, not what it holds: an empty country stops the lookup
    // just as BR does.
    for (const std::optional<std::string>& stored :
         {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("BR")}) {
        SCOPED_TRACE(stored.value_or("(none)"));
        stored ? Store::SetString("CountryCode", *stored) : Store::Delete("CountryCode");
        const Ref<LocationManager> location = Object::Create("Location")->Add<LocationManager>();
        // The lookup address is filled in by the first frame, so it can be judged only after this
        // step.
        Step();
        EXPECT_EQ(location->lookupUrl.empty(), stored.has_value());
        DestroyNow(location->object());
    }
}

TEST_F(DevMessageTest, OnlyAnObjectWithATextCountryIsStored) {
    const Ref<LocationManager> location = Object::Create("Location")->Add<LocationManager>();
    // The country must be text inside a location object. The number 76 is not turned into text, a
    // country at the top level is not searched for, and a reply that is not JSON is ignored.
    for (const char* reply : {R"({"location": {"country": 76}})", R"({"location": "BR"})", R"({"country": "BR"})",
                              R"(["BR"])", "<html>BR</html>", R"({"location": {"city": "Recife"}})"}) {
        location->ParseJson(reply);
        EXPECT_FALSE(Store::Has("CountryCode")) << reply;
    }
    // Members beside the country, such as ip and city, do no harm.
    location->ParseJson(R"({"ip": "203.0.113.9", "location": {"country": "BR", "city": "Recife"}})");
    EXPECT_EQ(Store::GetString("CountryCode"), "BR");
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("LOCATION BR"));
}

}  // namespace
}  // namespace tessera
