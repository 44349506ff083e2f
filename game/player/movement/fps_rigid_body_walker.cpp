/*
 * Drives the player's rigid body from input, ground probes and contacts. OnFrame feels ahead and
 * handles stance and jumping, while OnPhysicsStep takes the move input, finds the ground and
 * applies braking and gravity. FindGround runs late in that step, so the branch on `grounded` near
 * its start goes by the previous step's result. The contact callbacks supply the slope and
 * platform state that later steps use. Set-up has an order too: peers are found first, then the
 * body is measured, and only then does the forward probe receive it.
 */
#include "game/player/movement/fps_rigid_body_walker.h"

#include "engine/audio/sounds.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/levels/power_up.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/movement/footsteps.h"
#include "game/player/movement/movement.h"
#include "game/player/movement/world_recenter.h"
#include "game/player/touch/ui_input_manager.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

constexpr float kSwimInputLerpSpeed = 3;

}  // namespace

void FPSRigidBodyWalker::OnCreate() {
    Locator::Add(this);
    body_ = Get<Rigidbody>();
    capsule = Get<CapsuleCollider>();
}

void FPSRigidBodyWalker::OnFirstFrame() {
    constexpr float kRegenSeconds = 6;
    constexpr std::array kSprintDelays{0.0f, 999.0f, 0.4f};

    FindPeers();
    body_->freezeRotation = Axes::All;
    body_->useGravity = true;
    sprintRegenTime = kRegenSeconds;
    staminaForSprintAmt = staminaForSprint;
    MeasureBody();
    lowpos = position().y;
    // A mode outside the table leaves `sprintDelay` as it was; a negative one turns into a huge
    // index and fails the same test.
    if (const auto mode = static_cast<std::size_t>(sprintMode); mode < kSprintDelays.size()) {
        sprintDelay = kSprintDelays[mode];
    }
    // Set takes the capsule's present height as the full one, so this has to follow MeasureBody.
    forwardCollision.Set(myTransform, capsule);
}

void FPSRigidBodyWalker::FindPeers() {
    managerUI = Locator::Get<UIManager>();
    myTransform = &transform();
    if (leanObj) leanCol = leanObj->Get<CapsuleCollider>();
    if (CameraObj) SmoothMouseLookComponent = CameraObj->Get<SmoothMouseLook>();
    mainCamTransform = &Camera::Main()->transform();
    player = Get<FPSPlayer>();
    InputComponent = Get<InputControl>();
    FootstepsComponent = Get<Footsteps>();
    WorldRecenterComponent = Get<WorldRecenter>();
    movement = Get<Movement>();
}

// Derives the sizes from `playerHeightMod`: at 0 the height is 2, the radius 0.5, the lean
// distance 0.75 and the ground ray 2.6.
void FPSRigidBodyWalker::MeasureBody() {
    const float height = 2 + playerHeightMod;
    capsule->SetHeight(height);
    capsule->SetRadius(height * 0.25f);
    if (leanCol) leanCol->SetRadius(capsule->radius());
    leanDistance = height * 0.375f;

    standingCapsuleheight = playerHeightMod + 2.2f;
    crouchingCapsuleHeight = standingCapsuleheight * crouchHeightPercentage * 1.25f;
    standingCamHeight = standingCapsuleheight * 0.42f;
    crouchingCamHeight = standingCamHeight * crouchHeightPercentage;

    capsuleCastHeight = height * 0.375f;
    rayCastHeight = height * 1.3f;
    // This scales the field in place, so a second call would scale it again. A modifier of 0.5
    // gives a height of 2.5 and a divisor of 0.8, which raises the speed by a quarter.
    jumpSpeed /= 1 - playerHeightMod / height;
}

void FPSRigidBodyWalker::OnFrame() {
    constexpr float kMovingFrom = 0.15f;
    if (Time::Scale() == 0) return;

    forwardCollision.Update();
    limitedSprint = PowerUp::speed() == 0;
    UpdateCrouch();
    if (allowProne) UpdateProne();
    NoteCameraRise();
    moving = std::abs(inputY) > kMovingFrom || std::abs(inputX) > kMovingFrom;
    if (grounded) UpdateJump();
}

void FPSRigidBodyWalker::OnPhysicsStep() {
    if (managerUI) managerUI->SetStamina(staminaForSprintAmt, staminaForSprint);
    if (Time::Scale() == 0) return;

    WeaponBehaviorComponent = player->WeaponBehaviorComponent;
    // Read before the calls below push the body; ClimbStep and Brake work from this member and do
    // not ask the body again.
    velocity = body_->velocity();
    if (Alive()) TakeMoveInput();
    hideWeapon =
        (holdingBreath && lowerGunForSwim) || (climbing && lowerGunForClimb) || (holdingObject && lowerGunForHold);
    if (grounded) {
        airTimeState = true;
        if (falling) Land();
        UpdateSprint();
        EaseSpeed();
        FitCapsuleToStance();
        Lean();
    } else {
        Fall();
    }
    SteerUpAndDown();
    Drown();
    FindGround();
    FindSlope();
    FollowCameraYaw();
    if (Alive() && !player->restarting) {
        // The flag limits this to the first step after a topple; otherwise every step would wipe
        // the spin and switch the mouse look back on.
        if (toppled_) StandUpright();
        Brake();
    } else {
        Topple();
    }
    ApplyGravity();
}

