#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "game/player/movement/forward_collision.h"

namespace tessera {

class Footsteps;
class FPSPlayer;
class InputControl;
class Movement;
class NavMeshAgent;
class SmoothMouseLook;
class UIManager;
class Weapon;
class WorldRecenter;

/// `both` toggles on a tap, and after a longer press sprints only while the button is held.
enum class sprintType { hold, toggle, both };

/// The player's stance and state of motion: crouching, sprinting, leaning, jumping, climbing, swimming and falling.
/// It only ever brakes the body's walk; `Movement` drives it, at the speed that is chosen here.
class FPSRigidBodyWalker : public Component, public ContactListener {
public:
    // Speeds, in units a second.
    float walkSpeed = 4;
    float m_SlowWalkSpeed = 2;
    float sprintSpeed = 9;
    float swimSpeed = 4;
    float climbSpeed = 4;
    /// How high a jump would be under `gravity` alone.
    float jumpSpeed = 3;
    /// The most that one physics step lifts the body onto a step.
    float stairHeight = 1;
    float InputLerpSpeed = 3;

    sprintType sprintMode = sprintType::both;
    bool limitedSprint = true;
    /// Spent stamina comes back all at once, after `sprintRegenTime`.
    bool sprintRegenWait = true;
    float sprintRegenTime = 3;
    float staminaForSprint = 5;
    bool catchBreathSound = true;

    bool allowProne = true;
    bool allowLeaning = true;
    bool lowerGunForClimb = true;
    bool lowerGunForSwim = true;
    bool lowerGunForHold = true;

    // Above the body's centre.
    float standingCamHeight = 0.9f;
    float crouchingCamHeight = 0.45f;
    float proneCamHeight = -0.3f;
    float playerHeightMod = 0;
    float crouchHeightPercentage = 0.5f;

    /// On top of the world's own.
    int gravity = 15;
    int slopeLimit = 50;
    float fallDamageThreshold = 5.5f;
    float fallDamageMultiplier = 2;
    /// Seconds from a landing to the next jump.
    float antiBunnyHopFactor = 0.35f;
    float holdBreathDuration = 15;
    float drownDamage = 7;

    LayerMask clipMask;
    Ref<Object> mainObj;
    Ref<Object> weaponObj;
    /// The body turns with it.
    Ref<Object> CameraObj;
    Ref<Object> leanObj;
    Ref<Transform> myTransform;
    Ref<CapsuleCollider> capsule;
    Shared<Sound> landfx;

    // Stance.
    bool grounded = false;
    bool crouched = false;
    bool prone = false;
    /// The press that last changed the stance is still held.
    bool crouchState = false;
    bool proneState = false;
    /// The camera has come up again after the stance.
    bool crouchRisen = true;
    bool proneRisen = true;
    bool proneMove = false;
    /// The height that the camera heads for, and the seconds that it takes.
    float midPos = 0.9f;
    float camDampSpeed = 0.1f;
    /// The wished and the smoothed offset to the right.
    float leanAmt = 0;
    float leanPos = 0;

    // Motion.
    bool moving = false;
    float inputX = 0;
    float inputY = 0;
    float inputXSmoothed = 0;
    float inputYSmoothed = 0;
    /// At the start of the physics step.
    Vec3 velocity{0};
    bool jumping = false;
    /// The jump button has been let go since the last landing.
    bool jumpBtn = true;
    float landStartTime = 0;
    float airTime = 0;
    float fallingDistance = 0;
    /// A sprint is wished for; `canRun` says that it is under way.
    bool sprintActive = false;
    bool canRun = false;
    bool cancelSprint = false;
    float sprintStopTime = 0;
    bool zoomSpeed = false;
    bool hideWeapon = false;
    bool holdingObject = false;

    // Water and ladders; their zones set most of these.
    bool inWater = false;
    bool swimming = false;
    bool belowWater = false;
    bool holdingBreath = false;
    bool canWaterJump = true;
    bool drowning = false;
    float swimStartTime = 0;
    float diveStartTime = 0;
    bool climbing = false;
    bool noClimbingSfx = false;
    float verticalSpeedAmt = 4;

