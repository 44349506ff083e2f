#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Camera;
class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class Sound;
class VerticalBob;
class Weapon;

/// Holds the weapon in front of the camera (at rest, sprinting or down the sights), sets the field of view, and tells
/// the bobs how much to bob for what the player is doing.
class Ironsights : public Component {
public:
    enum class zoomType { hold, toggle, both };

    // The weapon in hand, set by the inventory at every switch.
    Ref<Weapon> weapon;
    Ref<Transform> gun;
    Ref<Object> gunObj;

    Ref<Object> playerObj;
    Ref<Object> weaponObj;
    Ref<Object> CameraObj;
    Ref<Object> WeapCameraObj;
    /// Turns the object from which aim assist casts.
    Ref<SmoothMouseLook> AimingSmoothMouseLookComponent;

    float defaultFov = 75;
    float sprintFov = 85;
    /// How much narrower the weapon camera sees than the main one.
    float weaponCamFovDiff = 20;

    zoomType zoomMode = zoomType::both;
    /// The share of the look sensitivity that is left while aiming.
    float zoomSensitivity = 0.5f;
    Shared<Sound> sightsUpSnd;
    Shared<Sound> sightsDownSnd;

    float sprintStrafeRoll = 2;
    float walkStrafeRoll = 1;
    bool cameraIdleBob = true;
    bool cameraSwimBob = true;

    float WalkHorizontalBobAmount = 0.11f;
    float WalkVerticalBobAmount = 0.075f;
    float WalkBobPitchAmount = 0.0175f;
    float WalkBobRollAmount = 0.01f;
    float WalkBobYawAmount = 0.01f;
    float WalkBobSpeed = 12;

    float CrouchHorizontalBobAmount = 0.11f;
    float CrouchVerticalBobAmount = 0.075f;
    float CrouchBobPitchAmount = 0.025f;
    float CrouchBobRollAmount = 0.055f;
    float CrouchBobYawAmount = 0.055f;
    float CrouchBobSpeed = 8;

    float ProneHorizontalBobAmount = 0.25f;
    float ProneVerticalBobAmount = 0.075f;
    float ProneBobPitchAmount = 0.04f;
    float ProneBobRollAmount = 0.03f;
    float ProneBobYawAmount = 0.1f;
    float ProneBobSpeed = 8;

    float ZoomHorizontalBobAmount = 0.016f;
    float ZoomVerticalBobAmount = 0.0075f;
    float ZoomBobPitchAmount = 0.001f;
    float ZoomBobRollAmount = 0.008f;
    float ZoomBobYawAmount = 0.008f;
    float ZoomBobSpeed = 8;

    float SprintHorizontalBobAmount = 0.135f;
    float SprintVerticalBobAmount = 0.16f;
    float SprintBobPitchAmount = 0.12f;
    float SprintBobRollAmount = 0.075f;
    float SprintBobYawAmount = 0.075f;
    float SprintBobSpeed = 19;

    /// Whether the weapon in hand is being reloaded.
    bool reloading = false;

    // Offsets of the gun that others write: the inventory, the weapon, the camera's landing dip and the sway.
    float switchMove = 0;
    float climbMove = 0;
    float jumpAmt = 0;
    float side = 0;
    float raise = 0;

    // Where the field of view and the gun are going, and how far they have got.
    float nextFov = 75;
    float newFov = 75;
    float nextPosX = 0;
    float nextPosY = 0;
    float nextPosZ = 0;
    float newPosX = 0;
    float newPosY = 0;
    float newPosZ = 0;
    /// How far the gun has turned into its sprinting pose, from 0 to 1.
    float gunAnimTime = 0;

    static void Describe(Type<Ironsights>& type);

private:
    /// One state's bob: the amounts that the current ones move toward.
    struct Bob {
        float horizontal, vertical, pitch, roll, yaw;
    };
    /// Walking bobs the camera up and down by the gun's amount and sideways by the head's; aiming does the opposite.
    enum class BobMapping { Aiming, Walking };

    static void DescribeBob(Type<Ironsights>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

    bool HasPeers() const;
    void EaseGun();
    void EaseFieldOfView();
    void PoseStanding();
    void PoseMoving();
    void PoseSprinting();
    void PoseWalking();
    void ChooseSway();
    void ChooseJumpMove();
    float SprintClipProgress() const;
    bool InSprintPose() const;
    bool IsLow() const;
    bool IsZoomedWithGun() const;
    bool CanAim() const;
    void AimDownSights(Vec2 gunBob);
    void HoldAtHip(Vec2 gunBob);
    float Lift() const { return bobMove + switchMove + climbMove + jumpAmt + jumpmove; }
    void SoundSights(bool up);
    void ScaleSensitivity(float factor);

    Vec2 GunBob();
    bool HasSprintBob() const;
    bool IsUpright() const;
    void BobAiming();
    void BobAtHip();
    void BobOnFoot();
    void MoveAmountsTowards(const Bob& bob);
    void DecayAmounts();
    void StepAmounts(const Bob& bob, float offsetRate, float angleRate);
    void SetBobSpeed(float speed);
    float SwimSlowdown() const;
    void HandOverAmounts(BobMapping mapping);

    Ref<SmoothMouseLook> look_;
    Ref<PlayerWeapons> inventory_;
    Ref<FPSRigidBodyWalker> walker_;
    Ref<VerticalBob> verticalBob_;
    Ref<HorizontalBob> horizontalBob_;
    Ref<FPSPlayer> player_;
    Ref<InputControl> input_;
    Ref<Camera> mainCamera_;
    Ref<Camera> weaponCamera_;
    /// Snipers' nests hold the sights all but still.
    bool steadyScene_ = false;

    // Smooth times in seconds, and the speeds that the smoothing carries.
    float FovSmoothSpeed = 0.15f;
    float yDampSpeed = 0;
    float zDampSpeed = 0;
    float dampFOV = 0;
    Vec3 dampVel;
    float recZDamp = 0;

    /// The kick-back of a shot.
    float zPosRecNext = 0;
    float zPosRec = 0;
    Vec3 tempGunPos;
    /// Whether the sights are down, so that their two sounds alternate.
    bool zoomSfxState = true;

    // The current amounts: the gun's bob, the head's bob, and the head's pitch, roll and yaw.
    float GBamt = 0.075f;
    float HBamt = 0.075f;
    float HPamt = 0.1f;
    float HRamt = 0.125f;
    float HYamt = 0.125f;

    float horizontalGunPosAmt = -0.02f;
    float weaponSprintXPositionAmt = 0;
    float gunup = 0.015f;
    float gunRunSide = 1;
    float gunRunUp = 1;
    /// Divisors of the gun's bob.
    float sprintBob = 96;
    float sprintBobAmtX = 0;
    float sprintBobAmtY = 0;
    float bobDir = 0;
    float bobMove = 0;
    float sideMove = 0;
    float jumpmove = 0;
    float idleX = 0;
    float idleY = 0;
    float proneSwayX = 1;
    float proneSwayY = 1;
};

}  // namespace tessera
