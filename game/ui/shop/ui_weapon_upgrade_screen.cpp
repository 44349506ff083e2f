/*
 * Runs the weapon shop: it draws the selected weapon's name, price, bars and upgrade slots, and
 * carries out purchases. The row's page reports a selection, and slots and buttons report taps;
 * nearly every change then ends in UpdateSelectedWeapon, which redraws from the weapon, its stats
 * and the cube balance. Purchases act on Settled(), the weapon at rest in the middle, while
 * redraws use Centred(), which also works while the row moves. Changes to ownership, attachments
 * and balance have to be made before the redraw, since it reads all three.
 */
#include "game/ui/shop/ui_weapon_upgrade_screen.h"

#include <regex>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/online/analytics.h"
#include "engine/reflect/enums.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/finder.h"
#include "game/core/locator.h"
#include "game/core/scene_names.h"
#include "game/levels/economy/block_currency.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/touch/ui_button.h"
#include "game/ui/menu/ui_menu.h"
#include "game/ui/shop/ui_upgrade_slot.h"
#include "game/ui/shop/ui_upgrade_slot_manager.h"
#include "game/ui/shop/ui_weapon.h"
#include "game/ui/shop/ui_weapon_upgrade_popup.h"
#include "game/ui/shop/weapon_world_space_page.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kPlay = "Play";
/// What the plus-100 button adds.
constexpr int kMagicCubes = 100;

/// The weapon's id with its words apart: "TommyGun" reads "Tommy Gun", while "EMGun" and "AK_47" stay as they are.
std::string WeaponTitle(WeaponID id) {
    // Static, because building a regular expression costs far more than running it over a short
    // name.
    static const std::regex lowerThenUpper("([a-z])([A-Z])");
    return std::regex_replace(std::string(EnumName(id)), lowerThenUpper, "$1 $2");
}

void Cue(const Ref<Animator>& animator) {
    if (animator) animator->Cue(std::string(kPlay));
}

}  // namespace

void UIWeaponUpgradeScreen::Describe(Type<UIWeaponUpgradeScreen>& type) {
    type.Field("rewardedCubes", &UIWeaponUpgradeScreen::rewardedCubes)
        .Field("weaponName", &UIWeaponUpgradeScreen::weaponName)
        .Field("weaponStatus", &UIWeaponUpgradeScreen::weaponStatus)
        .Field("UICurrency", &UIWeaponUpgradeScreen::UICurrency)
        .Field("UIWeaponCost", &UIWeaponUpgradeScreen::UIWeaponCost)
        .Field("closeButton", &UIWeaponUpgradeScreen::closeButton)
        .Field("buyWeaponButton", &UIWeaponUpgradeScreen::buyWeaponButton)
        .Field("freeCubesButton", &UIWeaponUpgradeScreen::freeCubesButton)
        .Field("plusButton", &UIWeaponUpgradeScreen::plusButton)
        .Field("magicButton", &UIWeaponUpgradeScreen::magicButton)
        .Field("upgradeSlotManager", &UIWeaponUpgradeScreen::upgradeSlotManager)
        .Field("page", &UIWeaponUpgradeScreen::page)
        .Field("buyWeaponAnimator", &UIWeaponUpgradeScreen::buyWeaponAnimator)
        .Field("currencyAnimator", &UIWeaponUpgradeScreen::currencyAnimator)
        .Field("maxValues", &UIWeaponUpgradeScreen::maxValues)
        .Field("toggleUpgrade", &UIWeaponUpgradeScreen::toggleUpgrade)
        .Field("statsSlider", &UIWeaponUpgradeScreen::statsSlider);
    type.Method("UpdateBlockCurrencyText", &UIWeaponUpgradeScreen::UpdateBlockCurrencyText)
        .Method("BuyWeapon", &UIWeaponUpgradeScreen::BuyWeapon)
        .Method("ToggleUpgrade", &UIWeaponUpgradeScreen::ToggleUpgrade)
        .Method("OpenPopup", &UIWeaponUpgradeScreen::OpenPopup)
        .Method("FreeCubesAd", &UIWeaponUpgradeScreen::FreeCubesAd)
        .Method("PlusButtonAd", &UIWeaponUpgradeScreen::PlusButtonAd)
        .Method("AddCubes", &UIWeaponUpgradeScreen::AddCubes)
        .Method("Close", &UIWeaponUpgradeScreen::Close)
        .Method("RewardedCubes", &UIWeaponUpgradeScreen::RewardedCubes);
}
TESSERA_CLASS(UIWeaponUpgradeScreen);

