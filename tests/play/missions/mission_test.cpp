#include "engine/online/game_services.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/power_up.h"
#include "game/services/consent.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/services/leaderboards/leaderboard_manager.h"
#include "tests/driver/pilot_test.h"

namespace tessera {
namespace {

/// A new player in the first mission, who gets there from the splash by the menus and fights by keys and mouse.
class MissionTest : public PilotTest {
protected:
    static constexpr int kEnemies = 12;
    /// The result screen opens eight seconds after the last enemy falls, and counts up for a few more.
    static constexpr float kResultSeconds = 25;

    int EnemiesLeft() { return The<EnemyManager>()->Children(); }

    void WinTheVillage() {
        PlayIntoMission(1);
        ASSERT_EQ(Scene(), "Level1");
        ASSERT_EQ(EnemiesLeft(), kEnemies);
        Take(WeaponID::SwatRifle);
        ASSERT_TRUE(ClearRoster()) << EnemiesLeft() << " enemies left";
        ASSERT_TRUE(StepUntil([&] { return Shows("Next"); }, kResultSeconds)) << "no way on from the result screen";
    }
    /// The best of this computer's player on the first mission's all-time board, once the answer has come.
    std::optional<std::int64_t> BestOnTheBoard() {
        std::optional<std::int64_t> best;
        bool answered = false;
        GameServices::SignIn({}, [&](bool) {
            GameServices::Load({}, LeaderboardHandler::leaderBoardCollection[0], ScoreSpan::AllTime, 10,
                               [&](const ScorePage& page) {
                                   answered = true;
                                   if (page.own) best = page.own->value;
                               });
        });
        EXPECT_TRUE(StepUntil([&] { return answered; }, 1));
        return best;
    }
};

TEST_F(MissionTest, ANewPlayerWinsTheVillageAndFindsTheSecondMissionOpenAfterARestart) {
    WinTheVillage();
    const int cubes = BlockCurrency::Balance();
    EXPECT_GT(cubes, 0);

    // Without the player's word, nothing goes to the board, and the way on stays open.
    Click("Next");
    ASSERT_TRUE(StepUntil([&] { return Shows("ARE YOU SURE?"); }, 1));
    Click("Not now");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 5));
    EXPECT_FALSE(Consent::Given());
    EXPECT_EQ(Store::GetInt("levelUnlocked2"), 1);
    const int stars = Store::GetInt("levelStars1");
    EXPECT_GE(stars, 1);

    Restart();
    Step(3);
    EXPECT_EQ(Store::GetInt("levelUnlocked2"), 1);
    EXPECT_EQ(Store::GetInt("levelStars1"), stars);
    EXPECT_EQ(BlockCurrency::Balance(), cubes);
}

TEST_F(MissionTest, JoiningTheBoardPutsTheTotalThereWhereItOutlastsARestart) {
    WinTheVillage();
    // Joining the board is the player's word; the board then shows them with their total.
    Click("Join the board");
    EXPECT_TRUE(Consent::Given());
    StepSeconds(1);
    EXPECT_FALSE(Shows("Join the board"));
    // The panel woke before the player agreed, so the all-time rows that came light no tab.
    const LeaderboardManager& panel = *The<LeaderboardManager>();
    EXPECT_FALSE(panel.buttonImageSelected);
    Click("Next");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 5));
    const std::optional<std::int64_t> best = BestOnTheBoard();
    ASSERT_TRUE(best);
    EXPECT_GT(*best, 0);

    Restart();
    Step(3);
    EXPECT_EQ(BestOnTheBoard(), best);
}

TEST_F(MissionTest, AFallenPlayerWhoGoesOnIsWholeAgainAndCanStillWin) {
    PlayIntoMission(1);
    ASSERT_TRUE(DieUnderFire());
    EXPECT_EQ(Time::Scale(), 0);
    AnswerSaveMe("Continue");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(player().hitPoints, 100);
    Take(WeaponID::SwatRifle);
    ASSERT_TRUE(ClearRoster()) << EnemiesLeft() << " enemies left";
    EXPECT_TRUE(StepUntil([&] { return Shows("Next"); }, kResultSeconds));
}

TEST_F(MissionTest, AFallenPlayerWhoDeclinesStartsTheMissionOverWithoutPowerUps) {
    PlayIntoMission(1);
    const float clock = player().CountingDownMinutes() * 60 + player().CountingDownSeconds();
    ASSERT_TRUE(DieUnderFire());
    AnswerSaveMe("No thanks");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Level1" && EnemiesLeft() == kEnemies; }, 5));
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(player().hitPoints, 100);
    EXPECT_TRUE(PowerUp::GetNoPowerUp());
    EXPECT_GE(player().CountingDownMinutes() * 60 + player().CountingDownSeconds(), clock - 2);
}

TEST_F(MissionTest, PausingStopsTheFightAndRestartingBeginsItAgain) {
    PlayIntoMission(1);
    Take(WeaponID::SwatRifle);
    Hold("W", 2);
    Press("Escape");
    ASSERT_TRUE(Shows("Resume"));
    EXPECT_EQ(Time::Scale(), 0);
    const Vec3 paused = position();
    StepSeconds(2);
    EXPECT_EQ(position(), paused);

    Click("Restart");
    // The same scene comes again, behind the loading screen.
    ASSERT_TRUE(StepUntil([&] { return Time::SinceSceneLoad() < 0.5f; }, 5));
    StepSeconds(1);
    ASSERT_EQ(Scene(), "Level1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(EnemiesLeft(), kEnemies);
    EXPECT_LT(Distance(Flat(position()), Flat(paused)), 30);
    EXPECT_FALSE(Shows("Resume"));
}

}  // namespace
}  // namespace tessera
