#include "game/services/rate_us_manager.h"

namespace tessera {

void RateUsManager::Describe(Type<RateUsManager>& type) {
    type.Field("messageText", &RateUsManager::messageText);
}
TESSERA_CLASS(RateUsManager);

}  // namespace tessera
