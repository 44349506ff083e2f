#pragma once

#include "engine/assets/texture.h"
#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/pointers/pointer_listener.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

class PlayerWeapons;
class Weapon;

/// The older box of ammunition, which sounds where it lies in every scene.
class AmmoPickup : public WalkInPickup {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    int weaponNumber = 0;
    int ammoToAdd = 1;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;
    Shared<Texture> ammoPickupReticle;

    static void Describe(Type<AmmoPickup>& type);

    void PickUpItem() override;
};

/// The older weapon pickup. Walking into it only counts while the player has nothing; on a full inventory it trades
/// a weapon for the new one.
class WeaponPickup : public WalkInPickup {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    int weaponNumber = 0;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;
    Shared<Texture> weaponPickupReticle;

    static void Describe(Type<WeaponPickup>& type);

    void PickUpItem() override;
    void SetID();

private:
    /// Walking into it counts only while the player carries nothing.
    bool TakesTouch() const override;
    void Swap(Weapon& picked, const Ref<Weapon>& wasActive);
};

/// A coin of the old gold currency.
class _GoldPickup : public Component, public ContactListener {
public:
    Shared<Sound> GoldSound;
    int GoldValue = 1;

    static void Describe(Type<_GoldPickup>& type);

private:
    void OnOverlapStart(Collider& other) override;

    bool taken = false;
};

/// A weapon in the world that sells for gold when clicked, with its price floating over it.
class BuyGun : public Component, public GuiListener, public PointerListener {
public:
    int gunCost = 0;
    GuiLook GunNameStyle;
    GuiLook GunBGStyle;
    float offsetx = 0;
    float offsety = 0;
    Shared<Sound> GunClicked;
    Shared<Sound> CashRegister;
    Shared<Sound> FailSound;

    static void Describe(Type<BuyGun>& type);

    bool Purchased() const { return isPurchased; }

private:
    void OnCreate() override;
    void OnGuiPass(Gui& gui) override;
    void OnTap(const Pointer&) override;

    void Play(const Shared<Sound>& sound);

    std::string gunName;
    bool isPurchased = false;
    std::string gunInfo;
};

}  // namespace tessera
