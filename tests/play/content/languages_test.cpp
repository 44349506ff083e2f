#include "game/ui/localization/languages.h"
#include "engine/base/per_run.h"
#include "engine/scene/spawn.h"
#include "engine/scene/tree_loader.h"
#include "engine/widgets/text/markup.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/text/typeface.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/ui/localization/x_localization.h"
#include "game/ui/localization/x_localize.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

constexpr AvailableLanguages kLanguages[] = {AvailableLanguages::ENGLISH, AvailableLanguages::PORTUGUESE,
                                             AvailableLanguages::SPANISH, AvailableLanguages::RUSSIAN};

/// One key that a template or a scene looks up.
struct Use {
    std::string key;
    std::string where;
    /// The text that shows the word; none for the words that a screen keeps.
    Ref<Text> text;
};

/// The words of one language, each key once.
struct Words {
    std::string language;
    std::map<std::string, std::string, std::less<>> byKey;
};

Words Read(AvailableLanguages language) {
    Words words{std::string(LanguageName(language)), {}};
    std::vector<std::string> repeated;
    const std::string file = XLocalization::filePath() + words.language + ".txt";
    for (auto& [key, value] : XLocalization::Parse(Assets::ReadText(file), &repeated)) words.byKey.emplace(key, value);
    EXPECT_THAT(repeated, testing::IsEmpty()) << file;
    return words;
}

void AddUsesBelow(const Ref<Object>& root, const std::string& where, std::vector<Use>& uses) {
    for (const Ref<XLocalize>& localize : root->GetAllBelow<XLocalize>(Search::All)) {
        const std::vector<std::string> keys = localize->Keys();
        EXPECT_FALSE(keys.empty()) << where << ": " << localize->object().name() << " has nothing to fill";
        for (const std::string& key : keys)
            uses.push_back({key, where + " > " + localize->object().name(), localize->Get<Text>()});
    }
}

/// Every key looked up by a template or a scene, the words of the screens included.
std::vector<Use> EveryUse() {
    std::vector<Use> uses;
    for (const std::string& name : Assets::NamesIn("templates")) AddUsesBelow(Template(name), name, uses);
    for (const std::string& name : Assets::NamesIn("scenes")) {
        const std::string file = Assets::JsonFile("scenes", name);
        for (const Ref<Object>& root : BuildObjects(*Assets::ReadJson(file).Find("objects"), file)) {
            AddUsesBelow(root, file, uses);
            DestroyNow(root);
        }
    }
    return uses;
}

/// The letters of `value` that the typeface of `text` does not draw; a text with none stands for both weights of the
/// game's own typeface.
std::u32string MissingLetters(const std::string& value, const Ref<Text>& text) {
    Typefaces& faces = PerRun<Typefaces>();
    const TextStyle plain;
    const TextStyle& style = text ? static_cast<const TextStyle&>(*text) : plain;
    Typeface& face = faces[faces.Find(style.font)];
    std::u32string missing;
    const StyledText letters = ReadMarkup(value, style);
    // A byte that is no UTF-8 reads as a "?".
    if (std::ranges::count(letters.plain, '?') != std::ranges::count(value, '?')) missing += U'\uFFFD';
    for (const StyledLetter& letter : letters.letters) {
        if (letter.code < U' ') continue;
        const bool drawn = face.Has(letter.code, letter.bold) && (text || face.Has(letter.code, !letter.bold));
        if (!drawn) missing += letter.code;
    }
    return missing;
}

std::string Codes(const std::u32string& letters) {
    std::string codes;
    for (const char32_t letter : letters) codes += fmt::format(" U+{:04X}", static_cast<uint32_t>(letter));
    return codes;
}

using LanguagesTest = GameTest;

TEST_F(LanguagesTest, EveryKeyedTextExistsInAllFourLanguagesAndEveryLetterHasAGlyph) {
    Restart();
    std::vector<Words> languages;
    for (const AvailableLanguages language : kLanguages) languages.push_back(Read(language));
    const Words& english = languages.front();
    for (const Words& other : languages) {
        for (const auto& [key, value] : english.byKey)
            EXPECT_TRUE(other.byKey.contains(key)) << other.language << " lacks " << key;
        for (const auto& [key, value] : other.byKey)
            EXPECT_TRUE(english.byKey.contains(key)) << "only " << other.language << " has " << key;
    }

    // Code looks some words up itself; whatever writes them, the game's own typeface draws them.
    for (const Words& words : languages) {
        for (const auto& [key, value] : words.byKey) {
            const std::u32string missing = MissingLetters(value, {});
            EXPECT_TRUE(missing.empty()) << words.language << " " << key
                                         << " has letters without a glyph:" << Codes(missing);
        }
    }

    const std::vector<Use> uses = EveryUse();
    ASSERT_GT(Size(uses), 100);
    for (const Use& use : uses) {
        for (const Words& words : languages) {
            const auto found = words.byKey.find(use.key);
            if (found == words.byKey.end()) {
                ADD_FAILURE() << words.language << " lacks " << use.key << ", which " << use.where << " uses";
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << words.language << " " << use.key;
            // What a template writes beside its key is for its readers, and must not drift from the English.
            if (&words == &english && use.text && !use.text->text.empty()) {
                EXPECT_EQ(use.text->text, found->second) << use.key << " in " << use.where;
            }
            const std::u32string missing = MissingLetters(found->second, use.text);
            EXPECT_TRUE(missing.empty()) << words.language << " " << use.key << " (" << use.where
                                         << ") has letters that its typeface does not draw:" << Codes(missing);
        }
    }
}

TEST_F(LanguagesTest, TheResultScreenTakesItsWordsAndTheScenesAgainWhenItOpens) {
    options.language = DeviceLanguage::Russian;
    WriteResource("scenes/LevelSelect.json", R"({"objects": []})");
    Start("Result");
    ResultScreenController& result = *The<ResultScreenController>();

    // A word that changes in place reaches no one until the screen refreshes them all.
    XLocalization::Set("Result.Words1", "зачищена!");
    XLocalization::Set("Result.Next", "Вперёд");
    ASSERT_TRUE(StepUntil([&] { return result.object().activeInScene(); }, 13));
    EXPECT_EQ(result.dynamicText, (std::vector<std::string>{"Миссия", "зачищена!", "Завершение миссии"}));
    StepSeconds(0.2f);
    const std::string level = std::to_string(result.UIPointSystem->level);
    EXPECT_EQ(result.level->text, "Миссия " + level + " зачищена!");
    EXPECT_EQ(result.FinishedLevelLabel->text, "Завершение миссии " + level);
    const auto texts = result.object().GetAllBelow<Text>(Search::All);
    EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) { return text->text == "Вперёд"; }))
        << "the buttons are filled again too";
}

}  // namespace
}  // namespace tessera
