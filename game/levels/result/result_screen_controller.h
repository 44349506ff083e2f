#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Animator;
class LeaderboardManager;
class Text;
class UIPoitSystemController;

/// The pop-up that ends every scored level. Its machines set the pace: it counts the final score up bonus by bonus,
/// pays the gold, adds to the overall score, lights a star for each step of difficulty, posts the total and sends the
/// player on. The gold and the overall score are each paid once, whichever way the screen is skipped or left.
class ResultScreenController : public Component, public IPopup {
public:
    Ref<UIPoitSystemController> UIPointSystem;
    Ref<Object> parentCanvas;
    Ref<LeaderboardManager> leaderboard;

    Ref<Text> level;
    Ref<Text> pointsCollected;
    Ref<Text> FinishedLevelLabel;
    Ref<Text> dificultyScore;
    Ref<Text> timeBonusScore;
    Ref<Text> levelBonusScore;
    Ref<Text> cubesCollected;
    Ref<Text> goldText;
    Ref<Text> finalScore;
    Ref<Text> finalScoreFly;
    Ref<Text> OverAllScore;
    Ref<Text> CubesScore;

    Ref<Animator> resultScreenAnim;
    Ref<Animator> anim;
    Ref<Animator> leaderboardAnim;
    Ref<Animator> HighscoreAnim;
    Ref<Animator> GlowAnim;
    Ref<Animator> goldAnim;

    Ref<Object> GoldObject;
    Ref<Object> finalScoreUI;
    Ref<Object> overAllScoreObj;
    Ref<Object> totalCubesUI;
    Ref<Object> bonusesUI;
    Ref<Object> finalScoreLabelUI;
    std::vector<Ref<Object>> stars;
    /// An earned star, and one that is not.
    std::vector<Shared<Texture>> starsSprites;

    /// Seconds between the final score and the next step.
    float timeBetweenScores = 2;
    /// Seconds of each bonus's count-up.
    float duration = 0.2f;
    bool isGoldBonus = true;
    std::vector<std::string> dynamicText = {"Level", "Cleared!", "Finish Level"};

    bool doItOnce = true;
    bool Highscore = false;
    int scoreNum = 0;
    int targetScore = 0;
    bool updatingScore = false;

    static void Describe(Type<ResultScreenController>& type);

    void Open();
    void SetUIScores();
    /// Fills every keyed text in the open scenes again, these words too, once a language is chosen.
    void SetLocalization();
    void SetScores();
    void UpdateLeaderboard();

    void StartCounters();
    void StartCollectingEnemyBlocksAnimation();
    void StartLevelFinishBonusAnimation();
    void StartTimeCompletionBonusAnimation();
    void StartDifficultyBonusAnimation();
    void StartFinalScoreAnimation();
    void StartHighScoreAnimation() { HighScoreAnim(); }
    void StartGoldBonusPoints();
    void StartLeaderboardAnimation();
    void StarsAnimation();
    void AddGoldCubes();
    void SetOverAllScore();
    void CancelAnimation();
    void FinalPoints();

    void GPSChecker();
    void NextLevel();
    void Retry();
    void GoHome();
    void RemovePopup() override;
    void CloseResultsScreen();
    void ShowLeaderboard();
    void SetLeaderboardValues();
    void PauseGame();
    void ItsDone() {}

    /// Counts a text up from `scoreNumber` to `target` in `seconds`. A count that is already running takes over the new
    /// target and goes on with its own start, text and ending.
    void UpdateScore(int target, float seconds, std::function<void()> onComplete, int scoreNumber, int UItarget);

    bool GoldPaid() const { return goldPaid_; }
    bool OverallScoreAdded() const { return overallAdded_; }

    /// The board of each campaign level.
    static std::string LeaderboardOf(int scoreLevel);

private:
    // The parts of `Describe`, in the order in which it declares them.
    /// The texts that show the scores.
    static void DescribeScores(Type<ResultScreenController>& type);
    /// The animators and the objects that they move.
    static void DescribeLooks(Type<ResultScreenController>& type);
    /// The pace of the counters, and where they stand.
    static void DescribeCounting(Type<ResultScreenController>& type);
    /// How it fills itself in and plays its counts, step by step.
    static void DescribeAnimations(Type<ResultScreenController>& type);
    /// What the buttons call.
    static void DescribeButtons(Type<ResultScreenController>& type);

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { ResetResultsScreen(); }

    void ResetResultsScreen();
    void HighScoreAnim();
    void BonusStep(int score);
    int Total() const;
    int Difficulty() const;
    void WriteScore(int value, int UItarget);
    /// Pays what the machines have not paid yet, before the player leaves.
    void CreditWhatIsOwed();
    void Leave(const std::function<void()>& load);

    Routine CountUp(float seconds, std::function<void()> onComplete, int scoreNumber, int UItarget);
    Routine KeepFinalScore();
    Routine ShowStars();

    bool opened_ = false;
    bool goldPaid_ = false;
    bool overallAdded_ = false;
    bool starsShown_ = false;
};

/// Relays the result screen's clip events to its count-up steps.
class ScoreCounterTrigger : public Component {
public:
    Ref<ResultScreenController> resultScreen;

    static void Describe(Type<ScoreCounterTrigger>& type);

    void triggerCounter0();
    void triggerCounter1();
    void triggerCounter2();
    void triggerCounter3();
    void triggerCounter4();

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
