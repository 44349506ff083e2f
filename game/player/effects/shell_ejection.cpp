#include "game/player/effects/shell_ejection.h"

#include "engine/audio/sound.h"
#include "engine/audio/sounds.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "game/player/fps_player.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/view/riding.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

/// Hundredths of a second in a physics step.
constexpr float kStepTicks = Time::kPhysicsStep * 100;
// Shares of the weapon's `shellRotateSide`.
constexpr float kLeastSpin = 0.1f;
constexpr float kMostSpin = 0.175f;
constexpr float kSpinLimit = 100;
/// How fast the drawn shell closes on its body.
constexpr float kTrailRate = 64;
// Seconds until it takes on the player's speed: on foot, and on a ride.
constexpr float kLeavesGunAfter = 0.35f;
constexpr float kLeavesRideAfter = 0.5f;

}  // namespace

void ShellEjection::Describe(Type<ShellEjection>& type) {
    type.Field("shellSounds", &ShellEjection::shellSounds).Field("lerpShell", &ShellEjection::lerpShell);
    type.State("FPSPlayerComponent", &ShellEjection::FPSPlayerComponent)
        .State("playerObj", &ShellEjection::playerObj)
        .State("gunObj", &ShellEjection::gunObj)
        .State("parentState", &ShellEjection::parentState)
        .State("soundState", &ShellEjection::soundState)
        .State("shellDuration", &ShellEjection::shellDuration)
        .State("startTime", &ShellEjection::startTime);
}
TESSERA_CLASS(ShellEjection);

void ShellEjection::OnEnable() {
    // The weapon places it and introduces itself only after showing it, so the launch waits for the next call.
    launched_ = false;
    parentState = soundState = true;
}

void ShellEjection::Launch() {
    launched_ = true;
    startTime = Time::Now();
    tempPos = transform().position();
    tempRot = transform().euler();
    if (!FPSPlayerComponent) return;
    walker_ = FPSPlayerComponent->FPSWalkerComponent;
    inventory_ = FPSPlayerComponent->weaponManager;

    const Ref<Weapon> weapon = FPSPlayerComponent->WeaponBehaviorComponent;
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!weapon || !body) return;
    shellRotateUp = weapon->shellRotateUp / kStepTicks * (Random::Fraction() < 0.5f ? -1.0f : 1.0f);
    shellRotateSide = weapon->shellRotateSide / kStepTicks;
    shellDuration = weapon->shellDuration;
    rotateAmt = kLeastSpin;
    body->maxSpin = kSpinLimit;
    body->AddTorque(transform().up() * Random::Range(rotateAmt, kMostSpin) * shellRotateSide);
}

void ShellEjection::OnFrame() {
    if (!launched_) Launch();
    const float share = kTrailRate * Time::Delta();
    tempPos = Lerp(tempPos, transform().position(), share);
    const Vec3 angles = transform().euler();
    for (int axis = 0; axis < 3; ++axis) tempRot[axis] = LerpAngle(tempRot[axis], angles[axis], share);

    // A body is drawn smoothly as it is, and trailing itself would only hold it back.
    if (!lerpShell || lerpShell.get() == &transform()) return;
    lerpShell->SetPosition(tempPos);
    lerpShell->SetEuler(tempRot);
}

void ShellEjection::OnPhysicsStep() {
    if (!launched_) Launch();
    if (parentState && walker_ && inventory_) TakePlayerSpeed();
}

bool ShellEjection::HasLeftTheGun() const {
    const bool sprinting = walker_->sprintActive && !walker_->cancelSprint;
    const bool crawling = walker_->prone && walker_->moving && walker_->grounded;
    return Time::Now() > startTime + kLeavesGunAfter || inventory_->switching || sprinting || crawling;
}

void ShellEjection::TakePlayerSpeed() {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body || !walker_->rigidbody()) return;
    const Vec3 playerVelocity = walker_->rigidbody()->velocity();
    if (IsRiding(*walker_)) {
        if (Time::Now() > startTime + kLeavesRideAfter) body->AddVelocityChange(playerVelocity);
    } else if (HasLeftTheGun()) {
        if (!walker_->sprintActive && !walker_->canRun) body->AddVelocityChange(Flat(playerVelocity));
        parentState = false;
    }
}

void ShellEjection::OnContactStart(const Collision&) {
    if (std::exchange(soundState, false)) Sounds::PlayAt(Random::Pick(shellSounds), transform().position());
}

}  // namespace tessera
