/*
 * Hands damage that reaches this component on to the player, whom it looks up on the first frame.
 */
#include "game/player/lean_collider_damage.h"

#include "game/core/locator.h"
#include "game/player/fps_player.h"

namespace tessera {

void LeanColliderDamage::Describe(Type<LeanColliderDamage>& type) {
    type.State("player", &LeanColliderDamage::player).Method("ApplyDamage", &LeanColliderDamage::ApplyDamage);
}
TESSERA_CLASS(LeanColliderDamage);

void LeanColliderDamage::OnFirstFrame() {
    player = Locator::Get<FPSPlayer>();
}

// Damage is dropped while player is empty.
void LeanColliderDamage::ApplyDamage(float damage) {
    if (player) player->ApplyDamage(ToInt(damage));
}

}  // namespace tessera
