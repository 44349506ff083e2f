#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/signal.h"
#include "engine/widgets/pointers/pointer_listener.h"
#include "game/player/weapons/weapon_attach_type.h"
#include "game/player/weapons/weapon_upgrade.h"

namespace tessera {

class Animator;
class Button;
class Image;
class Text;
class Texture;
class WeaponAttachment;

/// One upgrade button of the shop: which attachment it adds, whether it is bought and switched on, and its price.
class UIUpgradeSlot : public Component, public PointerListener {
public:
    /// The picture of one kind of attachment.
    struct Icon {
        WeaponAttachType type = WeaponAttachType::None;
        Ref<Object> icon;

        static void Describe(Type<Icon>& type);
    };

    struct FX {
        Ref<Animator> animatorBuyable;
        Ref<Animator> animatorEquipped;

        static void Describe(Type<FX>& type);
    };

    WeaponUpgrade::ID _type = WeaponUpgrade::ID::Upgrade1;
    /// As last shown.
    bool unlocked = false;
    bool on = false;
    /// The effect that says it can be bought may play once.
    bool playBuyable = true;
    std::vector<Icon> icon;
    Icon activeIcon;
    Ref<Text> titleLabel;
    Ref<Text> costLabel;
    /// May be left out.
    Ref<Text> infoLabel;
    Ref<Image> cubeIcon;
    Ref<Image> image;
    Shared<Texture> spriteOn;
    Shared<Texture> spriteOff;
    FX fx;
    /// After a tap, with the upgrade and whether it is now on.
    Signal<WeaponUpgrade::ID, bool> onToggle;

    static void Describe(Type<UIUpgradeSlot>& type);

    WeaponUpgrade::ID id() const { return _type; }
    bool On() const { return on; }
    bool Unlocked() const { return unlocked; }
    std::string TitleLabel() const;
    std::string CostLabel() const;
    bool interactable() const;
    void interactable(bool value);

    void Set(const WeaponAttachment& attach);
    void SetIcon(WeaponAttachType type);
    /// The first of that type, if any.
    const Icon* GetIcon(WeaponAttachType type) const;
    void SetCost(const std::string& cost);
    void SetCost(int cost);
    void SetActiveCostAndIcon(bool shown);
    void FXPlayEquippable();
    void FXPlayBuyable();
    void BuyAndEquip();
    void Toggle();

    void OnTap(const Pointer&) override;

private:
    void OnCreate() override;

    void Refresh();

    Ref<Button> button;
};

}  // namespace tessera
