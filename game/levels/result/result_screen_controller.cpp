/*
 * Plays the screen at the end of a level and settles its rewards. Open freezes the player and has
 * the point system refresh its scores, which SetScores writes into the texts shortly after.
 * ScoreCounterTrigger then forwards clip events to the count-up steps, which share scoreNum and
 * run only while doItOnce is true; the final step or a skip clears it and leads on to gold, stars
 * and leaderboard. The exits that load a scene go through Leave, which pays whatever is still owed
 * before the scene changes.
 */
#include "game/levels/result/result_screen_controller.h"
#include "game/services/messages/message_keys.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "engine/scene/find.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/point_system_manager.h"
#include "game/player/input_control.h"
#include "game/player/movement/movement.h"
#include "game/services/consent.h"
#include "game/services/handover/transition_save_system.h"
#include "game/services/leaderboards/leaderboard_handler.h"
#include "game/services/leaderboards/leaderboard_manager.h"
#include "game/ui/localization/languages.h"
#include "game/ui/localization/x_localize.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

// The wait between asking the point system for its scores and reading them in SetScores.
constexpr float kScoresDelay = 0.1f;
constexpr float kStarSeconds = 0.5f;
/// Both the gold and the overall score count up for this long.
constexpr float kPaySeconds = 1;
// The local position that ResetResultsScreen gives the final score's label back.
const Vec3 kFinalScoreLabelRest = {0, 14.47499f, 0};

// The values of UItarget, which tell WriteScore the text that a count goes to.
enum ScoreText { kFinalScoreText = 0, kCubesText = 1, kOverallText = 2 };

void Cue(const Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->Cue(trigger);
}

void EnableAnimator(const Ref<Object>& object, bool enabled) {
    if (!object) return;
    if (const Ref<Animator> animator = object->Get<Animator>()) animator->SetEnabled(enabled);
}

// An absent animator gives an empty reference, so callers can pass the result on without a check
// of their own.
Ref<Object> ObjectOf(const Ref<Animator>& animator) {
    return animator ? Ref<Object>(&animator->object()) : Ref<Object>();
}

}  // namespace

void ResultScreenController::Describe(Type<ResultScreenController>& type) {
    DescribeScores(type);
    DescribeLooks(type);
    DescribeCounting(type);
    DescribeAnimations(type);
    DescribeButtons(type);
}
TESSERA_CLASS(ResultScreenController);

void ResultScreenController::DescribeScores(Type<ResultScreenController>& type) {
    using Self = ResultScreenController;
    type.Field("parentCanvas", &Self::parentCanvas).Field("leaderboard", &Self::leaderboard);
    type.Field("level", &Self::level)
        .Field("pointsCollected", &Self::pointsCollected)
        .Field("FinishedLevelLabel", &Self::FinishedLevelLabel)
        .Field("dificultyScore", &Self::dificultyScore)
        .Field("timeBonusScore", &Self::timeBonusScore)
        .Field("levelBonusScore", &Self::levelBonusScore)
        .Field("cubesCollected", &Self::cubesCollected)
        .Field("goldText", &Self::goldText)
        .Field("finalScore", &Self::finalScore)
        .Field("finalScoreFly", &Self::finalScoreFly)
        .Field("OverAllScore", &Self::OverAllScore)
        .Field("CubesScore", &Self::CubesScore);
}

void ResultScreenController::DescribeLooks(Type<ResultScreenController>& type) {
    using Self = ResultScreenController;
    type.Field("resultScreenAnim", &Self::resultScreenAnim)
        .Field("anim", &Self::anim)
        .Field("leaderboardAnim", &Self::leaderboardAnim)
        .Field("HighscoreAnim", &Self::HighscoreAnim)
        .Field("GlowAnim", &Self::GlowAnim)
        .Field("goldAnim", &Self::goldAnim);
    type.Field("GoldObject", &Self::GoldObject)
        .Field("finalScoreUI", &Self::finalScoreUI)
        .Field("overAllScoreObj", &Self::overAllScoreObj)
        .Field("totalCubesUI", &Self::totalCubesUI)
        .Field("bonusesUI", &Self::bonusesUI)
        .Field("finalScoreLabelUI", &Self::finalScoreLabelUI)
        .Field("stars", &Self::stars)
        .Field("starsSprites", &Self::starsSprites);
}

