/*
 * Moves the player between standing, crouching and lying prone, and leans the body sideways. A
 * fresh press changes the stance, and rising first needs a physics probe to find headroom. The
 * stance flags then set the capsule's height and the camera's target in `FitCapsuleToStance`,
 * while `camDampSpeed` says how quickly the camera follows. `NoteCameraRise` watches the camera
 * itself and puts the quick setting back once it is up.
 */
#include "game/player/input_control.h"
#include "game/player/movement/fps_rigid_body_walker.h"

namespace tessera {
namespace {

// Seconds that the camera takes.
constexpr float kDrop = 0.1f;
constexpr float kRiseFromCrouch = 0.2f;
constexpr float kRiseFromProne = 0.25f;

/// Keeps the headroom probes clear of the floor.
constexpr float kClearance = 0.1f;
/// The body is left to settle for this long after a level starts.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

// Measures up from the capsule's lowest point, so the answer doesn't depend on the present stance.
// For a height of 2 and a radius of 0.5, the sphere centres lie 0.6 and 1.5 above the feet, and
// the thinner probe spans 0.15 to 1.95.
bool FPSRigidBodyWalker::HasRoom(float height, float lift) const {
    const float radius = capsule->radius();
    const Vec3 base = Flat(position()) + kUp * (capsule->bounds().min.y + lift + radius + kClearance);
    const Vec3 top = base + kUp * (height - kClearance - 2 * radius);
    return !Physics::IsOccupied(Probe::Capsule(base, top, 0.9f * radius), clipMask, Triggers::Ignore);
}

bool FPSRigidBodyWalker::CanRiseFromCrouch() const {
    // A shade thinner than the body, or a wall that it merely touches would hold it down.
    constexpr float kSkin = 0.03f;
    const float half = standingCapsuleheight / 2;
    // The centre of a standing capsule on the same feet: with heights 2 and 1.25 it lies 0.375
    // above the crouched centre.
    const Vec3 center = position() + kUp * (half - crouchingCapsuleHeight / 2);
    const Vec3 reach = kUp * (half - capsule->radius());
    const Probe standing = Probe::Capsule(center - reach + kUp * kClearance, center + reach, capsule->radius() - kSkin);
    return !Physics::IsOccupied(standing, clipMask, Triggers::Ignore);
}

bool FPSRigidBodyWalker::MustStand() const {
    return (sprintActive || climbing || swimming) && HasRoom(standingCapsuleheight);
}

void FPSRigidBodyWalker::UpdateCrouch() {
    if (!InputComponent->crouchHold || swimming || climbing) {
        crouchState = false;
        if (MustStand()) {
            crouched = false;
            camDampSpeed = kRiseFromCrouch;
        }
        return;
    }
    // Holding the button counts once. A press that finds no headroom is used up too, and the
    // player has to let go before trying again.
    if (std::exchange(crouchState, true)) return;

    if (crouched) {
        if (!CanRiseFromCrouch()) return;
        crouched = false;
        camDampSpeed = kRiseFromCrouch;
        return;
    }
    sprintActive = false;
    if (!prone) {
        crouched = true;
        camDampSpeed = kDrop;
    } else if (HasRoom(crouchingCapsuleHeight)) {
        crouched = true;
        prone = crouchRisen = false;
        camDampSpeed = kRiseFromProne;
    }
}

void FPSRigidBodyWalker::UpdateProne() {
    if (!InputComponent->proneHold || swimming || climbing) {
        proneState = false;
        if (MustStand()) {
            prone = false;
            camDampSpeed = kRiseFromProne;
        }
    } else if (!std::exchange(proneState, true)) {
        if (!prone) {
            prone = true;
            crouched = sprintActive = false;
            camDampSpeed = kDrop;
        } else if (HasRoom(standingCapsuleheight)) {
            prone = false;
            camDampSpeed = kRiseFromProne;
        }
        crouchRisen = proneRisen = false;
    }

    if (InputComponent->jumpHold && (crouched || prone) && HasRoom(standingCapsuleheight)) {
        // The speed has to be chosen before the flags are cleared, since it depends on which
        // stance is being left.
        camDampSpeed = crouched ? kRiseFromCrouch : kRiseFromProne;
        crouched = prone = false;
        // Counts as a landing for `UpdateJump`, which then waits out `antiBunnyHopFactor`, so the
        // press that stands the player up doesn't make them jump at once.
        landStartTime = Time::Now();
    }
    proneMove = moving && prone;
}

void FPSRigidBodyWalker::NoteCameraRise() {
    constexpr float kNearly = 0.95f;
    const float height = mainCamTransform->position().y - position().y;
    if (allowProne && height > kNearly * standingCamHeight) {
        camDampSpeed = kDrop;
        if (!prone) proneRisen = true;
    }
    if (height > kNearly * crouchingCamHeight && !crouchRisen) {
        camDampSpeed = kDrop;
        crouchRisen = true;
    }
}

void FPSRigidBodyWalker::FitCapsuleToStance() {
    constexpr float kCrouchToProne = 1.15f;
    if (Time::SinceSceneLoad() <= kSettleSeconds) return;
    // A dead player gets the prone shape whatever the stance flags say; at the default 1.25 the
    // capsule becomes about 1.09 high.
    if (prone || !Alive()) {
        capsule->SetHeight(crouchingCapsuleHeight / kCrouchToProne);
        midPos = proneCamHeight;
    } else {
        capsule->SetHeight(crouched ? crouchingCapsuleHeight : standingCapsuleheight);
        midPos = crouched ? crouchingCamHeight : standingCamHeight;
    }
}

void FPSRigidBodyWalker::Lean() {
    constexpr float kLeanSeconds = 0.1f;
    constexpr float kLeaningFrom = 0.1f;
    if (!allowLeaning || leanDistance <= 0) return;
    leanAmt = WishedLean();
    leanPos = SpringTowards(leanPos, leanAmt, leanVel, kLeanSeconds, Time::Delta());
    if (!leanCol) return;
    // Goes by the wished lean, not the smoothed one, so the collider is on before the body has
    // swung out and off as soon as the wish ends.
    leanCol->SetEnabled(std::abs(leanAmt) > kLeaningFrom);
    leanCol->SetHeight(crouched ? 0.75f : 1.5f);
}

float FPSRigidBodyWalker::WishedLean() const {
    if (Time::SinceSceneLoad() <= kSettleSeconds || !Alive() || sprintActive || prone) return 0;
    // Neither button, or both together, means upright.
    if (InputComponent->leanLeftHold == InputComponent->leanRightHold) return 0;

    const float side = InputComponent->leanRightHold ? 1 : -1;
    const float radius = capsule->radius();
    const Probe torso = Probe::Capsule(position() + kUp * (crouched ? 0 : radius),
                                       position() + kUp * (capsule->height() / 2 - radius), 0.8f * radius);
    // Anything solid within the full `leanDistance` cancels the lean altogether; it isn't
    // shortened to fit. A free side gives 0.75 to the right or -0.75 to the left.
    if (Physics::Cast(torso, transform().right() * side, leanDistance, clipMask, Triggers::Ignore)) return 0;
    return side * leanDistance;
}

}  // namespace tessera