// Each listener added here is removed in OnDisable with the same method, so a new listener needs a
// line in both. The selected weapon is not drawn here; that comes with the page's
// onWeaponSelected.
void UIWeaponUpgradeScreen::OnEnable() {
    Analytics::Send("EnterWeaponUpgradeSystem");
    UpdateBlockCurrencyText();
    if (buyWeaponButton) buyWeaponButton->AddOnUp(this, &UIWeaponUpgradeScreen::BuyWeapon);
    if (page) page->onWeaponSelected.Add(this, &UIWeaponUpgradeScreen::OnWeaponSelected);
    for (const Ref<UIUpgradeSlot>& slot : toggleUpgrade) {
        if (slot) slot->onToggle.Add(this, &UIWeaponUpgradeScreen::ToggleUpgrade);
    }
    if (closeButton) closeButton->AddOnUp(this, &UIWeaponUpgradeScreen::Close);
    if (freeCubesButton) freeCubesButton->AddOnUp(this, &UIWeaponUpgradeScreen::FreeCubesAd);
    if (plusButton) plusButton->AddOnUp(this, &UIWeaponUpgradeScreen::PlusButtonAd);
    if (magicButton) magicButton->AddOnUp(this, &UIWeaponUpgradeScreen::AddCubes);
    // The same order as the fills in SetSliders: damage, fire rate, range. A list with fewer than
    // three sliders just leaves out the last bars.
    const float maxima[] = {static_cast<float>(maxValues.damage), maxValues.fireRate, maxValues.range};
    for (int bar = 0; bar < 3; ++bar) {
        if (const Ref<Slider> slider = AtOrEmpty(statsSlider, bar)) slider->maxValue = maxima[bar];
    }
}

void UIWeaponUpgradeScreen::OnDisable() {
    if (buyWeaponButton) buyWeaponButton->RemoveOnUp(this, &UIWeaponUpgradeScreen::BuyWeapon);
    if (page) page->onWeaponSelected.Remove(this, &UIWeaponUpgradeScreen::OnWeaponSelected);
    for (const Ref<UIUpgradeSlot>& slot : toggleUpgrade) {
        if (slot) slot->onToggle.Remove(this, &UIWeaponUpgradeScreen::ToggleUpgrade);
    }
    if (closeButton) closeButton->RemoveOnUp(this, &UIWeaponUpgradeScreen::Close);
    if (freeCubesButton) freeCubesButton->RemoveOnUp(this, &UIWeaponUpgradeScreen::FreeCubesAd);
    if (plusButton) plusButton->RemoveOnUp(this, &UIWeaponUpgradeScreen::PlusButtonAd);
    if (magicButton) magicButton->RemoveOnUp(this, &UIWeaponUpgradeScreen::AddCubes);
}

Ref<UIWeapon> UIWeaponUpgradeScreen::Centred() const {
    return page ? page->Selected() : nullptr;
}

Ref<UIWeapon> UIWeaponUpgradeScreen::Settled() const {
    return page && !page->Moving() ? Centred() : nullptr;
}

void UIWeaponUpgradeScreen::RefreshSelected() {
    UpdateSelectedWeapon(Centred());
}

// Draws everything that depends on the weapon, and can be called as often as needed. Without a
// selection nothing changes; without stats only the buy button, the name and the status do.
void UIWeaponUpgradeScreen::UpdateSelectedWeapon(const Ref<UIWeapon>& selected) {
    if (!selected) return;
    const Shared<WeaponStats>& stats = selected->stats();
    SetShown(buyWeaponButton, !selected->Unlocked());
    Log::Info("weaponName {}", weaponName ? weaponName->text : "");
    Log::Info("selected {}, selectedID {}", selected->name(), EnumName(selected->id));
    if (weaponName) {
        weaponName->text = WeaponTitle(selected->id);
        if (weaponStatus) weaponStatus->text = selected->Unlocked() ? "Unlocked" : "Locked";
    }
    if (!stats) return;
    for (const WeaponUpgrade& upgrade : stats->Upgrade()) ShowSlot(selected, upgrade);
    // A slot of an upgrade that this weapon lacks would show another weapon's offer.
    for (const Ref<UIUpgradeSlot>& slot : toggleUpgrade) {
        if (slot)
            SetShown(slot, stats->GetUpgrade(slot->id()) && !selected->AttachmentManager().Get(slot->id()).empty());
    }
    // Has to follow the slots' update, because the large button takes its title, its cost and the
    // bought state from them.
    if (upgradeSlotManager) upgradeSlotManager->CheckUnlockedSlots(selected, stats);
    if (UIWeaponCost) UIWeaponCost->text = ToText(stats->WeaponCost());
    SetSliders(stats);
}

