#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Text;
class Weapon;

/// The HUD's free refill of the weapon in hand, and the note that tells of it.
class EarnAmmoScript : public Component {
public:
    /// The inventory's object, and the weapon in hand, at the last refill.
    Ref<Object> m_WeaponList;
    Ref<Weapon> m_WeaponToReward;
    float secondsToDisappearIndicator = 2;
    /// Hidden while the note shows.
    Ref<Object> adIcon;
    Ref<Text> freeAmmoText;

    static void Describe(Type<EarnAmmoScript>& type);

    /// Sets the reserve, even when that lowers it.
    void RewardAmmo();
    void ShowTemporalIndicator();

private:
    void OnDisable() override;

    Routine TurnIndicatorOff();
    void ShowAsNote(bool note) const;

    /// The button's caption.
    Ref<Text> earnAmmoText;
};

}  // namespace tessera
