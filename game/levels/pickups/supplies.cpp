/*
 * Lets the player use armour, food and drink, and turns an object at a steady rate. The three
 * supplies look up the player on their first frame, and their PickUpItem does nothing without one.
 * Armour is refused at full health, food without hunger and drink without thirst; a refusal plays
 * the full sound and leaves the pickup in place. Armour is taken on contact, while food and drink
 * handle no contact here and wait for a call to their registered PickUpItem.
 */
#include "game/levels/pickups/supplies.h"

#include "engine/render/material.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// Heals by `amount`, but never past the maximum.
void Restore(FPSPlayer& player, float amount) {
    // With 97 of 100 points and an amount of 5, this heals 3. Callers first check that the player
    // is below the maximum, so the difference is above zero.
    player.HealPlayer(std::min(amount, player.maximumHitPoints - player.hitPoints));
}

}  // namespace

void Pickup_Armor::Describe(Type<Pickup_Armor>& type) {
    type.Field("suitUpgradeCanvas", &Pickup_Armor::suitUpgradeCanvas)
        .Field("helmet", &Pickup_Armor::helmet)
        .Field("exoSuitTexture", &Pickup_Armor::exoSuitTexture)
        .Field("playerMat", &Pickup_Armor::playerMat)
        .Field("newWalkSpeed", &Pickup_Armor::newWalkSpeed)
        .Field("newSpeed", &Pickup_Armor::newSpeed)
        .Field("newJumpSpeed", &Pickup_Armor::newJumpSpeed)
        .Field("healthToAdd", &Pickup_Armor::healthToAdd)
        .Field("removeOnUse", &Pickup_Armor::removeOnUse)
        .Field("pickupSound", &Pickup_Armor::pickupSound)
        .Field("fullSound", &Pickup_Armor::fullSound);
    type.Method("PickUpItem", &Pickup_Armor::PickUpItem);
}
TESSERA_CLASS(Pickup_Armor);

void Pickup_Armor::OnFirstFrame() {
    FPSPlayerComponent = Locator::Get<FPSPlayer>();
    FPSWalkerComponent = Locator::Get<FPSRigidBodyWalker>();
}

void Pickup_Armor::OnContactStart(const Collision& collision) {
    // Goes by the tag, unlike WalkInPickup, which compares the object with the player's own.
    if (FPSPlayerComponent && collision.object().tag() == Tag::kPlayer) PickUpItem();
}

void Pickup_Armor::PickUpItem() {
    if (!FPSPlayerComponent) return;
    FPSPlayer& player = *FPSPlayerComponent;
    // At full health the method ends here, before the helmet, the texture and the speeds, so an
    // unhurt player cannot put the suit on.
    if (player.hitPoints >= player.maximumHitPoints) return pickup::PlaySound(fullSound, transform().position());
    player.HealPlayer(healthToAdd);
    pickup::PlaySound(pickupSound, transform().position());
    if (removeOnUse) Destroy(&object());
    SetShown(helmet, true);
    // The material is shared, so the new texture shows on whatever else uses the same one.
    if (playerMat) playerMat->texture = exoSuitTexture;
    if (FPSWalkerComponent) {
        // The three values replace the walker's speeds and are not added to them, so they must be
        // full speeds and not bonuses.
        FPSWalkerComponent->jumpSpeed = static_cast<float>(newJumpSpeed);
        FPSWalkerComponent->walkSpeed = static_cast<float>(newWalkSpeed);
        FPSWalkerComponent->sprintSpeed = static_cast<float>(newSpeed);
    }
    SetShown(suitUpgradeCanvas, true);
}

void FoodPickup::Describe(Type<FoodPickup>& type) {
    type.Field("hungerToRemove", &FoodPickup::hungerToRemove)
        .Field("healthToRestore", &FoodPickup::healthToRestore)
        .Field("removeOnUse", &FoodPickup::removeOnUse)
        .Field("pickupSound", &FoodPickup::pickupSound)
        .Field("fullSound", &FoodPickup::fullSound);
    type.State("removeHunger", &FoodPickup::removeHunger).State("restoreHealth", &FoodPickup::restoreHealth);
    type.Method("PickUpItem", &FoodPickup::PickUpItem);
}
TESSERA_CLASS(FoodPickup);

void FoodPickup::OnFirstFrame() {
    // A position, not a transform: it is taken once, so the sounds play where the food first stood
    // even if it is moved later.
    myTransform = transform().position();
    FPSPlayerComponent = Locator::Get<FPSPlayer>();
}

void FoodPickup::PickUpItem() {
    if (!FPSPlayerComponent) return;
    FPSPlayer& player = *FPSPlayerComponent;
    removeHunger = player.usePlayerHunger && player.hungerPoints > 0;
    // Depends on removeHunger, so a hurt player who is not hungry cannot use food to heal.
    restoreHealth = removeHunger && player.hitPoints < player.maximumHitPoints;
    if (!removeHunger) return pickup::PlaySound(fullSound, myTransform);
    // Capped at the hunger there is: with 10 points and 15 to remove, the change passed on is -10.
    player.UpdateHunger(-std::min(static_cast<float>(hungerToRemove), player.hungerPoints));
    if (restoreHealth) Restore(player, static_cast<float>(healthToRestore));
    pickup::PlaySound(pickupSound, myTransform);
    if (removeOnUse) Destroy(&object());
}

void DrinkPickup::Describe(Type<DrinkPickup>& type) {
    type.Field("thirstToRemove", &DrinkPickup::thirstToRemove)
        .Field("healthToRestore", &DrinkPickup::healthToRestore)
        .Field("removeOnUse", &DrinkPickup::removeOnUse)
        .Field("pickupSound", &DrinkPickup::pickupSound)
        .Field("fullSound", &DrinkPickup::fullSound);
    type.State("removeThirst", &DrinkPickup::removeThirst).State("restoreHealth", &DrinkPickup::restoreHealth);
    type.Method("PickUpItem", &DrinkPickup::PickUpItem);
}
TESSERA_CLASS(DrinkPickup);

void DrinkPickup::OnFirstFrame() {
    myTransform = transform().position();
    FPSPlayerComponent = Locator::Get<FPSPlayer>();
}

void DrinkPickup::PickUpItem() {
    if (!FPSPlayerComponent) return;
    FPSPlayer& player = *FPSPlayerComponent;
    // With thirst switched off for the player, the drink is refused whatever the points say.
    removeThirst = player.usePlayerThirst && player.thirstPoints > 0;
    restoreHealth = removeThirst && player.hitPoints < player.maximumHitPoints;
    if (!removeThirst) return pickup::PlaySound(fullSound, myTransform);
    player.UpdateThirst(-std::min(static_cast<float>(thirstToRemove), player.thirstPoints));
    // Runs only for a player below full health, as Restore expects.
    if (restoreHealth) Restore(player, static_cast<float>(healthToRestore));
    pickup::PlaySound(pickupSound, myTransform);
    if (removeOnUse) Destroy(&object());
}

void Spin::Describe(Type<Spin>& type) {
    type.Field("speed", &Spin::speed);
}
TESSERA_CLASS(Spin);

void Spin::OnFrame() {
    // Scaled by the frame time, so the rate does not depend on the frame rate: at speed 10, a
    // frame of 0.02 seconds turns the object by 0.2 degrees.
    transform().Turn({0, speed * Time::Delta(), 0});
}

}  // namespace tessera
