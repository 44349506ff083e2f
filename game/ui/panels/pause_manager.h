#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/panels/ui_weapon_reward.h"
#include "game/ui/panels/weapon_slots.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Image;
class PlayerWeapons;
class Text;
class Weapon;

/// The pause panel: time stands still while its object is shown. It repeats the level's clock and enemies, names the
/// weapon that the time target earns, and offers the weapons carried: the one in the middle is taken up on resuming.
class PauseManager : public Component, public IPopup {
public:
    Ref<Text> m_TimeText;
    Ref<Text> m_EnemyText;
    Ref<Text> m_MissionText;
    Ref<Image> m_MissionRewardImage;
    /// What shows the time target; hidden where there is none.
    Ref<Object> m_MissionEntry;
    Ref<Text> m_WeaponName;
    std::vector<OtherGamesButtonObj> m_OtherGames;
    /// What shows one of the other games; hidden while there are none.
    Ref<Object> m_OtherGameEntry;
    Ref<Text> m_OtherGameNameField;
    Ref<Image> m_OtherGameSpriteField;
    WeaponSelectionObj LeftWeapon;
    WeaponSelectionObj MidWeapon;
    WeaponSelectionObj RightWeapon;
    UIWeaponReward weaponReward;

    static void Describe(Type<PauseManager>& type);

    /// Resumes.
    void ClosePauseCanvas();
    void RemovePopup() override { ClosePauseCanvas(); }
    /// Time stays stopped until the new player starts it.
    void RestartLevel();
    void ReturnToMenu();
    void OpenOtherGameLink();
    void LeftWeaponButton() { StepPicker(-1); }
    void RightWeaponButton() { StepPicker(1); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void CopyHud();
    void ShowReward();
    void ShowOtherGame();
    void FillPicker();
    void StepPicker(int by);
    void ShowSlots();
    void ShowSlot(const WeaponSelectionObj& slot, int index) const;
    int Wrapped(int index) const;

    /// Whether hiding the panel starts the clock again.
    bool bClosing = false;
    int m_OtherGameIndex = 0;
    Ref<PlayerWeapons> playerWeapons;
    std::vector<Ref<Weapon>> weapons;
    int indexLeft = -1;
    int indexCenter = -1;
    int indexRight = -1;
};

/// How the picker names a weapon: by its object's name, the knife as the machete it is.
std::string WeaponDisplayName(const Weapon& weapon);

}  // namespace tessera
