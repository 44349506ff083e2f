/*
 * Logs the tag of whatever the bullet touches, then passes `damage` to the player's component if
 * the tag is the player's. The bullet itself is not removed here.
 */
#include "game/enemies/helicopter/horde_helicopter_bullet.h"

#include "game/core/layers.h"
#include "game/player/fps_player.h"

namespace tessera {

void HelicopterBulletController::Describe(Type<HelicopterBulletController>& type) {
    type.Field("damage", &HelicopterBulletController::damage);
}
TESSERA_CLASS(HelicopterBulletController);

void HelicopterBulletController::OnContactStart(const Collision& collision) {
    Log::Info("Helicopter bullet hit: {}", collision.object().tag());
    if (collision.object().tag() != Tag::kPlayer) return;
    // A tagged object without this component is passed over.
    if (const Ref<FPSPlayer> struck = collision.object().Get<FPSPlayer>()) struck->ApplyDamage(damage);
}

}  // namespace tessera
