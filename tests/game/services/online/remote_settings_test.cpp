/*
 * Follows a settings text from the download, or from a fallback, through parsing to the log and
 * the cached copy. A holder component does the reading, and a second component fetches the text
 * over the web and passes it on, so the holder has to exist first. Most checks compare the exact
 * log lines, which makes their order and number part of what is tested. The cached copy is shared
 * state: a text that can be read replaces it, and one that cannot is answered from it.
 */
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/net/web.h"
#include "engine/storage/data_files.h"
#include "game/services/online/online_settings.h"
#include "game/services/online/remote_settings_central.h"
#include "tests/support/scene_test.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// These values differ from the built-in ones, 75 and 7 against 60 and 5, so the "Data:" lines tell
// which source was read.
constexpr const char* kServed =
    R"({"PlayerValues": {"MaxRegenHealth": "75"}, "EnemyValues": {"Enemy": [{"name": "Scout", "enemy_data": {"Run": 7}}]}})";

class RemoteSettingsTest : public SceneTest {
protected:
    // Each call builds another holder, which the last test uses to set a later one against the
    // first.
    RemoteSettingsCentral& Holder() {
        return *Build(R"({"name": "Remote Settings", "components": {"RemoteSettingsCentral": {}}})")
                    ->Get<RemoteSettingsCentral>();
    }
    /// The holder and one download, until the download has been answered; what they logged after the holder.
    std::vector<std::string> Download() {
        Holder();
        Step();
        // Throws away what the holder logged while starting, so that the returned lines begin with
        // those of the download.
        TakeLog(LogLevel::Info);
        Build(R"({"name": "Download", "components": {"LoadRemoteSettings": {}}})");
        // Asked from its second frame on.
        Step(2);
        // The two steps before this are needed: with no request made yet, nothing would be pending
        // and the wait would end at once.
        EXPECT_TRUE(StepUntilServed([] { return Web::Pending() == 0; }));
        Step(2);
        std::vector<std::string> lines = TakeLog(LogLevel::Info);
        // The web layer's own account of a failed request.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("/"); });
        return lines;
    }
    static std::string Builtin() { return ReadFile(SourceResources() / "remoteSettings.json").value(); }
};

TEST_F(RemoteSettingsTest, AServedTextIsLoggedReadAndKept) {
    WebServer server;
    server.Answer("/RemoteSettings/Dynamic/remoteSettings.json", kServed);
    OnlineSettings::Instance().studioHost = server.Address();
    // The address is matched only by its beginning, since the part after "?q=" is made from the
    // current time.
    EXPECT_THAT(
        Download(),
        ElementsAre(
            StartsWith("Dynamic Balance URL: " + server.Address() + "/RemoteSettings/Dynamic/remoteSettings.json?q="),
            "<color=blue><b>waiting for response...</b></color>", "<color=blue><b>JSON downloaded...</b></color>",
            std::string("JSON: ") + kServed, "Data: 75", "Data: 7", std::string("Dynamic Balance text: ") + kServed));
    EXPECT_EQ(DataFiles::Read(RemoteSettingsCentral::CacheFile()), kServed);
}

TEST_F(RemoteSettingsTest, WithoutAnAnswerTheCopyIsReadQuietlyOrElseTheBuiltInTextAloud) {
    const auto downloaded =
        ElementsAre(HasSubstr("Dynamic Balance URL: "), HasSubstr("waiting"), HasSubstr("downloaded"));
    std::vector<std::string> lines = Download();
    // Checked first because begin() + 3 on a shorter vector would be undefined behaviour.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3), downloaded);
    EXPECT_THAT(std::vector(lines.begin() + 3, lines.end()),
                ElementsAre("JSON: " + Builtin(), "Data: 60", "Data: 5", "Dynamic Balance text equals zero"));
    // The built-in text is read but not written to the cache, so the cache holds only texts that
    // came from elsewhere.
    EXPECT_FALSE(DataFiles::Exists(RemoteSettingsCentral::CacheFile()));

    DataFiles::Write(RemoteSettingsCentral::CacheFile(), kServed);
    lines = Download();
    ASSERT_GE(lines.size(), 3u);
    // Compared with the first run the "JSON:" line is missing: a cached copy is read without being
    // logged.
    EXPECT_THAT(std::vector(lines.begin() + 3, lines.end()),
                ElementsAre("Data: 75", "Data: 7", "Dynamic Balance text equals zero"));
    EXPECT_EQ(DataFiles::Read(RemoteSettingsCentral::CacheFile()), kServed);
}

TEST_F(RemoteSettingsTest, AReadingLogsTheRegenerationAndTheFirstEnemysRunOrThatItGaveNothing) {
    RemoteSettingsCentral& holder = Holder();
    const std::string noEnemies = R"({"PlayerValues": {"MaxRegenHealth": "75"}, "EnemyValues": {"Enemy": []}})";
    const std::string cutOff = R"({"PlayerValues": {"MaxRegenHealth": "7)";
    // What cannot be read falls back on the copy of the last text that could: "{}".
    for (const auto& [text, lines] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {noEnemies, {"JSON: " + noEnemies, "Data: 75"}},
             {"{}", {"JSON: {}", "Data: "}},
             {"[1, 2]", {"JSON: [1, 2]", "Parsed JSON is null", "Data: "}},
             {cutOff, {"JSON: " + cutOff, "Parsed JSON is null", "Data: "}},
         }) {
        TakeLog(LogLevel::Info);
        holder.UseNewSettings(text);
        EXPECT_EQ(TakeLog(LogLevel::Info), lines) << text;
    }
    // Two unreadable texts have been tried since "{}", and neither has replaced it.
    EXPECT_EQ(DataFiles::Read(RemoteSettingsCentral::CacheFile()), "{}");
    TakeLog(LogLevel::Warning);
}

