/*
 * Offers one upgrade at a time on a single large button. Whoever shows a weapon passes it in with
 * its stats; the slots are searched in list order, and the first one not yet bought lends the
 * button its title, its cost and its upgrade id. A release hands that id to the upgrade screen,
 * which does the buying. The slots have to be up to date before the call, since their state is
 * read from them and not from the weapon.
 */
#include "game/ui/shop/ui_upgrade_slot_manager.h"

#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/finder.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/touch/ui_button.h"
#include "game/ui/shop/ui_upgrade_slot.h"
#include "game/ui/shop/ui_weapon.h"
#include "game/ui/shop/ui_weapon_upgrade_screen.h"
#include "game/ui/visibility.h"

namespace tessera {

void UIUpgradeSlotManager::Describe(Type<UIUpgradeSlotManager>& type) {
    type.Field("slots", &UIUpgradeSlotManager::slots)
        .Field("buyUpgradeButton", &UIUpgradeSlotManager::buyUpgradeButton)
        .Field("buyUpgradeButtonText", &UIUpgradeSlotManager::buyUpgradeButtonText)
        .Field("buyUpgradeButtonCostText", &UIUpgradeSlotManager::buyUpgradeButtonCostText)
        .Field("blockIcon", &UIUpgradeSlotManager::blockIcon);
    type.State("wuScreen", &UIUpgradeSlotManager::wuScreen);
}
TESSERA_CLASS(UIUpgradeSlotManager);

void UIUpgradeSlotManager::CheckUnlockedSlots(const Ref<UIWeapon>& weapon, const Shared<WeaponStats>& stats) {
    const bool owned = weapon && weapon->Unlocked();
    SetShown(buyUpgradeButton, owned);
    if (!owned) return;
    // Only an upgrade that this weapon has: a slot that it lacks still shows what another weapon left there.
    const auto offered = [&](const Ref<UIUpgradeSlot>& slot) {
        return slot && !slot->Unlocked() && stats && stats->GetUpgrade(slot->id()) &&
               !weapon->AttachmentManager().Get(slot->id()).empty();
    };
    // With slots 1 and 2 bought and slot 3 not, slot 3 is offered; once it is bought, the next
    // refresh moves on to slot 4.
    const auto offer = std::ranges::find_if(slots, offered);
    if (offer == slots.end()) {
        SetShown(buyUpgradeButton, false);
        return;
    }
    const Ref<UIUpgradeSlot> slot = *offer;
    if (buyUpgradeButtonText) buyUpgradeButtonText->text = "Buy " + slot->TitleLabel();
    if (buyUpgradeButtonCostText) buyUpgradeButtonCostText->text = slot->CostLabel();
    if (blockIcon) blockIcon->SetEnabled(true);
    if (!buyUpgradeButton) return;
    // This runs again at every refresh, so the handler of the last offer has to go first, or one
    // release would ask for both the old upgrade and the new one.
    buyUpgradeButton->ClearOnUp();
    // A release walks the listeners as they were, so the one added after a purchase waits for the next release.
    buyUpgradeButton->AddOnUp(this, [this, upgrade = slot->id()] {
        // Looked up at the first release and then kept, so no wiring is needed between the two.
        if (!wuScreen) wuScreen = Finder::Get<UIWeaponUpgradeScreen>();
        if (wuScreen) wuScreen->ToggleUpgrade(upgrade, true);
    });
}

}  // namespace tessera
