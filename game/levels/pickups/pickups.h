#pragma once

#include "engine/assets/texture.h"
#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

class FPSPlayer;
class PlayerWeapons;
class Weapon;

/// What every pickup does with its sounds and notes.
namespace pickup {

/// Pickups play their sounds where something was taken, a little below full volume. The sniper scenes collect
/// pickups from afar, so there a sound plays by the player.
void PlaySound(const Shared<Sound>& sound, Vec3 place);
/// Shows `note` for that many seconds of game time, then hides it.
Routine ShowFor(Ref<Object> note, int seconds);
/// The object that a pickup waits to be touched by; empty while there is no player.
Ref<Object> PlayerObject();
/// Adds `amount` to the weapon's reserve, up to its most; for a weapon not carried it is banked in the store under the
/// weapon's name, which the weapon takes when it is carried.
void AddAmmo(const Ref<Weapon>& weapon, WeaponID id, int amount);

}  // namespace pickup

/// A pickup that the player collects by walking into it, as a body or into its trigger. It takes the player's object
/// and the inventory on its first frame.
class WalkInPickup : public Component, public ContactListener {
public:
    virtual void PickUpItem() = 0;

protected:
    void OnFirstFrame() override;
    /// Whether a touch by the player counts at this moment.
    virtual bool TakesTouch() const { return true; }

    Ref<Object> playerObj;
    Ref<PlayerWeapons> weaponManager;

private:
    void OnContactStart(const Collision& collision) override;
    void OnOverlapStart(Collider& other) override;
    void TouchedBy(const Object& other);
};

/// A box of ammunition for one weapon. For a weapon not carried it is banked in the store until it is.
class AmmoPickupC17 : public WalkInPickup {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    int weaponNumber = 0;
    int ammoToAdd = 1;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;
    Shared<Texture> ammoPickupReticle;
    /// Tells the player that there is no room for more, in the sniper scenes.
    Ref<Object> fullText;
    int time = 0;

    static void Describe(Type<AmmoPickupC17>& type);

    void PickUpItem() override;
};

/// A health pack.
class HealthPickup : public Component, public ContactListener {
public:
    float healthToAdd = 25;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;
    Shared<Texture> healthPickupReticle;
    Ref<Object> fullText;
    int time = 0;

    static void Describe(Type<HealthPickup>& type);

    void PickUpItem();

private:
    void OnFirstFrame() override;
    void OnContactStart(const Collision& collision) override;

    Ref<FPSPlayer> FPSPlayerComponent;
};

/// A weapon that lies in the level: a new one joins the inventory, one already carried gives a clip.
class WeaponPickupC17 : public WalkInPickup {
public:
    WeaponID weaponID = WeaponID::Unarmed;
    int weaponNumber = 0;
    bool removeOnUse = true;
    Shared<Sound> pickupSound;
    Shared<Sound> fullSound;
    Shared<Texture> weaponPickupReticle;

    static void Describe(Type<WeaponPickupC17>& type);

    void PickUpItem() override;
    /// Takes the weapon from the object's name; an editing aid.
    void SetID();
};

/// For the weapon pickups of both kinds.
namespace pickup {

/// A clip more for a weapon already carried, or the full sound.
void GiveAmmo(Weapon& weapon, bool removeOnUse, const Shared<Sound>& fullSound, Vec3 place);
/// Makes a weapon carried. One whose pickup stays behind may not be dropped into a second copy.
void Unlock(Weapon& weapon, bool removeOnUse, PlayerWeapons& inventory);
/// For each weapon whose name is in `name`, in order; the last one wins.
WeaponID IdInName(std::string_view name, WeaponID fallback);

}  // namespace pickup

}  // namespace tessera
