#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "game/player/weapons/weapon_id.h"
#include "game/player/weapons/weapon_type.h"

namespace tessera {

class ABTest_HordeModeManager;
class AudioSource;
class CapsuleCollider;
class ClipPlayer;
class Drawable;
class EarnAmmoScript;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class Light;
class PlayerWeapons;
class SmoothMouseLook;
class Sound;
class Texture;
class UIManager;
class WeaponAttachmentManager;
class WeaponEffects;
class WeaponStats;
struct CastHit;

/// One of the player's weapons: a gun, a bow, a blade or the empty hand. Only the one in hand is active.
class Weapon : public Component {
public:
    /// The numbers that upgrades change.
    struct Values {
        /// For each pellet that hits.
        int damage = 0;
        /// The least time between two shots, in seconds.
        float fireRate = 0;
        float range = 0;
        /// The field of view down the sights, in degrees.
        float fov = 0;

        Values() = default;
        Values(int damage, float fireRate, float range, float fov)
            : damage(damage), fireRate(fireRate), range(range), fov(fov) {}

        static void Describe(Type<Values>& type);

        /// `b` is an upgrade: its `fireRate` shortens the delay, and its `fov` has no effect.
        friend Values operator+(const Values& a, const Values& b) {
            return {a.damage + b.damage, a.fireRate - b.fireRate, a.range + b.range, a.fov};
        }
        friend Values operator-(const Values& a, const Values& b) {
            return {a.damage - b.damage, a.fireRate + b.fireRate, a.range - b.range, a.fov};
        }
    };

    // Identity and inventory.
    WeaponType type = WeaponType::None;
    WeaponID id = WeaponID::Unarmed;
    /// Carried without being owned.
    bool startedWeapon = false;
    /// Carried now.
    bool unlocked = false;
    bool droppable = true;
    bool addsToTotalWeaps = true;
    bool dropWillDupe = false;
    Ref<Object> weaponDropObj;
    Shared<Texture> mySprite;

    // Ammunition.
    /// The reserve.
    int ammo = 150;
    int maxAmmo = 999;
    int bulletsPerClip = 30;
    /// In the clip.
    int bulletsLeft = 0;
    /// Loaded in one step: less than a clip makes the reload go shell by shell.
    int bulletsToReload = 50;
    /// So far, in a reload by the shell.
    int bulletsReloaded = 0;

    // Fire modes. With neither of the first two it is automatic.
    bool semiAuto = false;
    bool burstFire = false;
    bool fireModeSelectable = false;
    bool burstAndAuto = false;
    int burstShots = 3;
    bool fireableUnderwater = false;
    /// Holds the trigger in the player's place.
    bool aiFire = false;

    // Timing, in game seconds.
    float shootStartTime = 0;
    float readyTime = 0.6f;
    /// Of a whole clip, or of one step.
    float reloadTime = 1.75f;
    /// The pause after the last shell, during which `lastReload` is set.
    float reloadLastTime = 1.2f;
    float reloadLastStartTime = 0;
    bool lastReload = false;
    /// A shot rang out a moment ago.
    bool shooting = false;
    bool silentShots = false;

    // Melee and the empty hand.
    bool unarmed = false;
    /// From the swing to its hit; above 0 it marks a melee weapon.
    float meleeSwingDelay = 0;
    bool oneSided = false;
    /// Swings as a throw, then shoots like a gun.
    bool ThrowAnim = false;

    // The sprint pose.
    /// In the ready pose.
    bool sprintState = false;
    /// The sprint clip has been played forward.
    bool sprintAnimState = false;
    bool PistolSprintAnim = false;

    // The shot.
    int projectileCount = 1;
    int force = 200;
    int headshotDamage = 300;
    bool canDoHeadShot = false;
    LayerMask bulletMask;
    /// Sideways offset for each unit of distance.
    float shotSpread = 0;
    float kickUp = 7;
    float kickSide = 2;
    Quat kickRotation;
    bool useViewClimb = false;
    float viewClimbUp = 1;
    float viewClimbSide = 1;
    float viewClimbRight = 0.75f;
    bool useRecoilIncrease = false;
    int shotsBeforeRecoil = 4;
    float viewKickIncrease = 1.75f;
    float aimDirRecoilIncrease = 2;
    /// Shown between shots, like the arrow on a bow.
    Ref<Object> heldProjectileMesh;
    bool shootsArrows = false;
    /// The bullet that the camera follows to a sniper's last target.
    Ref<Object> projectileObj;
    /// Units in a frame, whatever the time scale.
    float projectileSpeed = 1;