void ResultScreenController::DescribeCounting(Type<ResultScreenController>& type) {
    using Self = ResultScreenController;
    type.Field("timeBetweenScores", &Self::timeBetweenScores)
        .Field("duration", &Self::duration)
        .Field("isGoldBonus", &Self::isGoldBonus)
        .Field("dynamicText", &Self::dynamicText);
    // GoldPaid and OverallScoreAdded are bound to getters, unlike the fields above them, because
    // the flags behind them are private.
    type.State("UIPointSystem", &Self::UIPointSystem)
        .State("doItOnce", &Self::doItOnce)
        .State("Highscore", &Self::Highscore)
        .State("scoreNum", &Self::scoreNum)
        .State("targetScore", &Self::targetScore)
        .State("updatingScore", &Self::updatingScore)
        .State("GoldPaid", &Self::GoldPaid)
        .State("OverallScoreAdded", &Self::OverallScoreAdded);
}

void ResultScreenController::DescribeAnimations(Type<ResultScreenController>& type) {
    using Self = ResultScreenController;
    // CallAfter is given "SetScores", "StartGoldBonusPoints" and "StartLeaderboardAnimation" as
    // strings, so renaming one of these means changing the string there as well.
    type.Method("Open", &Self::Open)
        .Method("SetUIScores", &Self::SetUIScores)
        .Method("SetLocalization", &Self::SetLocalization)
        .Method("SetScores", &Self::SetScores)
        .Method("UpdateLeaderboard", &Self::UpdateLeaderboard)
        .Method("StartCounters", &Self::StartCounters)
        .Method("StartCollectingEnemyBlocksAnimation", &Self::StartCollectingEnemyBlocksAnimation)
        .Method("StartLevelFinishBonusAnimation", &Self::StartLevelFinishBonusAnimation)
        .Method("StartTimeCompletionBonusAnimation", &Self::StartTimeCompletionBonusAnimation)
        .Method("StartDifficultyBonusAnimation", &Self::StartDifficultyBonusAnimation)
        .Method("StartFinalScoreAnimation", &Self::StartFinalScoreAnimation)
        .Method("StartHighScoreAnimation", &Self::StartHighScoreAnimation)
        .Method("StartGoldBonusPoints", &Self::StartGoldBonusPoints)
        .Method("StartLeaderboardAnimation", &Self::StartLeaderboardAnimation)
        .Method("StarsAnimation", &Self::StarsAnimation)
        .Method("AddGoldCubes", &Self::AddGoldCubes)
        .Method("SetOverAllScore", &Self::SetOverAllScore)
        .Method("CancelAnimation", &Self::CancelAnimation)
        .Method("FinalPoints", &Self::FinalPoints);
}

void ResultScreenController::DescribeButtons(Type<ResultScreenController>& type) {
    using Self = ResultScreenController;
    type.Method("GPSChecker", &Self::GPSChecker)
        .Method("NextLevel", &Self::NextLevel)
        .Method("Retry", &Self::Retry)
        .Method("GoHome", &Self::GoHome)
        .Method("RemovePopup", &Self::RemovePopup)
        .Method("CloseResultsScreen", &Self::CloseResultsScreen)
        .Method("ShowLeaderboard", &Self::ShowLeaderboard)
        .Method("SetLeaderboardValues", &Self::SetLeaderboardValues)
        .Method("PauseGame", &Self::PauseGame)
        .Method("ItsDone", &Self::ItsDone);
}

void ResultScreenController::OnCreate() {
    // Registered at creation, because ScoreCounterTrigger looks the screen up in its own
    // OnFirstFrame.
    Locator::Add(this);
}

void ResultScreenController::OnEnable() {
    SetLocalization();
    // Each enabling counts as one finished mode. With 4 stored and modesToFinish at 5, this one
    // makes 5 and is reported straight away.
    const int finished = Store::GetInt(kModesFinishedKey) + 1;
    Store::SetInt(kModesFinishedKey, finished);
    // Reported at every result screen from the hand-over point on, until a shown message starts the count again.
    const Ref<TransitionSaveSystem>& handOver = TransitionSaveSystem::instance;
    if (handOver && finished >= handOver->modesToFinish) handOver->Level6Finished();
}

void ResultScreenController::OnFirstFrame() {
    UIPointSystem = Locator::Get<UIPoitSystemController>();
}

