/*
 * Sends one analytics event when the weapon store is entered, and keeps a count of button presses
 * in a counter that scenes share through a static reference.
 */
#include "game/services/analytics/menu_analytics.h"

#include "engine/online/analytics.h"

namespace tessera {

void MenuAnalytics::Describe(Type<MenuAnalytics>& type) {
    type.Method("EnterWeaponStore", &MenuAnalytics::EnterWeaponStore)
        .Method("EnterVehicleMode", &MenuAnalytics::EnterVehicleMode)
        .Method("EnteredSniperMode", &MenuAnalytics::EnteredSniperMode)
        .Method("EnteredAssaultMode", &MenuAnalytics::EnteredAssaultMode)
        .Method("GetAdPowerUp", &MenuAnalytics::GetAdPowerUp);
}
TESSERA_CLASS(MenuAnalytics);

void MenuAnalytics::EnterWeaponStore() {
    Analytics::Send("EnteredWeaponsstore");
    Log::Info("Analitics: Entered weapon store");
}

void ABTest_AdCounter::Describe(Type<ABTest_AdCounter>& type) {
    // Both names lead to the same number: the first is the field itself, the second its getter.
    type.State("adCount", &ABTest_AdCounter::adCount).State("AdCount", &ABTest_AdCounter::AdCount);
    type.Method("IncreaseAdCounter", &ABTest_AdCounter::IncreaseAdCounter)
        .Method("AdShownEvent", &ABTest_AdCounter::AdShownEvent);
}
TESSERA_CLASS(ABTest_AdCounter);

void ABTest_AdCounter::OnFirstFrame() {
    // Presses counted before it woke belong to no run of the menu.
    adCount = 0;
    // A later counter removes its whole object, not just this component, so the first one keeps
    // the shared reference and its count.
    if (instance) return Destroy(object());
    instance = this;
}

}  // namespace tessera
