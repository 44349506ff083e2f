#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

/// Hears of the choices that the player makes in the menu.
class MenuAnalytics : public Component {
public:
    static void Describe(Type<MenuAnalytics>& type);

    void EnterWeaponStore();
    // Hooks that report nothing.
    void EnterVehicleMode() {}
    void EnteredSniperMode() {}
    void EnteredAssaultMode() {}
    void GetAdPowerUp() {}
};

/// Counts the presses of the menu's link buttons.
class ABTest_AdCounter : public Component {
public:
    static inline Ref<ABTest_AdCounter> instance;

    static void Describe(Type<ABTest_AdCounter>& type);

    int AdCount() const { return adCount; }
    void IncreaseAdCounter() { ++adCount; }
    /// A hook that reports nothing.
    void AdShownEvent(const std::string& /*adProviderName*/, const std::string& /*adSection*/,
                      const std::string& /*adSubSection*/) {}

private:
    void OnFirstFrame() override;

    int adCount = 0;
};

}  // namespace tessera
