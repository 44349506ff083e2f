/*
 * Heals the player on contact or on a direct call to PickUpItem. The player is looked up once on
 * the first frame, and without one both ways in do nothing. A player at full health leaves the
 * pickup in place.
 */
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/fps_player.h"

namespace tessera {

void HealthPickup::Describe(Type<HealthPickup>& type) {
    type.Field("healthToAdd", &HealthPickup::healthToAdd)
        .Field("removeOnUse", &HealthPickup::removeOnUse)
        .Field("pickupSound", &HealthPickup::pickupSound)
        .Field("fullSound", &HealthPickup::fullSound)
        .Field("healthPickupReticle", &HealthPickup::healthPickupReticle)
        .Field("fullText", &HealthPickup::fullText)
        .Field("time", &HealthPickup::time);
    type.Method("PickUpItem", &HealthPickup::PickUpItem);
}
TESSERA_CLASS(HealthPickup);

void HealthPickup::OnFirstFrame() {
    FPSPlayerComponent = Locator::Get<FPSPlayer>();
}

void HealthPickup::OnContactStart(const Collision& collision) {
    if (FPSPlayerComponent && collision.object().tag() == Tag::kPlayer) PickUpItem();
}

void HealthPickup::PickUpItem() {
    if (!FPSPlayerComponent) return;
    FPSPlayer& player = *FPSPlayerComponent;
    const bool sniper = SceneManagement::InSniperScene();
    // Any missing health is enough: 99 of 100 uses the pickup, 100 of 100 does not.
    if (player.hitPoints < player.maximumHitPoints) {
        player.HealPlayer(healthToAdd);
        pickup::PlaySound(pickupSound, sniper ? player.transform().position() : transform().position());
        if (removeOnUse) Destroy(&object());
        return;
    }
    pickup::PlaySound(fullSound, player.transform().position());
    // The routine runs on this pickup, which this branch does not destroy, so it can finish.
    if (sniper && fullText) StartRoutine(pickup::ShowFor(fullText, time));
}

}  // namespace tessera