// Opening and filling in

void ResultScreenController::Open() {
    // Without a canvas nothing opens and opened_ stays false, so CreditWhatIsOwed pays nothing
    // later.
    if (!parentCanvas) return;
    parentCanvas->SetActive(true);
    opened_ = true;
    // The fight is over: the player stands still behind the screen, whatever is held.
    if (const Ref<InputControl> input = Find::ByType<InputControl>()) {
        input->SetEnabled(false);
        input->LetGo();
    }
    if (const Ref<Movement> steps = Find::ByType<Movement>()) steps->SetEnabled(false);
    SetUIScores();
    if (Consent::Given() && leaderboard) leaderboard->LogIn();
    SetLocalization();
}

void ResultScreenController::SetUIScores() {
    // GetScores refreshes the point system's own fields, and SetScores reads them after the delay.
    // Calling SetScores directly would show whatever the fields held before.
    if (UIPointSystem) UIPointSystem->GetScores();
    CallAfter(kScoresDelay, "SetScores");
}

void ResultScreenController::SetScores() {
    if (!UIPointSystem) return;
    // Despite its name this is a reference, so it shows the point system's current values. Entries
    // 0 to 3 of Scores are the parts that the bonus steps add, and entry 4 is the total that Total
    // returns.
    const UIPoitSystemController& copy = *UIPointSystem;
    SetText(pointsCollected, ToText(copy.Scores[0]));
    SetText(levelBonusScore, ToText(copy.Scores[1]));
    SetText(timeBonusScore, ToText(copy.Scores[2]));
    SetText(dificultyScore, ToText(copy.Scores[3]));
    // A skip within the first moment has already shown the total.
    SetText(finalScore, doItOnce ? "0" : ToText(Total()));
    SetText(cubesCollected, ToText(copy.cubesCollected));
    SetText(goldText, ToText(copy.gold));
    // With the default words and level 3 this reads "Level 3 Cleared!", and the label below reads
    // "Finish Level 3".
    SetText(level, fmt::format("{} {} {}", AtOrEmpty(dynamicText, 0), copy.level, AtOrEmpty(dynamicText, 1)));
    SetText(FinishedLevelLabel, fmt::format("{} {}", AtOrEmpty(dynamicText, 2), copy.level));
    // Kept for HighScoreAnim, which runs later and shows the high score object only if this is
    // set.
    Highscore = copy.highscoreFlag;
    SetText(OverAllScore, ToText(copy.overAllScore));
    UpdateLeaderboard();
}

void ResultScreenController::SetLocalization() {
    if (Languages::instance) XLocalize::LoadAll();
}

std::string ResultScreenController::LeaderboardOf(int scoreLevel) {
    const auto& boards = LeaderboardHandler::leaderBoardCollection;
    // Levels count from 1 and boards from 0, so level 1 takes boards[0]. Level 0, or one past the
    // last board, gives an empty string, and UpdateLeaderboard then keeps the leaderboardID it
    // has.
    return scoreLevel >= 1 && scoreLevel <= static_cast<int>(boards.size()) ? boards[scoreLevel - 1] : "";
}

void ResultScreenController::UpdateLeaderboard() {
    if (!leaderboard) return;
    const int scoreLevel = UIPointSystem ? UIPointSystem->level : 0;
    if (const std::string board = LeaderboardOf(scoreLevel); !board.empty()) leaderboard->leaderboardID = board;
    // The total is handed over for later use whether or not consent was given; logging in and
    // posting it need consent.
    leaderboard->SaveScoreForLaterUse(Total(), leaderboard->leaderboardID);
    if (Consent::Given()) {
        leaderboard->LogIn();
        leaderboard->AddScore(Total(), leaderboard->leaderboardID);
    }
}

int ResultScreenController::Total() const {
    // The total is read as the point system worked it out, not summed here from the four parts.
    // Without a point system it is 0.
    return UIPointSystem ? UIPointSystem->Scores[4] : 0;
}

int ResultScreenController::Difficulty() const {
    // The difficulty in the point system comes first, and the manager's current setting is only
    // the fallback. With neither, 0 still lights one star.
    if (UIPointSystem) return UIPointSystem->dificulty;
    const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance();
    return difficulty ? difficulty->GetDifficultyHighlight() : 0;
}

