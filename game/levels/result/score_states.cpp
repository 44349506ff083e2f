#include "game/levels/result/score_states.h"

#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "game/levels/result/result_screen_controller.h"

namespace tessera {

TESSERA_CLASS(ScoreState);
TESSERA_CLASS(CollectedEnemyCubesScore);
TESSERA_CLASS(LevelFinishBonusScore);
TESSERA_CLASS(TimeCompletionBonusScore);
TESSERA_CLASS(DifficultyBonusScore);
TESSERA_CLASS(FinalBonusScore);
TESSERA_CLASS(GoldEarnedScore);

void ScoreState::OnEnter(Animator& /*animator*/) {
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
    ScoreState::OnEnter(animator);
    if (!resultScreen) return;
    resultScreen->AddGoldCubes();
    Log::Info("Starting add Gold Cubes");
}

}  // namespace tessera
