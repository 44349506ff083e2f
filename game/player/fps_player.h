#pragma once

#include "engine/scene/component.h"

namespace tessera {

class FPSRigidBodyWalker;
class Image;
class InputControl;
class Ironsights;
class LaunchController;
class PlayerWeapons;
class SmoothMouseLook;
class Sound;
class Texture;
class UIGamePlay;
class UIManager;
class Weapon;
class WeaponEffects;
class WorldRecenter;

/// The player's vitals, and the rules that belong to no other part of the rig: pause, bullet time, the aim state, the
/// crosshair, using things, and the level clock.
class FPSPlayer : public Component {
public:
    // Its peers, found on the first frame.
    Ref<Ironsights> IronsightsComponent;
    Ref<InputControl> InputComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> weaponManager;
    Ref<WorldRecenter> WorldRecenterComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    /// The weapon in hand, set by the inventory.
    Ref<Weapon> WeaponBehaviorComponent;

    /// The restart key switches off the components of these objects.
    std::vector<Ref<Object>> children;
    Ref<Object> weaponObj;
    Ref<Object> weaponCameraObj;
    Ref<Image> painFadeObj;
    Ref<Object> levelLoadFadeObj;
    bool showHelpText = true;
    Ref<Object> helpGuiObj;
    Ref<Object> helpGuiObjInstance;

    /// A killing hit takes them below zero.
    float hitPoints = 100;
    float maximumHitPoints = 200;
    bool regenerateHealth = false;
    float maxRegenHealth = 100;
    float healthRegenDelay = 7;
    /// Hit points a second.
    float healthRegenRate = 25;
    bool invencibilityActive = false;
    /// The smaller it is, the harder a hit jolts the camera.
    float painScreenKickAmt = 0.016f;

    bool usePlayerHunger = false;
    /// Seconds for each point.
    float hungerInterval = 7;
    float hungerPoints = 0;
    float starveInterval = 3;
    float starveAmt = -5;
    Ref<Object> hungerGuiObj;
    Ref<Object> hungerGuiObjInstance;

    bool usePlayerThirst = false;
    float thirstInterval = 7;
    float thirstPoints = 0;
    float thirstDamInterval = 3;
    float thirstDamAmt = -5;
    Ref<Object> thirstGuiObj;
    Ref<Object> thirstGuiObjInstance;

    bool allowBulletTime = true;
    /// The time scale in bullet time.
    float bulletTimeSpeed = 0.15f;
    bool bulletTimeActive = false;
    /// Aiming down the sights.
    bool zoomed = false;
    bool useSwapReticle = true;
    bool restarting = false;

    Shared<Sound> painLittle;
    Shared<Sound> painBig;
    Shared<Sound> painDrown;
    Shared<Sound> die;
    Shared<Sound> dieDrown;
    Shared<Sound> enterBulletTimeFx;
    Shared<Sound> exitBulletTimeFx;
    // The walker plays these.
    Shared<Sound> gasp;
    Shared<Sound> catchBreath;
    Shared<Sound> jumpfx;

    static void Describe(Type<FPSPlayer>& type);

    /// Armour takes its share. A killing hit opens the save-me pop-up, which decides what follows.
    void ApplyDamage(int damage);
    /// A negative amount hurts, without the feedback of a hit.
    void HealPlayer(float healAmt);
    /// Makes the player invincible for that many seconds from now.
    void setInvencibilityTimer(int invencibilityTime);
    void ReturnToStart();
    void ReenableCamera();
    /// Fades to black and starts the level again.
    void Die();
    void Respawn() { Die(); }
    void UpdateHunger(float hungerAmt);
    void UpdateThirst(float thirstAmt);

    /// Also ends bullet time, and closes the shield's panel.
    void StopClock();
    /// The time spent in the level.
    int GetMinutes() const { return m_CurrentMinutes; }
    int GetSeconds() const { return m_CurrentSeconds; }
    /// The time left to beat.
    int CountingDownMinutes() const { return countingDownMinutes; }
    int CountingDownSeconds() const { return countingDownSeconds; }

    /// A moment of bullet time.
    void SlowMo();
    void Enterbullettime();
    void Exitbullettime();

    void UISetTapElement(bool activeTap, bool activeLabel, const Shared<Texture>& sprite);
    /// True shows the crosshair, false the tap icon in its place.
    void UpdateReticle(bool reticleType);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    // fps_player.cpp
    void FindPeers();
    void StoreSpawnPoint();
    void Fade(bool fadeIn);
    void TogglePause();
    void Restart();

    // fps_player_vitals.cpp
    void StartVitals();
    void UpdateVitals();
    Color HealthColour() const;
    void ShowHealth();
    void FlashBlood();
    void PlayPainSound(int damage);
    void JoltCamera(int damage);
    void PlayAtCamera(const Shared<Sound>& sound);
    Routine resetInvencibility(int seconds);
    /// A full hunger or thirst meter hurts once in each interval.
    void SufferWant(float amount, float interval, float& lastTime);

    // fps_player_time.cpp
    void SteerBulletTime();
    void PlayOnSource(const Shared<Sound>& sound);
    Routine SlowMotion();
    Routine RunClock();
    /// False when this scene has no clock.
    bool SetCountdown();
    void TickClock();
    void ShowCountdown();

    // fps_player_aim.cpp
    void ChooseZoomDelay();
    bool WantsAim() const;
    void UpdateAim();
    void UpdateCrosshair();
    bool CanUse() const;
    void UpdateUseRay();
    void OfferUse(const Ref<Object>& usable);
    bool WouldSwapWeapon(const Object& usable) const;
    void LocateHud();
    void RestoreReticle();

    Ref<LaunchController> launchController;
    Ref<UIManager> managerUI;
    Ref<UIGamePlay> gamePlayUI;
    Ref<Transform> cameraTransform;

    float timeLastDamaged = 0;
    /// No new pain sound plays before this time.
    float gotHitTimer = -1;
    float maxHungerPoints = 100;
    float lastHungerTime = 0;
    float lastStarveTime = 0;
    float maxThirstPoints = 100;
    float lastThirstTime = 0;
    float lastThirstDamTime = 0;

    /// The time scale that the pause key goes back to.
    float pausedTime = 0;

    // When the aim control last went down and came up, and whether that has been acted on.
    float zoomStart = -2;
    float zoomEnd = 0;
    bool zoomStartState = false;
    bool zoomEndState = false;
    /// A shorter press is a tap, which leaves the sights up.
    float zoomDelay = 0.4f;
    /// The sights are down, and `zoomStopTime` says since when.
    bool zoomBtnState = true;
    float zoomStopTime = 0;
    bool crosshairVisibleState = true;
    /// The tap icon stands in for the crosshair.
    bool crosshairTextureState = false;
    /// The use control has been let go since the last use.
    bool pickUpBtnState = true;

    int m_CurrentMinutes = 0;
    int m_CurrentSeconds = 0;
    int countingDownMinutes = 0;
    int countingDownSeconds = 0;
};

}  // namespace tessera
