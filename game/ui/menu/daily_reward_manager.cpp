#include "game/ui/menu/daily_reward_manager.h"

namespace tessera {

void DailyRewardManager::Describe(Type<DailyRewardManager>& type) {
    type.Field("dailyWords", &DailyRewardManager::dailyWords);
}
TESSERA_CLASS(DailyRewardManager);

}  // namespace tessera
