#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Image;
class Text;
class UIButton;
class UIUpgradeSlot;
class UIWeapon;
class UIWeaponUpgradeScreen;
class WeaponStats;

/// The shop's one large button, which offers the next upgrade of the weapon that is not bought yet.
class UIUpgradeSlotManager : public Component {
public:
    /// In the order in which they are offered.
    std::vector<Ref<UIUpgradeSlot>> slots;
    Ref<UIButton> buyUpgradeButton;
    Ref<Text> buyUpgradeButtonText;
    Ref<Text> buyUpgradeButtonCostText;
    Ref<Image> blockIcon;

    static void Describe(Type<UIUpgradeSlotManager>& type);

    void CheckUnlockedSlots(const Ref<UIWeapon>& weapon, const Shared<WeaponStats>& stats);

private:
    Ref<UIWeaponUpgradeScreen> wuScreen;
};

}  // namespace tessera