// The count-up

void ResultScreenController::UpdateScore(int target, float seconds, std::function<void()> onComplete, int scoreNumber,
                                         int UItarget) {
    // Set before the check, because a running CountUp reads targetScore again on each frame and so
    // follows the new value.
    targetScore = target;
    if (!updatingScore) StartRoutine("CountUp", CountUp(seconds, std::move(onComplete), scoreNumber, UItarget));
}

Routine ResultScreenController::CountUp(float seconds, std::function<void()> onComplete, int scoreNumber,
                                        int UItarget) {
    updatingScore = true;
    int value = scoreNumber;
    float t = 0;
    // If start and target are equal, the loop is skipped: nothing is written and onComplete still
    // runs.
    while (value != targetScore) {
        // A duration of zero or less makes t 1 on the first pass, so the count jumps straight to
        // its target.
        t += seconds > 0 ? Time::Delta() / seconds : 1;
        // In double: past 2^24 a float holds only even numbers, and an odd target would never be reached.
        const double from = scoreNumber;
        // Going from 100 to 150 in 0.2 seconds, after 0.05 seconds t is 0.25 and 112.5 is cut to
        // 112. Once t reaches 1 the clamp makes the value exactly the target, which is what ends
        // the loop.
        value = static_cast<int>(from + (targetScore - from) * Clamp01(t));
        WriteScore(value, UItarget);
        co_await NextFrame();
    }
    if (onComplete) onComplete();
    updatingScore = false;
}

void ResultScreenController::WriteScore(int value, int UItarget) {
    switch (UItarget) {
        case kCubesText: SetText(CubesScore, fmt::format("x {}", value)); break;
        case kOverallText: SetText(OverAllScore, ToText(value)); break;
        case kFinalScoreText:
            SetText(finalScore, ToText(value));
            // Only the final score moves scoreNum, since the next bonus step starts from it. The
            // gold and overall counts must leave it alone.
            scoreNum = value;
            break;
        default: break;
    }
}

// The chain of steps that the machines call

void ResultScreenController::StartCounters() {
    Cue(anim, "CollectingEnemyBlocks");
}

void ResultScreenController::BonusStep(int score) {
    // After the final step or a skip, doItOnce is false, so clip events that still arrive cannot
    // count past the total.
    if (!doItOnce) return;
    Cue(GlowAnim, "glow");
    // With scoreNum at 1200 and a bonus of 300, the text counts from 1200 to 1500. FinalPoints
    // later writes the exact total, whatever the steps have reached.
    UpdateScore(scoreNum + score, duration, {}, scoreNum, kFinalScoreText);
}

void ResultScreenController::StartCollectingEnemyBlocksAnimation() {
    // Without a point system the bonus is 0, so with no count running, start and target are equal
    // and the text stays as it is. The next three steps work the same way with their own entries
    // of Scores.
    BonusStep(UIPointSystem ? UIPointSystem->Scores[0] : 0);
}

void ResultScreenController::StartLevelFinishBonusAnimation() {
    BonusStep(UIPointSystem ? UIPointSystem->Scores[1] : 0);
}

void ResultScreenController::StartTimeCompletionBonusAnimation() {
    BonusStep(UIPointSystem ? UIPointSystem->Scores[2] : 0);
}

void ResultScreenController::StartDifficultyBonusAnimation() {
    BonusStep(UIPointSystem ? UIPointSystem->Scores[3] : 0);
}

void ResultScreenController::StartFinalScoreAnimation() {
    // Both the difficulty state and the final one may end here; the second changes nothing.
    if (!doItOnce) return;
    Cue(GlowAnim, "glow");
    // The total is written first, then HighScoreAnim clears doItOnce and schedules what follows.
    FinalPoints();
    HighScoreAnim();
}

void ResultScreenController::FinalPoints() {
    SetText(finalScore, ToText(Total()));
    SetText(finalScoreFly, ToText(Total()));
    // Brings the running score level with the total that is now shown.
    scoreNum = Total();
}

