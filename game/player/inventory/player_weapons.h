#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/player/inventory/player_weapon_settings.h"
#include "game/player/weapons/weapon_id.h"

namespace tessera {

class AudioSource;
class CameraKick;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class Sound;
class Weapon;

/// The inventory, on the rig that follows the camera. It holds a copy of each weapon that the player owns, and keeps
/// exactly one of them active: the one in hand.
class PlayerWeapons : public Component {
public:
    Ref<Weapon> activeWeapon;
    /// The limit that pickups respect.
    int maxWeapons = 10;
    /// How many of the carried weapons count against that limit.
    int totalWeapons = 0;
    WeaponID currentWeaponID = WeaponID::Unarmed;
    Shared<Sound> changesnd;
    /// In the order they were made, the empty hand first.
    std::vector<Ref<Weapon>> weapons;
    Ref<Object> playerObj;
    Color waterMuzzleFlashColor;
    /// The game times at which the last switch began, and at which a sprint last began or ended.
    float switchTime = 0;
    float sprintSwitchTime = 0;
    /// True for a moment after each of those times.
    bool switching = false;
    bool sprintSwitching = false;

    static void Describe(Type<PlayerWeapons>& type);

    int Count() const { return Size(weapons); }
    Ref<Weapon> operator[](int index) const { return AtOrEmpty(weapons, index); }
    Ref<Weapon> operator[](WeaponID id) const { return FindWeapon(weapons, id); }
    const std::vector<Ref<Weapon>>& Weapons() const { return weapons; }
    /// -1 while nothing is in hand.
    int CurrentWeaponIndex() const;
    bool WeaponExists(WeaponID id) const;

    const Shared<PlayerWeaponSettings>& Settings() const { return settings; }
    std::vector<WeaponID> UnlockableIDs() const;
    /// The templates of all weapons, owned or not.
    std::vector<Ref<Weapon>> Persistent() const;
    /// Both ask whether the weapon is one that a level awards, and has been won.
    bool IsUnlockable(WeaponID id) const;
    bool IsUnlocked(WeaponID id) const { return IsUnlockable(id); }

    /// The copy of that weapon, made now if there was none. Empty for a weapon that has no template.
    Ref<Weapon> SpawnWeapon(WeaponID id);
    /// Throws the weapon into the world. While others are carried it stays in hand until the caller selects one.
    void DropWeapon(WeaponID id);
    void UpdateTotalWeapons();

    /// Lowers the weapon in hand and raises that one, even if it is the same.
    void SelectWeapon(WeaponID id);
    void SelectWeapon(int index);
    void StartWeaponSelect(int index) { SelectWeapon(index); }
    void SwitchToNext();
    void SwitchToPrevious();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void CopyOwnedWeapons();
    Ref<Weapon> AddCopy(const Ref<Weapon>& original);
    void FindPlayerParts();
    void PublishRewards() const;

    bool TakesInput() const;
    void HandleDrop();
    void HandleDeath();
    void HandleSelection();
    int ChosenIndex() const;
    Ref<AudioSource> WeaponSound() const;
    void PauseSoundWithTime();

    float ThrowForce() const;
    void Throw(const Ref<Object>& dropObject) const;
    void SelectAfterDrop();

    void Cycle(bool forward);
    Routine Switch(Ref<Weapon> next);
    void PrepareSwitch();
    void CancelReload();
    void AnnounceSwitch() const;
    bool HoldsSprintPose() const;
    void PutAway();
    void BringIn(const Ref<Weapon>& next);

    /// What comes to hand when the last counted weapon is dropped.
    WeaponID backupWeaponID = WeaponID::Machete;
    Shared<PlayerWeaponSettings> settings;

    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<CameraKick> CameraKickComponent;
    Ref<Transform> mainCamTransform;
    std::vector<Ref<AudioSource>> aSources;
    /// The player has died in this scene.
    bool deadDropped = false;
    bool audioPaused = false;
};

}  // namespace tessera
