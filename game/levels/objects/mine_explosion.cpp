#include "game/levels/objects/mine_explosion.h"

namespace tessera {

void MineExplosion::Describe(Type<MineExplosion>& type) {
    type.State("detonated", &MineExplosion::detonated).Method("ApplyDamage", &MineExplosion::ApplyDamage);
}
TESSERA_CLASS(MineExplosion);

}  // namespace tessera