void ResultScreenController::HighScoreAnim() {
    // From here on the bonus steps, a repeated final step and CancelAnimation all return early,
    // until ResetResultsScreen sets this again.
    doItOnce = false;
    if (Highscore) SetShown(ObjectOf(HighscoreAnim), true);
    // With the default 2 seconds, the gold appears 2 seconds after the final score and the
    // leaderboard 2 seconds after that. Without a gold bonus the leaderboard takes the gold's
    // place, at 2 seconds.
    CallAfter(timeBetweenScores, isGoldBonus ? "StartGoldBonusPoints" : "StartLeaderboardAnimation");
}

void ResultScreenController::StartGoldBonusPoints() {
    Cue(HighscoreAnim, "reset");
    SetShown(ObjectOf(HighscoreAnim), false);
    SetShown(GoldObject, true);
    CallAfter(timeBetweenScores, "StartLeaderboardAnimation");
}

void ResultScreenController::StartLeaderboardAnimation() {
    // Hidden here as well, because without a gold bonus StartGoldBonusPoints never ran to do it.
    SetShown(ObjectOf(HighscoreAnim), false);
    if (const Ref<Animator> own = Get<Animator>()) own->Cue("leaderboard");
    StarsAnimation();
}

void ResultScreenController::StarsAnimation() {
    // Both StartLeaderboardAnimation and CancelAnimation come here, and the flag keeps the stars
    // from starting twice before the next reset.
    if (starsShown_) return;
    starsShown_ = true;
    StartRoutine("KeepFinalScore", KeepFinalScore());
    // Difficulty counts from 0 and the first star is always earned at that level: a difficulty of
    // 1 gives 2 lit stars, so of three stars only stars[2] gets the unearned texture.
    const int lit = Difficulty() + 1;
    for (int star = lit; star < Size(stars); ++star) {
        const Ref<Image> image = stars[star] ? stars[star]->Get<Image>() : nullptr;
        if (image && Size(starsSprites) > 1) image->texture = starsSprites[1];
    }
    // Started after the textures are set, because ShowStars reveals the unearned stars too.
    StartRoutine("ShowStars", ShowStars());
}

Routine ResultScreenController::KeepFinalScore() {
    // Something else may still write to this text as the stars begin. The total is put back each
    // frame until a check finds it unchanged, and then the routine ends; it does not watch the
    // text after that.
    while (finalScore && finalScore->text != ToText(Total())) {
        finalScore->text = ToText(Total());
        co_await NextFrame();
    }
}

Routine ResultScreenController::ShowStars() {
    for (int star = 0; star < Size(stars); ++star) {
        // The first star appears at once and each later one after another half second, so three
        // stars take one second.
        if (star > 0) co_await Seconds(kStarSeconds);
        SetShown(stars[star], true);
    }
}

// Paying

void ResultScreenController::AddGoldCubes() {
    if (goldPaid_) return;
    // Marked before paying, so that the clip and CreditWhatIsOwed cannot both pay.
    // ResetResultsScreen does not clear this flag or overallAdded_, so showing the same screen
    // again pays nothing more.
    goldPaid_ = true;
    const int gold = UIPointSystem ? UIPointSystem->gold : 0;
    // Read before the gold is added, to give the count its start: a balance of 40 and 12 gold
    // count from 40 to 52. The gold itself is in the balance at once, however far the count gets.
    const int before = BlockCurrency::Balance();
    BlockCurrency::Add(gold);
    UpdateScore(before + gold, kPaySeconds, {}, before, kCubesText);
    EnableAnimator(totalCubesUI, true);
}

void ResultScreenController::SetOverAllScore() {
    // Without a point system the flag stays clear, because there is no score to add yet.
    if (overallAdded_ || !UIPointSystem) return;
    overallAdded_ = true;
    EnableAnimator(overAllScoreObj, true);
    UIPoitSystemController& copy = *UIPointSystem;
    const int overall = copy.overAllScore + Total();
    // The count takes the old overall score as its start, so this comes before the field is
    // overwritten. An overall 5000 with a total of 1500 counts from 5000 to 6500.
    UpdateScore(overall, kPaySeconds, {}, copy.overAllScore, kOverallText);
    copy.overAllScore = overall;
    if (const Ref<PointSystemManager> scores = Locator::Get<PointSystemManager>()) {
        scores->SetOverallScore(copy.overAllScore);
    }
}

void ResultScreenController::CreditWhatIsOwed() {
    // A screen that was never opened has shown no result, so leaving through it pays nothing.
    if (!opened_) return;
    if (isGoldBonus) AddGoldCubes();
    // Both payments check their own flags, so whatever the animation has already paid is not paid
    // again here.
    SetOverAllScore();
    Store::Save();
}