    static void Describe(Type<FPSRigidBodyWalker>& type);

    Vec3 position() const { return transform().position(); }
    /// Puts the player there. The way counts as no fall.
    void SetPosition(Vec3 position);
    const Ref<Rigidbody>& rigidbody() const { return body_; }
    void SetRigidbody(const Ref<Rigidbody>& body) { body_ = body; }
    float RayCastHeight() const { return rayCastHeight; }

    /// Climbs the step ahead, if there is one. It works once.
    void StairStep();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContact(const Collision& collision) override;
    void OnContactEnd(const Collision& collision) override;

    // walker_fields.cpp
    static void DescribeSettings(Type<FPSRigidBodyWalker>& type);
    static void DescribeState(Type<FPSRigidBodyWalker>& type);

    // fps_rigid_body_walker.cpp
    void FindPeers();
    void MeasureBody();
    void TakeMoveInput();
    void TakeForwardInput();
    void ClimbStep();
    void FindGround();
    void FindSlope();
    void FollowCameraYaw();
    void Brake();
    void Topple();
    void StandUpright();
    void ApplyGravity();
    bool Alive() const;
    static bool StickForward();
    float LookAngle() const;
    bool ProneAndLookingUp() const;
    std::optional<CastHit> CastToGround() const;
    void PlayAtCamera(const Shared<Sound>& sound, float volume = 1) const;

    // walker_stance.cpp
    void UpdateCrouch();
    void UpdateProne();
    void NoteCameraRise();
    void FitCapsuleToStance();
    void Lean();
    float WishedLean() const;
    bool HasRoom(float height, float lift = 0) const;
    bool CanRiseFromCrouch() const;
    bool MustStand() const;

    // walker_sprint.cpp
    void TakeSprintInput();
    bool MustStopSprint() const;
    void UpdateSprint();
    void RegainStamina();
    void EaseSpeed();

    // walker_air.cpp
    void UpdateJump();
    bool CanJump() const;
    void Jump();
    void Fall();
    void Land();
    void FeelLanding();
    void PlayCameraClip(std::string_view clip) const;

    // walker_water.cpp
    void SteerUpAndDown();
    float SwimmingClimbRate() const;
    float LadderSpeed();
    void Swim();
    void Drown();

    float standingCapsuleheight = 2;
    float crouchingCapsuleHeight = 1.25f;
    float capsuleCastHeight = 0.75f;
    float rayCastHeight = 2.6f;
    float leanDistance = 0.75f;
    int maxVelocityChange = 5;
    ForwardCollision forwardCollision;
    Ref<NavMeshAgent> agent;

    float staminaForSprintAmt = 0;
    bool staminaDepleted = false;
    bool breathFxState = false;
    /// A press that is shorter than this toggles the sprint.
    float sprintDelay = 0.4f;
    float sprintStart = -2;
    float sprintEnd = 0;
    bool sprintStartState = false;
    bool sprintEndState = false;
    bool sprintStopState = true;

    float InputXLerpSpeed = 0;
    float InputYLerpSpeed = 0;
    float leanVel = 0;
    float jumpTimer = 0;
    bool jumpfxstate = true;
    bool rayTooSteep = false;
    bool capsuleTooSteep = false;
    /// Riding a platform.
    bool parentState = false;
    float lowpos = 0;
    bool airTimeState = false;
    bool falling = false;
    float fallStartLevel = 0;
    float swimmingVerticalSpeed = 0;
    float drownStartTime = 0;
    bool toppled_ = false;
    bool stairStepTaken_ = false;

    Ref<Rigidbody> body_;
    Ref<CapsuleCollider> leanCol;
    Ref<Transform> mainCamTransform;
    Ref<UIManager> managerUI;
    Ref<FPSPlayer> player;
    Ref<Movement> movement;
    Ref<InputControl> InputComponent;
    Ref<Footsteps> FootstepsComponent;
    Ref<SmoothMouseLook> SmoothMouseLookComponent;
    Ref<Weapon> WeaponBehaviorComponent;
    Ref<WorldRecenter> WorldRecenterComponent;
};

}  // namespace tessera
