#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "game/player/touch/ui_button.h"
#include "game/ui/panels/ui_weapon_reward.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class DynamicDifficultyManager;
class Image;
class Text;
class Toggle;

/// One of the three difficulties: a button that stays lit while it is chosen.
class UIDifficultyButton : public UIButton {
public:
    Ref<Image> image;
    Ref<Toggle> toggle;
    Shared<Texture> unselected;
    Shared<Texture> selected;

    static void Describe(Type<UIDifficultyButton>& type);

    void Select();
    void Unselect();
    /// Follows the toggle, which its set switches off when another is chosen.
    void ToggleValueChange();

private:
    void Show(bool chosen);
};

/// Offers, inside a mission, the next mission: its enemies, the weapon that its time target earns, and its difficulty.
class UIDifficultySelection : public Component, public IPopup {
public:
    /// Level 1 first.
    static constexpr int kLastLevel = 6;

    Ref<Text> title;
    Ref<Text> content1;
    Ref<Text> content2;
    Ref<Image> imageWeapon;
    Ref<UIButton> playButton;
    Ref<UIButton> closeButton;
    /// By difficulty: 0 easy, 1 medium, 2 hard.
    std::vector<Ref<UIDifficultyButton>> difficultyButton;

    static void Describe(Type<UIDifficultySelection>& type);

    UIWeaponReward WeaponReward() const { return weaponReward; }

    /// Only in the missions that have another after them.
    void Open();
    void SetMode(int mode);
    void Play();
    void Close();
    void RemovePopup() override { Close(); }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void FillTexts();

    /// The mission that it was opened in, from 1.
    int level = 0;
    Ref<DynamicDifficultyManager> manager;
    UIWeaponReward weaponReward;
};

}  // namespace tessera