void UIWeaponUpgradeScreen::ShowSlot(const Ref<UIWeapon>& selected, const WeaponUpgrade& upgrade) {
    if (upgrade.id == WeaponUpgrade::ID::None) return;
    const Ref<UIUpgradeSlot> slot = GetToggleButton(upgrade.id);
    if (!slot) return;
    slot->SetCost(upgrade.Cost());
    ToggleUpdatePrice(upgrade.id, selected->AttachmentManager());
    // One upgrade may consist of several attachments. The first stands for all of them here, for
    // its state as well as for what the slot shows.
    const std::vector<WeaponAttachment> pieces = selected->AttachmentManager().Get(upgrade.id);
    if (pieces.empty()) {
        // Leaves before front() is called, which an empty list does not allow.
        slot->interactable(false);
        return;
    }
    if (!selected->Unlocked()) {
        // Out of reach, but its own: kept as it was, it showed the last owned weapon's upgrades at this one's prices.
        slot->interactable(false);
    } else if (pieces.front().unlocked) {
        slot->interactable(true);
    } else {
        // A balance equal to the price is enough, as in BuyUpgrade, which refuses only a smaller
        // one.
        const bool affordable = BlockCurrency::Balance() >= upgrade.Cost();
        slot->interactable(affordable);
        // Arms the effect again at each redraw in which the upgrade can be paid for.
        if (affordable) slot->playBuyable = true;
    }
    slot->Set(pieces.front());
    // Asked after Set, because Unlocked() tells what the slot last showed, which until then may
    // belong to another weapon.
    if (slot->interactable() && !slot->Unlocked()) slot->FXPlayBuyable();
}

// The attachments come from the centred weapon and not from the argument, so the stats passed in
// have to be that weapon's.
void UIWeaponUpgradeScreen::SetSliders(const Shared<WeaponStats>& stats) {
    const Ref<UIWeapon> selected = Centred();
    if (!stats || !selected) return;
    const Ref<Weapon> weapon = stats->weapon();
    // Without a weapon the bars start from default values instead of staying at the last weapon's.
    const Weapon::Values base = weapon ? weapon->values() : Weapon::Values();
    const Weapon::Values v = stats->GetValues(base, selected->AttachmentManager());
    // The fire rate is turned round, so that a smaller value gives a longer bar: 0.1 fills to 0.9,
    // and 1 leaves it at 0. Damage and range go in as they are.
    const float fills[] = {static_cast<float>(v.damage), 1 - v.fireRate, v.range};
    for (int bar = 0; bar < 3; ++bar) {
        if (const Ref<Slider> slider = AtOrEmpty(statsSlider, bar)) slider->SetValue(fills[bar]);
    }
}

void UIWeaponUpgradeScreen::ToggleUpdatePrice(WeaponUpgrade::ID type, const WeaponAttachmentManager& attachManager) {
    const Ref<UIUpgradeSlot> slot = GetToggleButton(type);
    if (!slot) return;
    const WeaponAttachment* first = attachManager.GetFirst(type);
    // An upgrade without an attachment on this weapon shows no price either.
    slot->SetActiveCostAndIcon(first && !first->unlocked);
}

Ref<UIUpgradeSlot> UIWeaponUpgradeScreen::GetToggleButton(WeaponUpgrade::ID type) const {
    // If two slots carry the same id, the first in the list is the one that gets updated.
    for (const Ref<UIUpgradeSlot>& slot : toggleUpgrade) {
        if (slot && slot->id() == type) return slot;
    }
    return nullptr;
}

void UIWeaponUpgradeScreen::UpdateBlockCurrencyText() {
    if (UICurrency) UICurrency->text = ToText(BlockCurrency::Balance());
}

