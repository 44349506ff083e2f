/*
 * Registers the HUD's references and wires two of its buttons to the player's weapons. Normal and
 * Controls describe their own fields, and the outer type registers each group as one field. While
 * the component is enabled, the up events of the next and previous buttons lead to the inventory.
 */
#include "game/ui/hud/ui_game_play.h"

#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/touch/joystick.h"
#include "game/player/touch/ui_button.h"
#include "game/ui/visibility.h"

namespace tessera {

void UIGamePlay::Normal::Describe(Type<Normal>& type) {
    type.Field("cubePanel", &Normal::cubePanel).Field("crosshairs", &Normal::crosshairs);
    type.Field("tapIcon", &Normal::tapIcon).Field("tapLabel", &Normal::tapLabel);
    type.Field("tapSprite", &Normal::tapSprite).Field("swapSprite", &Normal::swapSprite);
    type.Field("noPickupSprite", &Normal::noPickupSprite);
}

void UIGamePlay::Controls::Describe(Type<Controls>& type) {
    type.Field("firePanel", &Controls::firePanel).Field("fireButtonImage", &Controls::fireButtonImage);
    type.Field("joystick", &Controls::joystick).Field("pauseButtonGameObject", &Controls::pauseButtonGameObject);
}

void UIGamePlay::Describe(Type<UIGamePlay>& type) {
    using Self = UIGamePlay;
    type.Field("_normal", &Self::_normal).Field("_controls", &Self::_controls);
    type.Field("crosshairsHit", &Self::crosshairsHit).Field("crosshairsAim", &Self::crosshairsAim);
    type.Field("runButton", &Self::runButton).Field("staminaButton", &Self::staminaButton);
    type.Field("jumputton", &Self::jumputton);
    type.Field("zoomButton1", &Self::zoomButton1).Field("zoomButton2", &Self::zoomButton2);
    type.Field("weaponswap1", &Self::weaponswap1).Field("weaponswap2", &Self::weaponswap2);
    type.Field("strafearrows", &Self::strafearrows);
    type.Field("prevButton", &Self::prevButton).Field("nextButton", &Self::nextButton).Field("popup", &Self::popup);
    // These are getters and not fields: each reads its value out of `_normal` or `_controls` when
    // asked, so no entry is stored twice.
    type.State("normal", &Self::normal).State("controls", &Self::controls).State("cubePanel", &Self::cubePanel);
    type.State("crosshairs", &Self::crosshairs).State("tapIcon", &Self::tapIcon).State("tapLabel", &Self::tapLabel);
    // `sawpSprite` reads the group's `swapSprite`; both spellings stand for the same texture.
    type.State("tapSprite", &Self::tapSprite).State("sawpSprite", &Self::sawpSprite);
    type.State("noPickupSprite", &Self::noPickupSprite).State("firePanel", &Self::firePanel);
    type.State("fireButtonImage", &Self::fireButtonImage).State("joystick", &Self::joystick);
    type.State("pauseButtonGameObject", &Self::pauseButtonGameObject);
    type.Method("SwitchNextWeapon", &Self::SwitchNextWeapon)
        .Method("SwitchPreviousWeapon", &Self::SwitchPreviousWeapon);
    type.Method("ActiveAllPopups", &Self::ActiveAllPopups);
}
TESSERA_CLASS(UIGamePlay);

void UIGamePlay::OnEnable() {
    // Subscribed under `this`, which OnDisable uses to find the subscription again. The two must
    // stay paired, or a HUD that is hidden and shown again would gather subscriptions.
    if (nextButton) nextButton->up.Add(this, &UIGamePlay::SwitchNextWeapon);
    if (prevButton) prevButton->up.Add(this, &UIGamePlay::SwitchPreviousWeapon);
}

void UIGamePlay::OnDisable() {
    if (nextButton) nextButton->up.RemoveAll(this);
    if (prevButton) prevButton->up.RemoveAll(this);
}

void UIGamePlay::SwitchNextWeapon() {
    // The inventory is looked up at each press and not kept, so a new one needs no rewiring here.
    // Without one the press does nothing.
    if (const Ref<PlayerWeapons> inventory = Locator::Get<PlayerWeapons>()) inventory->SwitchToNext();
}

void UIGamePlay::SwitchPreviousWeapon() {
    if (const Ref<PlayerWeapons> inventory = Locator::Get<PlayerWeapons>()) inventory->SwitchToPrevious();
}

void UIGamePlay::ActiveAllPopups(bool value) {
    // Sets every entry to the same value instead of toggling it, so popups in mixed states end up
    // alike.
    for (const Ref<Object>& entry : popup) SetShown(entry, value);
}

}  // namespace tessera
