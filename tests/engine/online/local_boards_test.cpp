/*
 * Checks score boards that live in one file: best scores, ranks, days and weeks, profiles and an
 * unusable file. The helpers open new boards for each call, so what a post leaves for a later load
 * has to pass through that file. The boards read the time from the fixture, and a test moves it to
 * cross midnight or a week's end.
 */
#include "engine/online/local_boards.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::Field;

const PlayerProfile kAda{"ada", "Ada"};
const PlayerProfile kBram{"bram", "Bram"};
const PlayerProfile kCleo{"cleo", "Cleo"};

/// Boards on a clock that the test turns.
class LocalBoardsTest : public SceneTest {
protected:
    /// A Wednesday.
    LocalTime now{2026, 3, 4, 21, 30, 0};

    LocalBoards Boards(const PlayerProfile& user = kAda) {
        // The clock reads the member at the time of the call, so a test can change it between one
        // call and the next.
        return LocalBoards(dataFolder().path() / LocalBoards::kFileName, user, [this] { return now; });
    }

    bool Post(const PlayerProfile& player, std::int64_t score, const std::string& board = "level1") {
        bool posted = false;
        // The boards are a temporary and the flag a local, so this relies on the callback running
        // before Post returns.
        Boards(player).Post(player, board, score, [&](bool success) { posted = success; });
        return posted;
    }

    ScorePage Load(ScoreSpan span, const PlayerProfile& player = kAda, int count = 25,
                   const std::string& board = "level1") {
        ScorePage page;
        // As with Post, the page must be filled before the call returns.
        Boards(player).Load(board, span, count, player, [&](ScorePage loaded) { page = std::move(loaded); });
        return page;
    }

    /// "player score rank" for each entry.
    static std::vector<std::string> Lines(const ScorePage& page) {
        std::vector<std::string> lines;
        for (const ScoreEntry& entry : page.entries) {
            lines.push_back(fmt::format("{} {} {}", entry.playerId, entry.formatted, entry.rank));
        }
        return lines;
    }
};

TEST_F(LocalBoardsTest, EachPlayerKeepsTheirBestAndEqualScoresShareARank) {
    EXPECT_TRUE(Post(kAda, 500));
    EXPECT_TRUE(Post(kAda, 300));
    EXPECT_TRUE(Post(kBram, 800));
    EXPECT_TRUE(Post(kCleo, 500));
    EXPECT_TRUE(Post(kCleo, 200, "level2"));

    const ScorePage page = Load(ScoreSpan::AllTime);
    // Ada's later 300 does not replace her 500, and Cleo's equal 500 shares rank 2.
    EXPECT_THAT(Lines(page), ElementsAre("bram 800 1", "ada 500 2", "cleo 500 2"));
    ASSERT_TRUE(page.own);
    EXPECT_EQ(page.own->rank, 2);
    EXPECT_EQ(page.own->value, 500);

    // The count cuts the list after the ranking.
    EXPECT_THAT(Lines(Load(ScoreSpan::AllTime, kAda, 1)), ElementsAre("bram 800 1"));
    EXPECT_THAT(Lines(Load(ScoreSpan::AllTime, kAda, 25, "level2")), ElementsAre("cleo 200 1"));
    // Ada has posted only to level1, so she has no own entry here.
    EXPECT_FALSE(Load(ScoreSpan::AllTime, kAda, 25, "level2").own);
}

TEST_F(LocalBoardsTest, TheDayAndTheWeekRollOverByTheGamesClock) {
    Post(kAda, 900);
    Post(kBram, 400);
    // From 21:30 on the 4th to 00:30 on the 5th.
    now = now.After(3 * 3600);  // Thursday, past midnight.
    Post(kAda, 100);
    // Ada's 100 is her best of the new day although her 900 stands for the week; Bram has not
    // posted since midnight.
    EXPECT_THAT(Lines(Load(ScoreSpan::Today)), ElementsAre("ada 100 1"));
    EXPECT_THAT(Lines(Load(ScoreSpan::Week)), ElementsAre("ada 900 1", "bram 400 2"));

    // The next Monday begins another week, and a lower score counts again.
    now = {2026, 3, 9, 0, 0, 1};
    EXPECT_THAT(Lines(Load(ScoreSpan::Week)), ElementsAre());
    EXPECT_FALSE(Load(ScoreSpan::Today).own);
    Post(kAda, 50);
    EXPECT_THAT(Lines(Load(ScoreSpan::Week)), ElementsAre("ada 50 1"));
    // The 50 that opened the new week leaves her older 900 as the best of all time.
    EXPECT_THAT(Lines(Load(ScoreSpan::AllTime)), ElementsAre("ada 900 1", "bram 400 2"));
}

TEST_F(LocalBoardsTest, SignsInTheUserAndKnowsOnlyThePlayersWhoPosted) {
    std::optional<PlayerProfile> signedIn;
    Boards(kBram).SignIn([&](std::optional<PlayerProfile> player) { signedIn = player; });
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(signedIn->name, "Bram");
    EXPECT_FALSE(ComputerUserName().empty());

    Post(kAda, 10);
    std::vector<PlayerProfile> profiles;
    Boards().LoadProfiles({"ada", "nobody"}, [&](std::vector<PlayerProfile> loaded) { profiles = std::move(loaded); });
    // An unknown id is left out, not returned as an empty profile, so the result can be shorter
    // than the request.
    EXPECT_THAT(profiles, ElementsAre(Field(&PlayerProfile::name, "Ada")));
    EXPECT_THAT(Lines(Load(ScoreSpan::AllTime)), ElementsAre("ada 10 1"));
}

TEST_F(LocalBoardsTest, AFileThatCannotBeUsedFailsPostsAndGivesEmptyBoards) {
    // A folder in the file's place can be neither read nor written as a file.
    std::filesystem::create_directories(dataFolder().path() / LocalBoards::kFileName);
    EXPECT_FALSE(Post(kAda, 10));
    const ScorePage page = Load(ScoreSpan::AllTime);
    EXPECT_TRUE(page.entries.empty());
    EXPECT_FALSE(page.own);
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::SizeIs(2));
}

}  // namespace
}  // namespace tessera