void UIWeaponUpgradeScreen::BuyWeapon() {
    Log::Info("BUY WEAPON");
    const Ref<UIWeapon> selected = Settled();
    // An owned weapon is turned away here, so a second release cannot charge for it again.
    if (!selected || !selected->stats() || selected->Unlocked()) return;
    const Shared<WeaponStats>& stats = selected->stats();
    if (BlockCurrency::Balance() < stats->WeaponCost()) {
        OpenPopup();
        return;
    }
    // Ownership and balance both change before the redraw. With 120 cubes and a weapon at 100, the
    // slots are then drawn for the 20 that are left, and an upgrade at 50 stays switched off.
    selected->Set(true);
    BlockCurrency::Remove(stats->WeaponCost());
    UpdateBlockCurrencyText();
    UpdateSelectedWeapon(selected);
    // The weapon just bought also becomes the stored last weapon.
    if (const Ref<Weapon> weapon = stats->weapon()) Data::LastWeapon(weapon->id);
    Cue(buyWeaponAnimator);
    if (page) page->CleanLockedIcons();
    Log::Info("WEAPON BOUGHT!");
    Analytics::Send("BuyWeaponWeaponUpgradeSystem");
}

void UIWeaponUpgradeScreen::ToggleUpgrade(WeaponUpgrade::ID id, bool on) {
    const Ref<UIWeapon> selected = Settled();
    // A slot shows its tap at once; a refused one is put back as it was.
    if (!selected) return RefreshSelected();
    if (!selected->stats() || !selected->Unlocked()) return;
    const WeaponAttachment* first = selected->AttachmentManager().GetFirst(id);
    if (!first) return;
    if (!first->unlocked) {
        // The wanted state is dropped here: a bought upgrade starts switched on, whatever the slot
        // reported.
        BuyUpgrade(id, selected->stats());
        return;
    }
    // The middle argument keeps the upgrade bought; only its on state changes.
    selected->SetAttachment(id, true, on);
    UpdateSelectedWeapon(selected);
}

void UIWeaponUpgradeScreen::BuyUpgrade(WeaponUpgrade::ID id, const Shared<WeaponStats>& stats) {
    const Ref<UIWeapon> selected = Settled();
    const WeaponUpgrade* upgrade = stats ? stats->GetUpgrade(id) : nullptr;
    if (!selected || !upgrade) return;
    const int cost = upgrade->Cost();
    // ShowSlot switches off a slot that is too dear, but the large button is shown at any balance,
    // so a purchase with too few cubes does reach this point.
    if (BlockCurrency::Balance() < cost) {
        OpenPopup();
        return;
    }
    // Marks the upgrade as bought and switched on in one step, before the bars and the price are
    // drawn, as both are worked out from the weapon's attachments.
    selected->SetAttachment(id, true, true);
    SetSliders(stats);
    BlockCurrency::Remove(cost);
    UpdateBlockCurrencyText();
    ToggleUpdatePrice(id, selected->AttachmentManager());
    if (const Ref<UIUpgradeSlot> slot = GetToggleButton(id)) slot->FXPlayEquippable();
    // Redraws the other slots too, since the smaller balance may put them out of reach, and moves
    // the large button on to the next upgrade not yet bought.
    UpdateSelectedWeapon(selected);
    Analytics::Send("BuyUpgradeWeaponUpgradeSystem");
}

void UIWeaponUpgradeScreen::OpenPopup() {
    SetShown(Finder::Get<UIWeaponUpgradePopup>(), true);
}

void UIWeaponUpgradeScreen::FreeCubesAd() {
    Analytics::Send("WeaponUpgradesFreeCubes");
    GrantFreeCubes();
}

void UIWeaponUpgradeScreen::PlusButtonAd() {
    Analytics::Send("WeaponUpgradesPlusButton");
    GrantFreeCubes();
}

// Shared by the two buttons, which differ only in the event they send. The cubes are added before
// the redraw, so that slots which can now be paid for open up: from 30 cubes, a grant of 50 makes
// 80, and an upgrade at 60 can be tapped.
void UIWeaponUpgradeScreen::GrantFreeCubes() {
    BlockCurrency::Add(rewardedCubes);
    UpdateBlockCurrencyText();
    RefreshSelected();
    Cue(currencyAnimator);
}

// Redraws like a grant, but with its own fixed amount and without the currency animation.
void UIWeaponUpgradeScreen::AddCubes() {
    BlockCurrency::Add(kMagicCubes);
    UpdateBlockCurrencyText();
    RefreshSelected();
}

void UIWeaponUpgradeScreen::Close() {
    const Ref<UIManager> ui = Locator::Get<UIManager>();
    SetShown(ui, true);
    Log::Info("CLOSING!");
    // The function captures nothing and looks the menu up when it runs, so it does not depend on
    // this screen still being there once the scene has changed.
    UIManager::LoadScene(SceneName::kMenu, [] {
        if (const Ref<UIMenu> menu = Locator::Get<UIMenu>()) menu->object().SetActive(true);
    });
}

}  // namespace tessera
