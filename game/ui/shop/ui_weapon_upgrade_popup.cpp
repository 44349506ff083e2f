/*
 * Runs the pop-up that grants free cubes. While it is enabled, both its close button and the back
 * button lead to Close, and OnDisable undoes both links. ShowAd adds the cubes to the balance and
 * then goes through Close as well, so every way out hides the pop-up and has the shop redraw the
 * weapon in the middle of the row.
 */
#include "game/ui/shop/ui_weapon_upgrade_popup.h"

#include "engine/animation/animator.h"
#include "engine/online/analytics.h"
#include "game/core/finder.h"
#include "game/levels/economy/block_currency.h"
#include "game/player/touch/ui_button.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/shop/ui_weapon_upgrade_screen.h"
#include "game/ui/shop/weapon_world_space_page.h"

namespace tessera {

void UIWeaponUpgradePopup::Describe(Type<UIWeaponUpgradePopup>& type) {
    type.Field("closeButton", &UIWeaponUpgradePopup::closeButton)
        .Field("wacthVideosButton", &UIWeaponUpgradePopup::wacthVideosButton)
        .Field("currencyAnimator", &UIWeaponUpgradePopup::currencyAnimator);
    type.State("screen", &UIWeaponUpgradePopup::screen);
    type.Method("ShowAd", &UIWeaponUpgradePopup::ShowAd).Method("Close", &UIWeaponUpgradePopup::Close);
}
TESSERA_CLASS(UIWeaponUpgradePopup);

void UIWeaponUpgradePopup::OnEnable() {
    if (closeButton) closeButton->AddOnUp(this, &UIWeaponUpgradePopup::Close);
    // Holds a reference to the pop-up and tests it when called, since the back button may keep the
    // function longer than the pop-up lives.
    BackButton::AddPopUpFunctionality([self = Ref(this)] {
        if (self) self->Close();
    });
}

void UIWeaponUpgradePopup::OnDisable() {
    if (closeButton) closeButton->RemoveOnUp(this, &UIWeaponUpgradePopup::Close);
    BackButton::CloseCurrentPopUp();
}

void UIWeaponUpgradePopup::Close() {
    object().SetActive(false);
    const Ref<UIWeaponUpgradeScreen> shop = Finder::Get<UIWeaponUpgradeScreen>();
    const Ref<WeaponWorldSpacePage> row = Finder::Get<WeaponWorldSpacePage>();
    // The slots were last drawn for the balance at that time; drawing them again switches on those
    // that the new cubes can pay for, and puts back a slot whose tap led here.
    if (shop && row) shop->UpdateSelectedWeapon(row->Selected());
}

void UIWeaponUpgradePopup::ShowAd() {
    screen = Finder::Get<UIWeaponUpgradeScreen>();
    Analytics::Send("WeaponUpgradesFreeCubesPopUp");
    if (screen) {
        BlockCurrency::Add(screen->rewardedCubes);
        screen->UpdateBlockCurrencyText();
    }
    // Comes after the cubes are added, because the redraw in Close compares prices with the
    // balance.
    Close();
    if (currencyAnimator) currencyAnimator->Cue("Play");
}

}  // namespace tessera