TEST_F(RemoteSettingsTest, AReplyIsReadAsFarAsItFitsSkippingWhatIsUnknownHere) {
    RemoteSettingsCentral& holder = Holder();
    // One reply gathers unknown keys (Extra, Armour, Shield), a number where an object belongs
    // (WeaponValues) and a stray 5 in a list. None of them may stop the rest from being read.
    const std::string reply = R"({"Extra": 1, "PlayerValues": {"MaxRegenHealth": 5, "WalkSpeed": 2.5,
        "SprintSpeed": "8", "Armour": {"Head": 2}, "HitPoints": [100]},
        "EnemyValues": {"Enemy": [{"name": "Scout", "enemy_data": {"Run": "7", "Health": 3000000000,
            "Damage": "a lot", "Walk": " 3", "Range": 12.0, "FireRate": 2.5, "Shield": 4}}, 5]},
        "WeaponValues": 4,
        "DifficultyValues": {"LevelDifficulty": [{"Level": 3, "difficulty_data": {"Medium": "1.5", "Hard": 2}},
            {"Level": 4, "difficulty_data": {"Medium": "nan", "Hard": "-inf"}}]}})";
    holder.UseNewSettings(reply);
    ASSERT_TRUE(holder.parsedJSON);
    const RemoteSettings::RootObject& read = *holder.parsedJSON;
    // Text fields accept a bare number and keep it as text, so 5 becomes "5" and 2.5 becomes
    // "2.5".
    EXPECT_EQ(read.PlayerValues.MaxRegenHealth, "5");
    EXPECT_EQ(read.PlayerValues.WalkSpeed, "2.5");
    EXPECT_EQ(read.PlayerValues.SprintSpeed, "8");
    EXPECT_EQ(read.PlayerValues.HitPoints, "") << "a list is no text";
    ASSERT_EQ(read.EnemyValues.Enemy.size(), 1u) << "a number is no enemy";
    const RemoteSettings::EnemyData& scout = read.EnemyValues.Enemy[0].enemy_data;
    EXPECT_EQ(read.EnemyValues.Enemy[0].name, "Scout");
    // Number fields accept the reverse, a quoted "7", and also 12.0, because its value is whole.
    EXPECT_EQ(scout.Run, 7);
    EXPECT_EQ(scout.Range, 12);
    // 3000000000 is above 2147483647, the largest signed 32-bit value, and gives 0 instead of a
    // wrapped number.
    EXPECT_EQ(scout.Health, 0) << "too large";
    EXPECT_EQ(scout.FireRate, 0) << "no whole number";
    EXPECT_EQ(scout.Damage, 0);
    // The leading space is enough to refuse " 3", though the usual C conversions would skip it.
    EXPECT_EQ(scout.Walk, 0) << "only digits";
    EXPECT_TRUE(read.WeaponValues.Weapon.empty());
    ASSERT_EQ(read.DifficultyValues.LevelDifficulty.size(), 2u);
    EXPECT_EQ(read.DifficultyValues.LevelDifficulty[0].Level, "3");
    EXPECT_EQ(read.DifficultyValues.LevelDifficulty[0].difficulty_data.Medium, 1.5);
    EXPECT_EQ(read.DifficultyValues.LevelDifficulty[0].difficulty_data.Hard, 2);
    // Common number parsers accept "nan" and "-inf", so a successful parse is not enough: the
    // result must be finite as well.
    EXPECT_EQ(read.DifficultyValues.LevelDifficulty[1].difficulty_data.Medium, 0) << "no finite number";
    EXPECT_EQ(read.DifficultyValues.LevelDifficulty[1].difficulty_data.Hard, 0) << "no finite number";
    EXPECT_EQ(DataFiles::Read(RemoteSettingsCentral::CacheFile()), reply) << "a readable reply is kept";
}

TEST_F(RemoteSettingsTest, ALaterHolderLogsItsOwnAddressButTheFirstStays) {
    Application::Surroundings surroundings;
    surroundings.now = {2026, 3, 2, 10, 0, 0};
    Application::SetSurroundings(surroundings);
    const Ref<RemoteSettingsCentral> first = Holder();
    // Moving the clock between the two holders gives them different addresses, so the logged one
    // can be told from the first holder's.
    surroundings.now = {2026, 3, 2, 14, 30, 0};
    Application::SetSurroundings(surroundings);
    const Ref<Object> later = Holder().object();
    Step(2);
    // The later object has been destroyed, yet its address was logged before it went.
    EXPECT_FALSE(later);
    EXPECT_EQ(RemoteSettingsCentral::Instance(), first);
    // Month, day, year and time are joined without padding the month, day or hour: 3, 2, 2026, 10,
    // 00, 00 and AM. For 14:30 the logged address has 3, 2, 2026, 2, 30, 00, so the hour is on a
    // twelve-hour clock.
    EXPECT_THAT(first->RemoteSettingsURL(), testing::EndsWith("?q=322026100000AM"));
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains(testing::EndsWith("?q=32202623000")));
}

}  // namespace
}  // namespace tessera