void FPSRigidBodyWalker::TakeMoveInput() {
    // This comes first because it sets both `inputY` and the rate at which the last line smooths
    // it.
    TakeForwardInput();
    InputXLerpSpeed = swimming ? kSwimInputLerpSpeed : InputLerpSpeed;
    inputX = InputComponent->moveX;
    // The smoothed value is cleared as well, so the crawl stops at once and does not glide to a
    // halt.
    if (ProneAndLookingUp()) inputX = inputXSmoothed = 0;
    // Each step closes a share of the gap: at a rate of 3 and a delta of 0.02, that is 6 percent.
    inputXSmoothed = Lerp(inputXSmoothed, inputX, Time::Delta() * InputXLerpSpeed);
    inputYSmoothed = Lerp(inputYSmoothed, inputY, Time::Delta() * InputYLerpSpeed);
}

void FPSRigidBodyWalker::TakeForwardInput() {
    constexpr float kAtOnce = 128;
    const float moveY = InputComponent->moveY;
    if (forwardCollision.Wall()) {
        // A wall does not hold back a player who is in the air or has a step in front; the stick
        // then counts as usual.
        if (!grounded || forwardCollision.Step()) {
            inputY = ProneAndLookingUp() ? 0 : moveY;
        } else {
            if (moveY < 0) inputY = moveY;
            InputYLerpSpeed = kAtOnce;
        }
        // Leaving here means that a sprint does not force the input forward, and no step is
        // climbed, while a wall is ahead.
        return;
    }

    if (sprintActive) {
        // A sprint sets full forward input whatever the stick says, and skips the smoothing.
        inputY = inputYSmoothed = 1;
    } else if (ProneAndLookingUp()) {
        inputY = inputYSmoothed = 0;
    } else {
        inputY = moveY;
    }
    InputYLerpSpeed = swimming ? kSwimInputLerpSpeed : InputLerpSpeed;
    // A gamepad's stick holds no button, but sets the direction flag.
    if ((InputComponent->forwardHold || StickForward()) && forwardCollision.Step()) ClimbStep();
}

// Lifts the body onto the step ahead. With a `stairHeight` of 0.4, a top 0.3 above the capsule's
// lowest point lifts by 0.3, one at 0.6 lifts by 0.4, and one below it does not lift at all.
void FPSRigidBodyWalker::ClimbStep() {
    // No higher than the step's top: a full stair height would throw the player off a slab, and off any step on whose
    // edge the body has sagged.
    const float lift = Clamp(forwardCollision.StepTop() - capsule->bounds().min.y, 0.0f, stairHeight);
    if (!HasRoom(capsule->height(), lift)) return;

    // The stride below already carries the body forward, so this step's forward input is dropped.
    inputY = 0;
    const Vec3 stride = transform().forward() * forwardCollision.vertical() * movement->speed * Time::Delta();
    body_->MoveTo(position() + kUp * lift + stride);
    // A falling speed left in place would pull the body down again right after the lift.
    if (velocity.y < 0) body_->SetVelocity(Flat(velocity));
    // A slow frame has several physics steps, which must not all climb the same step.
    forwardCollision.Update();
}

void FPSRigidBodyWalker::StairStep() {
    // The exchange sets the flag even when no step is ahead, so further calls do nothing until the
    // flag is cleared.
    if (std::exchange(stairStepTaken_, true) || !forwardCollision.Step()) return;
    transform().Move((kUp + transform().forward()) * stairHeight);
}

// Sweeps a capsule slightly thinner than the body, which keeps it off walls that the body touches.
// With a height of 2 and a radius of 0.5, the probe's radius is 0.45 and it travels 0.75, so it
// reaches 1.2 below the position.
std::optional<CastHit> FPSRigidBodyWalker::CastToGround() const {
    const float radius = capsule->radius();
    const Vec3 up = transform().up();
    const Vec3 top = position() + up * (capsule->height() / 2 - 1.25f * radius);
    return Physics::Cast(Probe::Capsule(position(), top, 0.9f * radius), -up, capsuleCastHeight, clipMask,
                         Triggers::Ignore);
}

void FPSRigidBodyWalker::FindGround() {
    const std::optional<CastHit> ground = CastToGround();
    // Climbing and swimming count as grounded, so the physics step takes its ground branch in
    // both.
    grounded = ground || climbing || swimming;

    Shared<Sound> landing;
    if (climbing) {
        landing = FootstepsComponent->dirtLand;
    } else if (ground && !inWater && !swimming) {
        landing = FootstepsComponent->LandingOn(ground->tag);
    }
    // When no sound was chosen, as in water or in the air, the earlier one stays.
    if (landing) landfx = landing;
}

