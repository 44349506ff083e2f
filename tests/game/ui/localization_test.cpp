/*
 * Checks how a language file's text is parsed, how a language is chosen and how texts that hold a
 * key follow the choice. The first test hands Parse a string directly. The others write two small
 * language files, build labels and a Languages holder from JSON, and read the labels back. The
 * current language is static state of XLocalization, so it reaches labels built before the choice
 * as well as after it.
 */
#include "game/ui/localization/x_localization.h"

#include "engine/host/application.h"
#include "engine/widgets/controls/drop_down.h"
#include "engine/widgets/text/text.h"
#include "game/ui/localization/languages.h"
#include "game/ui/localization/x_localize.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(LocalizationFormatTest, CutsEachLineAtItsFirstSeparatorAndKeepsTheRest) {
    std::vector<std::string> repeated;
    // The separator is an equals sign with a space on both sides, so "tight=ignored" yields no
    // entry. Only one space on each side belongs to it: the spare ones stay in the key " spaced "
    // and the value " as written". A backslash followed by n turns into a line break, while a real
    // carriage return stays in the value.
    const auto entries = XLocalization::Parse(
        "a = b = c\n"
        "same = b = b\n"
        "tight=ignored\n"
        "\n"
        "no separator\n"
        "two = first\\nsecond\n"
        "crlf = kept\r\n"
        "a = later\n"
        " spaced  =  as written",
        &repeated);
    EXPECT_THAT(entries, ElementsAre(Pair("a", "b = c"), Pair("same", "b = b"), Pair("two", "first\nsecond"),
                                     Pair("crlf", "kept\r"), Pair(" spaced ", " as written")));
    // The second "a" is reported here and its value "later" is dropped, so the first one wins.
    EXPECT_THAT(repeated, ElementsAre("a"));
}

/// Two small languages of its own, and a text that looks a key up.
class LocalizationTest : public SceneTest {
protected:
    LocalizationTest() {
        // Greeting stands here twice on purpose: the first test with a language expects "Hello"
        // and a warning about the repeated key.
        WriteResource("Localization/English (US).txt", "FilePath = hud/\nGreeting = Hello\nGreeting = Again\n");
        WriteResource("Localization/Russian (RUS).txt", "FilePath = hud/\nGreeting = Привет\n");
    }

    Ref<Text> Label(const std::string& key) {
        return Build(R"({"name": "Label", "components": {"Text": {}, "XLocalize": {"Key": ")" + key + R"("}}})")
            ->Get<Text>();
    }
    // The surroundings must be set before the build, because the automatic Languages object takes
    // the device's language as it is built. No step is needed before the result can be read.
    void Choose(DeviceLanguage device) {
        Application::Surroundings surroundings;
        surroundings.language = device;
        Application::SetSurroundings(surroundings);
        Build(R"({"name": "Languages", "components": {"Languages": {"isAuto": true}}})");
    }
};

TEST_F(LocalizationTest, BeforeAnyLanguageAKeyShowsItselfAndIsFilledOnceOneIsChosen) {
    const Ref<Text> label = Label("Greeting");
    EXPECT_EQ(label->text, "Greeting");
    EXPECT_EQ(XLocalization::language(), "Example");
    EXPECT_FALSE(XLocalization::Has("Greeting"));

    Choose(DeviceLanguage::English);
    // The label was built before the choice and is not touched in between, so the choice itself
    // has to refresh it.
    EXPECT_EQ(label->text, "Hello");
    EXPECT_TRUE(XLocalization::Has("Greeting"));
    EXPECT_FALSE(XLocalization::Has("Missing"));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains("[Localization] Identical keys (Greeting) found while loading localization"));
    EXPECT_EQ(Label("Missing")->text, "Missing");
}

TEST_F(LocalizationTest, TheDeviceLanguageChoosesAndALanguageWithoutWordsLeavesTheKeys) {
    Choose(DeviceLanguage::Russian);
    EXPECT_EQ(Label("Greeting")->text, "Привет");
    // Counted from zero in the order of the drop-down's options: English, Portuguese, Spanish,
    // Russian.
    EXPECT_EQ(Languages::instance->selectedIndex, 3);

    // A number that is no language leaves the language as it was.
    Languages::instance->SetLanguage(static_cast<AvailableLanguages>(7));
    EXPECT_EQ(XLocalization::language(), "Russian (RUS)");

    // No file was written for this name. The failed load also drops the Russian words, so a new
    // label falls back to its key.
    XLocalization::SetLanguage("Elvish");
    EXPECT_FALSE(XLocalization::localizationLoaded());
    EXPECT_EQ(Label("Greeting")->text, "Greeting");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                testing::Contains("[Localization] Localization not found: Localization/Elvish"));
}

TEST_F(LocalizationTest, ASecondHolderGoesButTheDropDownChangesEveryTextHiddenOnesToo) {
    Choose(DeviceLanguage::English);
    const Ref<Languages> first = Languages::instance;
    Choose(DeviceLanguage::Other);
    // A frame passes before the count, so that the second holder's removal has taken effect.
    Step();
    EXPECT_EQ(Languages::instance, first);
    EXPECT_EQ(Find::AllByType<Languages>().size(), 1u);

    const Ref<Text> shown = Label("Greeting");
    const Ref<Text> hidden = Label("Greeting");
    // Switched off before the language changes, so the new words must reach inactive objects too.
    hidden->object().SetActive(false);
    const Ref<Object> settings = Build(R"({"name": "Choice", "components": {
        "DropDown": {}, "LanguageDropDown": {}}})");
    Step();
    const Ref<DropDown> list = settings->Get<DropDown>();
    EXPECT_THAT(list->options, ElementsAre("ENGLISH", "PORTUGUESE", "SPANISH", "RUSSIAN"));

    list->SetValue(3);
    // Called by hand after the value is set, so the check does not depend on how the drop-down
    // announces a change.
    settings->Get<LanguageDropDown>()->OnValueChange();
    EXPECT_EQ(XLocalization::language(), "Russian (RUS)");
    EXPECT_EQ(shown->text, "Привет");
    EXPECT_EQ(hidden->text, "Привет");
}

}  // namespace
}  // namespace tessera
