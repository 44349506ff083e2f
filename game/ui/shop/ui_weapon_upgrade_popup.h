#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class UIButton;
class UIWeaponUpgradeScreen;

/// Shown when the shop's price is above the balance: it offers free cubes.
class UIWeaponUpgradePopup : public Component {
public:
    Ref<UIButton> closeButton;
    Ref<UIButton> wacthVideosButton;
    /// Outside the pop-up, since it plays after the pop-up has closed.
    Ref<Animator> currencyAnimator;

    static void Describe(Type<UIWeaponUpgradePopup>& type);

    void ShowAd();
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<UIWeaponUpgradeScreen> screen;
};

}  // namespace tessera