void FPSRigidBodyWalker::FindSlope() {
    const std::optional<CastHit> hit = Physics::CastRay(position(), kDown, rayCastHeight, clipMask, Triggers::Ignore);
    // When the ray finds nothing, the last slope and ground tag remain in force.
    if (!hit) return;
    rayTooSteep = Angle(hit->normal, kUp) > static_cast<float>(slopeLimit) && !inWater;
    FootstepsComponent->materialType = hit->tag;
}

void FPSRigidBodyWalker::FollowCameraYaw() {
    // Only the yaw is taken over, so looking up or down does not tilt the body.
    if (CameraObj) transform().SetEuler({0, CameraObj->transform().euler().y, 0});
}

// Cancels the sideways speed left from the last step, up to a limit: with a limit of 10, a speed
// of 4 is stopped outright and one of 12 keeps 2. In the air this goes on for 0.3 seconds after
// `airTime`, and then the body keeps its momentum.
void FPSRigidBodyWalker::Brake() {
    constexpr float kGripAfterTakeOff = 0.3f;
    constexpr Vec3 kSlide{0, -2, 0};
    const bool afloat = climbing || swimming;
    if (!grounded && !afloat && Time::Now() - airTime >= kGripAfterTakeOff) return;
    // Contact and ray must both find the slope too steep; the body is then pushed down and gets no
    // braking in this step.
    if (capsuleTooSteep && rayTooSteep && !afloat) return body_->AddVelocityChange(kSlide);

    const auto limit = static_cast<float>(maxVelocityChange);
    body_->AddVelocityChange(
        {Clamp(-velocity.x, -limit, limit), climbing ? LadderSpeed() : 0, Clamp(-velocity.z, -limit, limit)});
    if (agent) agent->Warp(position());
}

void FPSRigidBodyWalker::Topple() {
    toppled_ = true;
    body_->freezeRotation = Axes::None;
    if (SmoothMouseLookComponent) SmoothMouseLookComponent->SetEnabled(false);
}

void FPSRigidBodyWalker::StandUpright() {
    toppled_ = false;
    body_->SetSpin(Vec3(0));
    body_->freezeRotation = Axes::All;
    if (SmoothMouseLookComponent) SmoothMouseLookComponent->SetEnabled(true);
}

void FPSRigidBodyWalker::ApplyGravity() {
    body_->useGravity = !climbing && !swimming;
    if (body_->useGravity) {
        // The force comes on top of the engine's own gravity. Multiplying by the mass makes the
        // pull the same for any body: a `gravity` of 10 and a mass of 2 give a force of 20 and an
        // acceleration of 10.
        body_->AddForce(kDown * static_cast<float>(gravity) * body_->mass);
    } else if (!climbing) {
        Swim();
    }
}

void FPSRigidBodyWalker::OnContact(const Collision& collision) {
    constexpr float kSteepestPlatform = 70;
    constexpr float kSteepBelowFeet = 0.2f;
    const float feet = capsule->bounds().min.y;
    float lowest = kInfinity;
    for (const ContactPoint& contact : collision.points) {
        // Only contacts less than one radius above the capsule's lowest point count, which leaves
        // out walls touched higher up.
        if (contact.point.y >= feet + capsule->radius()) continue;
        const float slope = Angle(contact.normal, kUp);
        if (!parentState && collision.object().layer() == Layer::kPlatform && slope < kSteepestPlatform) {
            // As a child of the platform, the player is carried along with it. The flag prevents
            // another change of parent until a contact ends.
            object().SetParent(&collision.object());
            parentState = true;
        }
        lowpos = lowest = std::min(lowest, contact.point.y);
        capsuleTooSteep = slope > static_cast<float>(slopeLimit) && !inWater && lowpos < feet - kSteepBelowFeet;
    }
}

void FPSRigidBodyWalker::OnContactEnd(const Collision& collision) {
    if (collision.collider && collision.object().layer() == Layer::kPlatform) {
        object().SetParent(WorldRecenterComponent->removePrefabRoot ? Ref<Object>() : mainObj);
    }
    parentState = inWater = capsuleTooSteep = false;
    lowpos = position().y;
}

void FPSRigidBodyWalker::SetPosition(Vec3 position) {
    transform().SetPosition(position);
    // The start of the fall moves along, so a change of height made here is not measured as a
    // fall.
    fallStartLevel = position.y;
}

bool FPSRigidBodyWalker::Alive() const {
    return player->hitPoints > 0;
}

bool FPSRigidBodyWalker::StickForward() {
    const Ref<UIInputManager> stick = UIInputManager::Instance();
    return stick && stick->GetForward();
}

float FPSRigidBodyWalker::LookAngle() const {
    // Without a mouse look the angle is 0, so a prone player never counts as looking up.
    return SmoothMouseLookComponent ? SmoothMouseLookComponent->inputY : 0;
}

bool FPSRigidBodyWalker::ProneAndLookingUp() const {
    constexpr float kHighestCrawlingLook = 25;
    return prone && LookAngle() > kHighestCrawlingLook;
}

void FPSRigidBodyWalker::PlayAtCamera(const Shared<Sound>& sound, float volume) const {
    Sounds::PlayAt(sound, mainCamTransform->position(), volume);
}

}  // namespace tessera
