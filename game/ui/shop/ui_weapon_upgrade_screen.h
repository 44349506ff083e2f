#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_upgrade.h"

namespace tessera {

class Animator;
class Slider;
class Text;
class UIButton;
class UIUpgradeSlot;
class UIUpgradeSlotManager;
class UIWeapon;
class WeaponAttachmentManager;
class WeaponStats;
class WeaponWorldSpacePage;

/// The weapon shop: the weapon in the middle of the row, its price and numbers, and its upgrades, bought with cubes.
/// Everything bought is stored at once; the screen keeps nothing of its own.
class UIWeaponUpgradeScreen : public Component {
public:
    /// What one grant of free cubes gives.
    int rewardedCubes = 50;
    /// May be left out, and the name and state with it.
    Ref<Text> weaponName;
    Ref<Text> weaponStatus;
    Ref<Text> UICurrency;
    Ref<Text> UIWeaponCost;
    Ref<UIButton> closeButton;
    Ref<UIButton> buyWeaponButton;
    Ref<UIButton> freeCubesButton;
    Ref<UIButton> plusButton;
    Ref<UIButton> magicButton;
    Ref<UIUpgradeSlotManager> upgradeSlotManager;
    Ref<WeaponWorldSpacePage> page;
    Ref<Animator> buyWeaponAnimator;
    Ref<Animator> currencyAnimator;
    /// What fills each bar.
    Weapon::Values maxValues{100, 1, 1000, 0};
    std::vector<Ref<UIUpgradeSlot>> toggleUpgrade;
    /// Damage, fire rate and range.
    std::vector<Ref<Slider>> statsSlider;

    static void Describe(Type<UIWeaponUpgradeScreen>& type);

    int RewardedCubes() const { return rewardedCubes; }

    void UpdateSelectedWeapon(const Ref<UIWeapon>& selected);
    void UpdateBlockCurrencyText();
    void BuyWeapon();
    /// Buys the upgrade when it is not bought yet, and otherwise switches it.
    void ToggleUpgrade(WeaponUpgrade::ID id, bool on);
    void BuyUpgrade(WeaponUpgrade::ID id, const Shared<WeaponStats>& stats);
    void SetSliders(const Shared<WeaponStats>& stats);
    /// A slot shows its price only until its upgrade is bought.
    void ToggleUpdatePrice(WeaponUpgrade::ID type, const WeaponAttachmentManager& attachManager);
    Ref<UIUpgradeSlot> GetToggleButton(WeaponUpgrade::ID type) const;
    void OpenPopup();
    void FreeCubesAd();
    void PlusButtonAd();
    void AddCubes();
    /// Leaves for the menu.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnWeaponSelected(Ref<UIWeapon> selected) { UpdateSelectedWeapon(selected); }
    void RefreshSelected();
    void GrantFreeCubes();
    Ref<UIWeapon> Centred() const;
    /// The centred weapon once the row has stopped; none while it is on its way, so that a purchase meant for the
    /// weapon that was tapped cannot go to one that passes.
    Ref<UIWeapon> Settled() const;
    void ShowSlot(const Ref<UIWeapon>& selected, const WeaponUpgrade& upgrade);
};

}  // namespace tessera