void ResultScreenController::CancelAnimation() {
    if (!doItOnce) return;
    // Cleared first, so that clip events arriving after the skip add no more bonuses.
    doItOnce = false;
    // Has to come before StarsAnimation, whose own routines it would otherwise stop.
    StopAllRoutines();
    // A stopped CountUp never reaches the line that clears this. Left true, it would keep
    // UpdateScore from starting the gold and overall counts.
    updatingScore = false;
    Cue(anim, "CancelAnimation");
    FinalPoints();
    Cue(resultScreenAnim, "leaderboard");
    Cue(leaderboardAnim, "open");
    Cue(HighscoreAnim, "reset");
    Cue(goldAnim, "reset");
    StarsAnimation();
    // Skipping jumps over the final step, which would have led to the gold.
    if (isGoldBonus && !goldPaid_ && !HasPendingCall("StartGoldBonusPoints")) {
        // Unlike StartGoldBonusPoints, this schedules no leaderboard step, because the leaderboard
        // has already been cued above.
        CallAfter(timeBetweenScores, [this] {
            SetShown(ObjectOf(HighscoreAnim), false);
            SetShown(GoldObject, true);
        });
    }
}

// Runs from OnDisable and puts the screen back to where its animations start. The payment flags
// and opened_ are left as they are.
void ResultScreenController::ResetResultsScreen() {
    scoreNum = 0;
    if (const Ref<Animator> own = Get<Animator>()) own->Cue("reset");
    Cue(anim, "reset");
    Cue(leaderboardAnim, "reset");
    SetShown(ObjectOf(leaderboardAnim), false);
    Cue(HighscoreAnim, "reset");
    SetShown(ObjectOf(HighscoreAnim), false);
    Cue(goldAnim, "reset");
    // These two animators stay off until SetOverAllScore and AddGoldCubes switch them on with
    // their payments.
    EnableAnimator(overAllScoreObj, false);
    EnableAnimator(totalCubesUI, false);
    SetShown(finalScoreUI, false);
    if (bonusesUI) bonusesUI->transform().SetLocalPosition({});
    if (finalScoreLabelUI) finalScoreLabelUI->transform().SetLocalPosition(kFinalScoreLabelRest);
    SetShown(ObjectOf(goldAnim), false);
    SetShown(GoldObject, false);
    // Lets the bonus steps, the final step and skipping work again at the next showing.
    doItOnce = true;
    starsShown_ = false;
    // Star 0 is skipped because at least one star is lit for any difficulty from 0 up, so its
    // texture was never replaced.
    for (int star = 1; star < Size(stars); ++star) {
        const Ref<Image> image = stars[star] ? stars[star]->Get<Image>() : nullptr;
        if (image && !starsSprites.empty()) image->texture = starsSprites[0];
    }
}

// Leaving

void ResultScreenController::Leave(const std::function<void()>& load) {
    // Paying and saving come first, because load may replace the scene that holds this screen and
    // the scores.
    CreditWhatIsOwed();
    // Undoes PauseGame, so that the next scene does not start with time standing still.
    Time::SetScale(1);
    load();
}

void ResultScreenController::GPSChecker() {
    // With nobody to ask, asking is skipped rather than the way on.
    if (Consent::Given() || !leaderboard || !leaderboard->areYouSurePopup) {
        Log::Info("NOLDBRDS");
        NextLevel();
    } else {
        // This branch only shows the question. Nothing is paid and no scene loads until another
        // call leaves the screen.
        SetShown(leaderboard->areYouSurePopup, true);
        Log::Info("LDBRDS");
    }
}

