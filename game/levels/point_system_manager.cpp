/*
 * Adds up the score of a level, saves a new high score and copies the results for the UI.
 * StartSystem finds the player and the difficulty manager, reads the saved scores and sets the
 * finish bonus; blocks add points during play. SetTimeBonusPoints then starts a chain in which the
 * time bonus leads to the difficulty bonus, the total, the gold and the result screen. The order
 * matters, because each step reads fields that the earlier ones filled. UIPoitSystemController
 * takes its copy on its first frame and whenever GetScores is called.
 */
#include "game/levels/point_system_manager.h"

#include <charconv>

#include "engine/storage/store.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

constexpr const char* kHighScore = "HighScore";
constexpr const char* kOverallScore = "OverallScore";
/// The wave modes and the linear levels all score as level 1.
constexpr int kModeScoreLevel = 1;
constexpr int kSecondsPerMinute = 60;
constexpr float kGoldPerPoint = 0.01f;
constexpr float kMediumShare = 0.25f;

}  // namespace

void PointSystemManager::Describe(Type<PointSystemManager>& type) {
    using Self = PointSystemManager;
    type.Field("PointsForEnemyBlock", &Self::PointsForEnemyBlock)
        .Field("PointsForLevel", &Self::PointsForLevel)
        .Field("resultScreen", &Self::resultScreen);
    type.State("EnemyBlocksCollected", &Self::EnemyBlocksCollected)
        .State("CollectingEnemyBlocks", &Self::CollectingEnemyBlocks)
        .State("LevelFinishBonus", &Self::LevelFinishBonus)
        .State("TimeCompletionBonus", &Self::TimeCompletionBonus)
        .State("DifficultyBonus", &Self::DifficultyBonus)
        .State("TotalPoints", &Self::TotalPoints)
        .State("Gold", &Self::Gold)
        .State("highScore", &Self::highScore)
        .State("overallScore", &Self::overallScore)
        .State("levelcomplete", &Self::levelcomplete)
        .State("isHighScore", &Self::isHighScore)
        .State("levelEndTriggered", &Self::levelEndTriggered)
        .State("currentLevel", &Self::currentLevel)
        .State("dificultyLevel", &Self::dificultyLevel)
        .State("doItOnce", &Self::doItOnce);
    type.Method("StartSystem", &Self::StartSystem)
        .Method("GetCurrentLevel", &Self::GetCurrentLevel)
        .Method("SetLevelFinishBonus", &Self::SetLevelFinishBonus)
        .Method("SetEnemyBlockPoints", &Self::SetEnemyBlockPoints)
        .Method("SetTimeBonusPoints", &Self::SetTimeBonusPoints)
        .Method("SetDifficultyBonus", &Self::SetDifficultyBonus)
        .Method("SetTotalPoints", &Self::SetTotalPoints)
        .Method("SetHighScore", &Self::SetHighScore)
        .Method("SetOverallScore", &Self::SetOverallScore)
        .Method("ActiveResultScreen", &Self::ActiveResultScreen)
        .Method("LevelIsComplete", &Self::LevelIsComplete);
}
TESSERA_CLASS(PointSystemManager);

void PointSystemManager::OnCreate() {
    // Lets UIPoitSystemController find this object through the locator.
    Locator::Add(this);
}

void PointSystemManager::StartSystem() {
    // Each lookup is kept once it succeeds, and a failed one returns before any score is read. The
    // method can therefore be called again until all three objects are there.
    if (!player) player = Locator::Get<FPSPlayer>();
    if (!player) return;
    if (!launchController) launchController = Locator::Get<LaunchController>();
    if (!launchController) return;
    if (!dynamicDifficulty) dynamicDifficulty = launchController->Get<DynamicDifficultyManager>();
    if (!dynamicDifficulty) return;
    highScore = Store::GetInt(kHighScore);
    overallScore = Store::GetInt(kOverallScore);
    // Must come before SetLevelFinishBonus, which uses currentLevel as its index.
    GetCurrentLevel();
    SetLevelFinishBonus();
}

int PointSystemManager::ScoreLevel(const std::string& scene) {
    if (SceneManagement::IsModeScene(scene)) return kModeScoreLevel;
    constexpr std::size_t kDigit = SceneManagement::kLevelDigitPlace;
    // A name that ends before the digit's place has no level. The check also keeps the pointer
    // below from starting past the end of the text.
    if (scene.size() <= kDigit) return 0;
    int level = 0;
    const char* end = scene.data() + scene.size();
    const auto [last, error] = std::from_chars(scene.data() + kDigit, end, level);
    // The number must run to the end of the name: a tail of "12" gives 12, while "12b" gives 0
    // because parsing stops before the end. A number too large for an int gives 0 as well.
    return error == std::errc() && last == end ? level : 0;
}

void PointSystemManager::GetCurrentLevel() {
    const std::string scene = SceneManagement::Name();
    currentLevel = ScoreLevel(scene);
    Log::Info("Level name: {}", scene);
    Log::Info("Current level:{}", currentLevel);
}

