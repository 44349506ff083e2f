#include "game/enemies/framework/head_shot.h"

#include "game/enemies/framework/stats.h"

namespace tessera {

void HeadShot::Describe(Type<HeadShot>& type) {
    type.Field("curEnemyDmg", &HeadShot::curEnemyDmg).State("isHeadShot", &HeadShot::isHeadShot);
    type.Method("Hit", &HeadShot::Hit);
}
TESSERA_CLASS(HeadShot);

void HeadShot::OnFirstFrame() {
    curEnemyDmg = object().GetAbove<Stats>();
}

}  // namespace tessera