    // Sounds.
    Shared<Sound> fireSnd;
    Shared<Sound> reloadSnd;
    /// Also the click of a change of fire mode.
    Shared<Sound> noammoSnd;
    Shared<Sound> readySnd;

    // The model and its flash.
    Ref<Object> weaponMesh;
    float fireAnimSpeed = 1;
    float reloadAnimSpeed = 1.15f;
    float shellRldAnimSpeed = 0.7f;
    float readyAnimSpeed = 1;
    Ref<Object> muzzleFlash;
    Color muzzleFlashColor{1, 1, 1, 0};
    /// Alpha lost in a second.
    float muzzleFlashReduction = 0;
    Ref<Object> muzzleLightObj;
    float muzzleLightDelay = 0.1f;
    /// Intensity lost in a second.
    float muzzleLightReduction = 100;

    // Casings and impacts.
    Ref<Object> shellPrefabRB;
    Ref<Object> shellPrefabMesh;
    Ref<Transform> shellEjectPosition;
    Vec3 shellScale{1};
    Vec3 shellEjectDirection;
    float shellEjectDelay = 0;
    float shellForce = 0.2f;
    float shellUp = 0.75f;
    float shellSide = 1;
    float shellForward = 0.1f;
    float shellRotateUp = 0.25f;
    float shellRotateSide = 0.25f;
    int shellDuration = 5;
    /// Left where each round lands, such as a grenade's blast.
    Ref<Object> impactObj;
    float impactDuration = 0.5f;

    // How the sights and the sway carry it.
    Vec3 weaponNormalPosition;
    Vec3 weaponZoomPosition;
    Vec3 weaponSprintPosition;
    bool canZoom = true;
    float swayAmountUnzoomed = 1;
    float swayAmountZoomed = 1;
    float walkBobAmountX = 1;
    float walkBobAmountY = 1;
    float sprintBobAmountX = 1;
    float sprintBobAmountY = 1;
    float kickBackAmtUnzoom = -0.025f;
    float kickBackAmtZoom = -0.0175f;
    Vec3 gunAnglesTarget;
    Vec3 gunAngles;
    Vec3 gunAngleVel;

    static void Describe(Type<Weapon>& type);

    const Values& values() const { return _values; }
    void SetValues(const Values& values) { _values = values; }
    int damage() const { return _values.damage; }
    float fireRate() const { return _values.fireRate; }
    float range() const { return _values.range; }
    float fov() const { return _values.fov; }
    const Shared<WeaponStats>& Stats() const { return stats; }
    const Shared<WeaponAttachmentManager>& AttachmentManager() const { return attachmentManager; }
    bool IsMelee() const { return meleeSwingDelay != 0; }

    /// Adds the fitted upgrades to the current values.
    void SetCurrentValues();
    /// Takes its `id` from its object's name.
    void SetID();
    /// In the sniper scenes, freezes the sights a second after the player first aims.
    void ZoomAimSniperFix();

    /// Starts a shot, unless something forbids it.
    void Fire();
    Routine Reload();

    Routine FireOneShot();
    /// The way of one pellet, in world space and not normalised.
    Vec3 SprayDirection();
    void WeaponKick();
    /// Hands a hit to the receiver that the struck object's layer calls for.
    void HitObject(const CastHit& hit, Vec3 direction);
    void FireProjectile(Vec3 target, Vec3 direction);
    /// Holds time while the followed bullet flies, and lets it go again afterwards.
    void BulletTime();
    /// Shows the hit marker for a moment.
    Routine crosshairChange();
    Routine HideProjectile();

    void MuzzFlash();
    Routine SpawnShell();
    void ShowImpact(Vec3 position);

private:
    static void DescribeHandling(Type<Weapon>& type);
    static void DescribeShot(Type<Weapon>& type);
    static void DescribeLooks(Type<Weapon>& type);
    static void DescribeState(Type<Weapon>& type);
    static void DescribeMethods(Type<Weapon>& type);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    // Taking it in hand.
    void FindPeers();
    /// Without these it has nobody to serve, and lies still.
    bool HasPeers() const;
    void PrepareClip();
    void PrepareAnimations();
    void FitAttachments();
    void Draw();
    void ShowAmmo() const;
    void PlayClick() const;
    bool PlayerLives() const;
    /// Enough time has passed since it was drawn.
    bool IsDrawn() const { return Time::Now() > startTime + readyTime; }
    /// Enough time has passed since the last shot.
    bool HasCycled() const { return Time::Now() > shootStartTime + fireRate(); }

