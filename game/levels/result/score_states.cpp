/*
 * Advances the result screen's count-up from an animator: leaving one state starts the animation
 * of the amount that follows, so the sequence comes from the animator's states and not from a loop
 * here. `ScoreState::OnEnter` looks up the screen and keeps it in `resultScreen`, which the exit
 * handlers of the derived states then use. The gold state is the exception, as it does its work on
 * entry.
 */
#include "game/levels/result/score_states.h"

#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "game/levels/result/result_screen_controller.h"

namespace tessera {

void ScoreState::Describe(Type<ScoreState>& type) {
    type.Extends<StateBehaviour>();
}
TESSERA_CLASS(ScoreState);

void CollectedEnemyCubesScore::Describe(Type<CollectedEnemyCubesScore>& type) {
    type.Extends<ScoreState>();
}
TESSERA_CLASS(CollectedEnemyCubesScore);

void LevelFinishBonusScore::Describe(Type<LevelFinishBonusScore>& type) {
    type.Extends<ScoreState>();
}
TESSERA_CLASS(LevelFinishBonusScore);

void TimeCompletionBonusScore::Describe(Type<TimeCompletionBonusScore>& type) {
    type.Extends<ScoreState>();
}
TESSERA_CLASS(TimeCompletionBonusScore);

void DifficultyBonusScore::Describe(Type<DifficultyBonusScore>& type) {
    type.Extends<ScoreState>();
}
TESSERA_CLASS(DifficultyBonusScore);

void FinalBonusScore::Describe(Type<FinalBonusScore>& type) {
    type.Extends<ScoreState>();
}
TESSERA_CLASS(FinalBonusScore);

void GoldEarnedScore::Describe(Type<GoldEarnedScore>& type) {
    type.Extends<ScoreState>();
}
TESSERA_CLASS(GoldEarnedScore);

void ScoreState::OnEnter(Animator& /*animator*/) {
    // Looked up again at each entry, so a state that is entered twice does not rely on the screen
    // found the first time.
    resultScreen = Find::ByType<ResultScreenController>();
}

void CollectedEnemyCubesScore::OnExit(Animator& /*animator*/) {
    if (resultScreen) resultScreen->StartLevelFinishBonusAnimation();
}

void LevelFinishBonusScore::OnExit(Animator& /*animator*/) {
    if (resultScreen) resultScreen->StartTimeCompletionBonusAnimation();
}

void TimeCompletionBonusScore::OnExit(Animator& /*animator*/) {
    if (resultScreen) resultScreen->StartDifficultyBonusAnimation();
}

void DifficultyBonusScore::OnExit(Animator& /*animator*/) {
    if (resultScreen) resultScreen->StartFinalScoreAnimation();
}

void FinalBonusScore::OnExit(Animator& /*animator*/) {
    if (resultScreen) resultScreen->StartFinalScoreAnimation();
}

void GoldEarnedScore::OnEnter(Animator& animator) {
    // This override replaces the base lookup, so it has to call it first; otherwise `resultScreen`
    // could still be empty and no gold would be added.
    ScoreState::OnEnter(animator);
    if (!resultScreen) return;
    resultScreen->AddGoldCubes();
    Log::Info("Starting add Gold Cubes");
}

}  // namespace tessera
