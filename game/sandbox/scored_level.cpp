/*
 * Fills in the scorer as if a level had just ended, then has the result screen's controller read
 * the scores. The numbers must all be in place before that last call. Without a scorer it does
 * nothing.
 */
#include "game/sandbox/scored_level.h"

#include "game/core/locator.h"
#include "game/levels/point_system_manager.h"

namespace tessera {

void ScoredLevel::Describe(Type<ScoredLevel>& type) {
    type.Field("scores", &ScoredLevel::scores)
        .Field("level", &ScoredLevel::level)
        .Field("bonuses", &ScoredLevel::bonuses);
}
TESSERA_CLASS(ScoredLevel);

void ScoredLevel::OnFirstFrame() {
    if (!scores) return;
    PointSystemManager& to = *scores;
    // Scored already, so that nothing computes the end again.
    to.doItOnce = false;
    to.currentLevel = level;
    to.CollectingEnemyBlocks = bonuses[0];
    to.LevelFinishBonus = bonuses[1];
    to.TimeCompletionBonus = bonuses[2];
    to.DifficultyBonus = bonuses[3];
    // Bonuses of 100, 50, 25 and 10 give a total of 185.
    to.TotalPoints = bonuses[0] + bonuses[1] + bonuses[2] + bonuses[3];
    // The copy may have woken first.
    if (const Ref<UIPoitSystemController> copy = Locator::Get<UIPoitSystemController>()) copy->GetScores();
}

}  // namespace tessera
