#include "game/levels/enemy_counter.h"

#include "game/ui/visibility.h"

namespace tessera {

void EnemyCounter::Describe(Type<EnemyCounter>& type) {
    type.Field("parentCanvas", &EnemyCounter::parentCanvas)
        .Method("StartResultScreen", &EnemyCounter::StartResultScreen);
}
TESSERA_CLASS(EnemyCounter);

void EnemyCounter::StartResultScreen() {
    SetShown(parentCanvas, true);
}

}  // namespace tessera