void ResultScreenController::NextLevel() {
    Leave([this] {
        const std::string scene = SceneManagement::Name();
        // The two linear levels are matched by scene name and return early, so they touch none of
        // the progress keys below.
        if (HasText(scene, "Level1Linear")) return UIManager::LoadScene("Level2Linear");
        if (HasText(scene, "Level2Linear")) return UIManager::LoadScene(SceneName::kMenu);

        // Wave mode counts as level 1, so finishing it stores 2 in LevelToZoom.
        const int index = SceneManagement::IsWaveMode(scene) ? 1 : SceneManagement::LevelIndex();
        SetShown(parentCanvas, false);
        // Read before GameFinished is set further down, so the run that finishes the game still
        // takes this first branch.
        if (Store::GetInt("GameFinished") != 1) {
            Store::SetInt("LevelToZoom", index + 1);
            Store::SetInt("ComesFromMenu", 1);
        } else {
            Store::SetInt("ComesFromMenu", 0);
        }
        const Ref<LaunchController> app = LaunchController::Instance;
        // With 5 levels, finishing level 3 opens the level selection with LevelToZoom at 4, while
        // finishing level 5 falls through to the end of the game and the menu.
        if (app && index < app->levelCount()) return UIManager::LoadScene(SceneName::kLevelSelect);
        Store::SetInt("GameFinished", 1);
        Store::SetInt("ReturnToMenuFromLevelFinished", 1);
        if (const Ref<UIManager> ui = UIManager::instance) {
            ui->returnFromLevel = 1;
            ui->CheckIfReturningFromLevel();
        }
        UIManager::LoadScene(SceneName::kMenu);
    });
}

void ResultScreenController::Retry() {
    // A retry goes through Leave too, so the gold and score of the finished run are kept.
    Leave([this] {
        SetShown(parentCanvas, false);
        UIManager::LoadScene(SceneManagement::Name());
    });
}

void ResultScreenController::GoHome() {
    Leave([] { UIManager::LoadScene(SceneName::kMenu); });
}

void ResultScreenController::RemovePopup() {
    // The skip comes before Leave, because its StopAllRoutines would otherwise stop the counts
    // that crediting starts. If the final step has already run, it does nothing.
    CancelAnimation();
    Leave([this] {
        // Closing waits until Leave has paid, and comes before the menu is loaded.
        CloseResultsScreen();
        SceneManagement::Load(SceneName::kMenu);
    });
}

void ResultScreenController::CloseResultsScreen() {
    SetShown(object(), false);
    SetShown(parentCanvas, false);
}

void ResultScreenController::ShowLeaderboard() {
    if (Consent::Given() && leaderboard) leaderboard->OnShowLeaderBoard();
}

void ResultScreenController::SetLeaderboardValues() {
    if (!leaderboard) return;
    leaderboard->ClearLeaderboard();
    leaderboard->LoadScores(3);
}

void ResultScreenController::PauseGame() {
    // Leave sets the scale back to 1, so the exits that go through it need no separate resume.
    Time::SetScale(0);
}

// The clip events' relay

void ScoreCounterTrigger::Describe(Type<ScoreCounterTrigger>& type) {
    type.State("resultScreen", &ScoreCounterTrigger::resultScreen);
    type.Method("triggerCounter0", &ScoreCounterTrigger::triggerCounter0)
        .Method("triggerCounter1", &ScoreCounterTrigger::triggerCounter1)
        .Method("triggerCounter2", &ScoreCounterTrigger::triggerCounter2)
        .Method("triggerCounter3", &ScoreCounterTrigger::triggerCounter3)
        .Method("triggerCounter4", &ScoreCounterTrigger::triggerCounter4);
}
TESSERA_CLASS(ScoreCounterTrigger);

void ScoreCounterTrigger::OnFirstFrame() {
    // Until this lookup succeeds the reference is empty, and the triggers below ignore their
    // events.
    resultScreen = Locator::Get<ResultScreenController>();
}

// Counters 0 to 3 match entries 0 to 3 of Scores, and counter 4 ends the count. They should fire
// in that order, because the final step makes any later bonus step do nothing.
void ScoreCounterTrigger::triggerCounter0() {
    if (resultScreen) resultScreen->StartCollectingEnemyBlocksAnimation();
}

void ScoreCounterTrigger::triggerCounter1() {
    if (resultScreen) resultScreen->StartLevelFinishBonusAnimation();
}

void ScoreCounterTrigger::triggerCounter2() {
    if (resultScreen) resultScreen->StartTimeCompletionBonusAnimation();
}

void ScoreCounterTrigger::triggerCounter3() {
    if (resultScreen) resultScreen->StartDifficultyBonusAnimation();
}

void ScoreCounterTrigger::triggerCounter4() {
    if (resultScreen) resultScreen->StartFinalScoreAnimation();
}

}  // namespace tessera
