#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class ClipPlayer;
class EarnRocketScript;
class LaunchController;
class PlayerWeapons;
class Sound;
class Text;
class UIManager;
class Weapon;

/// Mounted under a weapon, and fired by the HUD's rocket button. A level starts with ten rockets, and an empty
/// launcher is refilled at once.
class RocketLauncher : public Component {
public:
    Ref<Object> rocketPrefab;
    /// Where a rocket leaves.
    Ref<Transform> positionr;
    Shared<Sound> launchsound;
    /// Holds the clip "rocketLaunchAnim".
    Ref<ClipPlayer> fire;
    /// The force on a new rocket, for one physics step.
    int rocketLaunchPower = 0;
    /// No launch is waiting out its delay.
    bool canFire = true;
    /// In game seconds.
    float shotDelayTime = 1;
    int rocketAmmo = 10;
    /// The HUD's rocket count.
    Ref<Text> ammoText;

    static void Describe(Type<RocketLauncher>& type);

    /// Launches one rocket, unless the delay runs or none is left.
    void Fire();
    void Rearm() { canFire = true; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowCount() const;

    Ref<Weapon> parentWeap;
    Ref<LaunchController> appController;
    Ref<UIManager> uiManager;
    Ref<Object> EarnRocketButton;
    Ref<Object> ShootRocketButton;
};

/// A launched rocket. It blows up on an enemy, on the ground, or when its time is up, and leaves its detonator behind,
/// which does the harm.
class Rocket : public Component, public ContactListener {
public:
    Ref<Object> detonator;
    /// Seconds of game time from its showing to its blast.
    float time = 3;

    static void Describe(Type<Rocket>& type);

    void Explode();

private:
    void OnEnable() override { StartRoutine(CountDown()); }
    void OnOverlapStart(Collider& other) override;
    void OnContactStart(const Collision& collision) override;

    static bool IsFloor(const Collision& collision);
    Routine CountDown();
};

/// The HUD's rocket button. It lasts from level to level, and finds the launcher of each level's inventory.
class GetRocket : public Component {
public:
    Ref<PlayerWeapons> weaponManager;
    Ref<RocketLauncher> WeaponGunz;

    static void Describe(Type<GetRocket>& type);

    void Fire();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FindInventory();
};

}  // namespace tessera