void PointSystemManager::SetLevelFinishBonus() {
    // An empty list would make the upper bound of the clamp -1, below its lower one, which
    // std::clamp does not allow. The finish bonus keeps its value then.
    if (PointsForLevel.empty()) return;
    // The level is the index itself, so entry 0 serves scenes without a level number. With six
    // entries, level 9 becomes 5 and earns the last bonus.
    currentLevel = std::clamp(currentLevel, 0, Size(PointsForLevel) - 1);
    LevelFinishBonus = PointsForLevel[currentLevel];
}

void PointSystemManager::SetEnemyBlockPoints() {
    ++EnemyBlocksCollected;
    CollectingEnemyBlocks += PointsForEnemyBlock;
}

void PointSystemManager::SetTimeBonusPoints() {
    // Lets the chain run from here a single time; a second call would otherwise work out the
    // bonuses and open the result screen again.
    if (!doItOnce) return;
    doItOnce = false;
    // Reads the level again but not its bonus, so LevelFinishBonus must have been set before, as
    // StartSystem does.
    GetCurrentLevel();
    int secondsLeft = 0;
    if (player) secondsLeft = player->CountingDownMinutes() * kSecondsPerMinute + player->CountingDownSeconds();
    // Every hundred seconds left pay the blocks and the finish once more.
    const float hundreds = static_cast<float>(secondsLeft) / 100.0f;
    // With 1:30 left, 500 points for blocks and 1000 for the finish, this is 0.9 * 1500 = 1350.
    // Without a player no seconds are counted and the bonus is 0.
    TimeCompletionBonus = RoundToInt(hundreds * static_cast<float>(CollectingEnemyBlocks + LevelFinishBonus));
    SetDifficultyBonus();
}

void PointSystemManager::SetDifficultyBonus() {
    // Without a manager the level stays at its last value.
    if (dynamicDifficulty) dificultyLevel = dynamicDifficulty->GetDifficultyHighlight();
    const int sum = CollectingEnemyBlocks + LevelFinishBonus + TimeCompletionBonus;
    switch (dificultyLevel) {
        case 0: DifficultyBonus = 0; break;
        // The cast drops the fraction: a sum of 2850 gives 712.5 and so a bonus of 712. Level 2
        // doubles the sum instead, and a level outside 0 to 2 leaves the bonus as it was.
        case 1: DifficultyBonus = static_cast<int>(static_cast<float>(sum) * kMediumShare); break;
        case 2: DifficultyBonus = sum; break;
        default: break;
    }
    SetTotalPoints();
}

void PointSystemManager::SetTotalPoints() {
    TotalPoints = CollectingEnemyBlocks + LevelFinishBonus + TimeCompletionBonus + DifficultyBonus;
    // One gold for a hundred points, rounded: 3562 points give 36.
    Gold = RoundToInt(static_cast<float>(TotalPoints) * kGoldPerPoint);
    // Equalling the old record does not count as a new one.
    if (TotalPoints > highScore) {
        highScore = TotalPoints;
        isHighScore = true;
        SetHighScore(highScore);
    }
    // Comes last, when the total, the gold and the high score flag are settled.
    if (resultScreen) resultScreen->Open();
}

void PointSystemManager::SetHighScore(int value) {
    Store::SetInt(kHighScore, value);
}

void PointSystemManager::SetOverallScore(int value) {
    Store::SetInt(kOverallScore, value);
}

void PointSystemManager::ActiveResultScreen() {
    // The method is given as text, so the compiler will not notice if it is renamed.
    CallAfter(5, "LevelIsComplete");
}

void UIPoitSystemController::Describe(Type<UIPoitSystemController>& type) {
    using Self = UIPoitSystemController;
    type.State("Scores", &Self::Scores)
        .State("cubesCollected", &Self::cubesCollected)
        .State("gold", &Self::gold)
        .State("level", &Self::level)
        .State("dificulty", &Self::dificulty)
        .State("overAllScore", &Self::overAllScore)
        .State("highscoreFlag", &Self::highscoreFlag);
    type.Method("GetScores", &Self::GetScores);
}
TESSERA_CLASS(UIPoitSystemController);

void UIPoitSystemController::OnCreate() {
    Locator::Add(this);
}

void UIPoitSystemController::OnFirstFrame() {
    pointSystem = Locator::Get<PointSystemManager>();
    // Needs the lookup above, since GetScores returns at once without a point system.
    GetScores();
}

void UIPoitSystemController::GetScores() {
    if (!pointSystem) return;
    const PointSystemManager& from = *pointSystem;
    level = from.currentLevel;
    dificulty = from.dificultyLevel;
    // These are copies, so later scoring shows only after another call. Readers of Scores depend
    // on this order, with the total last.
    Scores = {from.CollectingEnemyBlocks, from.LevelFinishBonus, from.TimeCompletionBonus, from.DifficultyBonus,
              from.TotalPoints};
    cubesCollected = from.EnemyBlocksCollected;
    gold = from.Gold;
    highscoreFlag = from.isHighScore;
    overAllScore = from.overallScore;
}

}  // namespace tessera
