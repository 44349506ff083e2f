/*
 * Checks the frame timing and ownership rules of the game services, with boards kept in a local
 * file behind them. Signing in, posting and loading take effect and answer in the next step, in
 * the order asked, while the owner of a callback decides only whether the answer is heard.
 */
#include "engine/online/game_services.h"

#include "engine/online/local_boards.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class GameServicesTest : public SceneTest {
protected:
    GameServicesTest() {
        // The clock stands still at one moment, so a score posted here is still from today when it
        // is loaded.
        GameServices::Use(std::make_unique<LocalBoards>(dataFolder().path() / LocalBoards::kFileName,
                                                        PlayerProfile{"ada", "Ada"}, [] { return LocalTime{}; }));
    }
};

TEST_F(GameServicesTest, AnswersComeInALaterFrame) {
    std::string heard;
    GameServices::SignIn(nullptr, [&](bool success) { heard += success ? "in " : "failed "; });
    EXPECT_FALSE(GameServices::SignedIn());
    EXPECT_EQ(heard, "");
    Step();
    EXPECT_EQ(heard, "in ");
    ASSERT_TRUE(GameServices::Player());
    EXPECT_EQ(GameServices::Player()->name, "Ada");

    GameServices::Post(nullptr, "level1", 70, [&](bool success) {
        heard += success ? "posted " : "lost ";
        // Asked from inside an answer, it still waits for the next frame.
        GameServices::Load(nullptr, "level1", ScoreSpan::Today, 3,
                           [&](ScorePage page) { heard += fmt::format("{} entry", page.entries.size()); });
    });
    Step();
    // The load was asked for while this frame gave its answers, and so is not answered in it.
    EXPECT_EQ(heard, "in posted ");
    Step();
    EXPECT_EQ(heard, "in posted 1 entry");
}

TEST_F(GameServicesTest, AnOwnerThatIsGoneHearsNothingButTheSignInHolds) {
    const Ref<Object> owner = Object::Create("Panel");
    bool heard = false;
    GameServices::SignIn(owner, [&](bool) { heard = true; });
    DestroyNow(owner);
    Step();
    EXPECT_FALSE(heard);
    // The owner guards only the callback; the sign-in belongs to the game and goes through.
    EXPECT_TRUE(GameServices::SignedIn());
}

TEST_F(GameServicesTest, SignedOutAPostFailsAndABoardIsEmpty) {
    std::string heard;
    GameServices::Post(nullptr, "level1", 70, [&](bool success) { heard += success ? "posted " : "refused "; });
    // A load while signed out is still answered, with no entries and no own score, so a caller is
    // not left waiting.
    GameServices::Load(nullptr, "level1", ScoreSpan::AllTime, 3,
                       [&](ScorePage page) { heard += page.entries.empty() && !page.own ? "empty" : "filled"; });
    Step();
    EXPECT_EQ(heard, "refused empty");
}

TEST_F(GameServicesTest, APostToABoardWithoutANameFails) {
    // An empty callback is allowed: the sign-in happens without telling anyone.
    GameServices::SignIn(nullptr, {});
    Step();
    ASSERT_TRUE(GameServices::SignedIn());
    std::string heard;
    for (const std::string board : {"", "level1"}) {
        GameServices::Post(nullptr, board, 70, [&](bool success) { heard += success ? "posted " : "refused "; });
    }
    Step();
    // The named board accepts the same score, so it is the empty name that was refused and not the
    // sign-in or the score.
    EXPECT_EQ(heard, "refused posted ");
}

}  // namespace
}  // namespace tessera
