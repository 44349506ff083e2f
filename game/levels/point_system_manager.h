#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class DynamicDifficultyManager;
class FPSPlayer;
class LaunchController;
class ResultScreenController;

/// Scores a level: its cubes during play, and at the end the bonuses for finishing, for the time left and for the
/// difficulty, the total, the gold that it pays and the high score. Then it opens the result screen.
class PointSystemManager : public Component {
public:
    Ref<FPSPlayer> player;
    Ref<LaunchController> launchController;
    Ref<DynamicDifficultyManager> dynamicDifficulty;

    int EnemyBlocksCollected = 0;
    int CollectingEnemyBlocks = 0;
    int LevelFinishBonus = 0;
    int TimeCompletionBonus = 0;
    int DifficultyBonus = 0;
    int TotalPoints = 0;
    int Gold = 0;
    int highScore = 0;
    int overallScore = 0;
    /// No result screen has been opened for this level yet.
    bool levelcomplete = true;
    bool isHighScore = false;
    /// The level's end has begun. Never cleared.
    bool levelEndTriggered = false;

    int PointsForEnemyBlock = 10;
    /// The finish bonus of each score level.
    std::vector<int> PointsForLevel = {100, 300, 700, 1700, 3700, 7900};
    int currentLevel = 0;
    int dificultyLevel = 0;
    /// The end of the level has not been scored yet.
    bool doItOnce = true;
    Ref<ResultScreenController> resultScreen;

    static void Describe(Type<PointSystemManager>& type);

    void StartSystem();
    void GetCurrentLevel();
    void SetLevelFinishBonus();
    /// One cube collected.
    void SetEnemyBlockPoints();
    /// Scores the end of the level, once, and opens the result screen.
    void SetTimeBonusPoints();
    void SetDifficultyBonus();
    void SetTotalPoints();
    void SetHighScore(int value);
    void SetOverallScore(int value);
    void ActiveResultScreen();
    void LevelIsComplete() { levelcomplete = true; }

    /// 1 for the modes and the linear levels, else the number that ends the scene's name.
    static int ScoreLevel(const std::string& scene);

private:
    void OnCreate() override;
    void OnFirstFrame() override { StartSystem(); }
};

/// The result screen's copy of a level's scores.
class UIPoitSystemController : public Component {
public:
    Ref<PointSystemManager> pointSystem;
    /// Blocks, finish, time, difficulty and total.
    std::array<int, 5> Scores = {1000, 100, 350, 500, 1250};
    int cubesCollected = 0;
    int gold = 0;
    int level = 0;
    int dificulty = 0;
    int overAllScore = 0;
    bool highscoreFlag = false;

    static void Describe(Type<UIPoitSystemController>& type);

    void GetScores();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace tessera