    // The trigger.
    void WorkTrigger();
    void ContinueBurst();
    void CancelBurst();
    bool IsDrowned() const;
    bool ReloadAllowsShot() const;
    void StartShot();
    void ClickWhenEmpty();
    void ReadFireModeInput();
    void NextFireMode();

    // Reloading.
    bool ReloadsByShell() const { return bulletsToReload != bulletsPerClip; }
    bool MayReload() const;
    void ReadReloadInput();
    bool MustCancelReload() const;
    void CancelReload();
    void ReloadWhenEmpty();
    void AnimateClipReload();
    /// Moves bullets from the reserve into the clip, and tells whether the reserve had that many.
    bool Load(int bullets);
    void FillClip();
    void LoadShell();

    // The sprint pose.
    void UpdateReadiness();
    bool IsBraced() const;
    void SetReady(bool ready);
    bool WantsSprintPose() const;
    void AnimateSprintPose();
    std::string_view SprintClip() const;
    /// The sprint clip is near enough to its start.
    bool IsRaised(std::string_view sprintClip) const;
    void SettleAngles();

    // The shot.
    void PlayShotSound();
    void AnimateSwing(bool right);
    void ResolvePellets();
    void ShootRay(Vec3 origin, Vec3 direction);
    void Strike(Vec3 origin, Vec3 direction);
    void Land(const CastHit& hit, Vec3 direction);
    float RecoilGrowth(float slowness) const;
    void ClimbView(float up, float side);
    void HitEnemy(Object& body, Vec3 direction);
    void HitHead(Object& head, Vec3 direction);
    void HitWeakSpot(Object& part, Vec3 direction);
    void HitShootable(Object& target) const;
    void HitPickup(Object& pickup) const;
    Vec3 EyePosition() const;

    // The sniper's last shot.
    void TrySpecialShot(const CastHit& hit, Vec3 direction);
    Routine FollowProjectile(Vec3 target, Vec3 direction);
    void PlaceBulletCamera(Vec3 direction);
    void AimBulletCamera() const;
    void EndFlight();
    Routine DisableIronSights();

    // The flash.
    void PutOutFlash();
    void FadeFlash();
    void MatchFlashToFireMode();
    Ref<Drawable> FlashRenderer() const;
    Ref<Light> MuzzleLight() const;
    void SelfDestruct(const Ref<Object>& impact) const;

    Values _values;
    Shared<WeaponStats> stats;
    Shared<WeaponAttachmentManager> attachmentManager;
    Ref<Object> bulletCameraPrefab;
    Ref<Object> pickupSniperEffect;
    float bulletTimeSpeed = 0.00001f;

    Ref<UIManager> ui_;
    Ref<FPSPlayer> player;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<PlayerWeapons> playerWeapons;
    Ref<InputControl> InputComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
    Ref<SmoothMouseLook> AimingSmoothMouseLookComponent;
    Ref<WeaponEffects> WeaponEffectsComponent;
    Ref<CapsuleCollider> capsule_;
    Ref<Object> mainCamera_;
    Ref<EarnAmmoScript> m_AmmoButton;
    Ref<ABTest_HordeModeManager> HordeScript;
    /// The rig's sources: one for shots, one for all else.
    Ref<AudioSource> firefx;
    Ref<AudioSource> otherfx;

    /// The fire-mode input has been let go since the last change.
    bool fireModeState = false;
    /// A press that no physics step has seen yet.
    bool fireModeAsked_ = false;
    /// This press has had its single shot.
    bool semiState = false;
    bool burstState = false;
    int burstShotsFired = 0;
    /// The press that began the burst is still held.
    bool burstHold = false;
    /// The trigger has been let go since the last empty click.
    bool cantFireState = false;
    /// A shot was refused under water.
    bool waterFireState = false;

    /// When it was last drawn.
    float startTime = 0;
    /// When it last left the sprint pose.
    float recoveryTime = 0;
    float recoveryTimeAmt = 0;
    bool canShoot = true;
    float horizontal = 0;
    float vertical = 0;

    int bulletsNeeded = 0;
    float reloadStartTime = 0;
    float reloadEndTime = 0;
    /// A sprint may not complete this reload early.
    bool sprintReloadState = false;

    /// The next swing comes from the right.
    bool swingSide = false;
    LayerMask liquidMask;
    float shotSpreadAmt = 0;
    float kickUpAmt = 0;
    float kickSideAmt = 0;
    /// Shots in a row.
    int bulletsJustFired = 0;
    /// The HUD's hit marker, while this weapon has it up.
    Ref<Object> hitMarker_;

    bool bulletTimeActive = false;
    Ref<Object> bulletCamera;
    Ref<Object> projectile_;
    bool disableOnce = true;
};

}  // namespace tessera
