/*
 * Turns the state of the trigger into shots, according to the fire mode. WorkTrigger has to be
 * called again and again: it fires once for a press, fires on while the trigger is held, or keeps
 * a burst going. Fire holds the conditions that each shot must meet, and StartShot launches the
 * shot and ends a reload. Several flags remember that a press has been used up, and are reset on
 * release.
 */
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_clips.h"

namespace tessera {
namespace {

/// From the end of a sprint to the first shot.
constexpr float kPistolRecovery = 0.2f;
constexpr float kRifleRecovery = 0.4f;
/// A shot is dated back by this share of its frame, so that a delay of whole frames does not take one frame more.
constexpr float kBackdating = 1.0f / 20;

}  // namespace

void Weapon::WorkTrigger() {
    const bool pressed = InputComponent->fireHold || Input::KeyHeld("F") || (aiFire && !waterFireState);
    if (!pressed) {
        semiState = false;
        burstHold = false;
    } else if (semiAuto) {
        Fire();
        // Set after the call, because Fire turns down a single shot while it is set. It is set
        // even when Fire refused, so that press is spent.
        semiState = true;
    } else if (!burstFire) {
        Fire();
    } else if (!burstState && !burstHold) {
        burstState = true;
        // Stays set until the trigger is let go, so that holding it does not begin a second burst.
        if (burstShotsFired < burstShots) burstHold = true;
    }
    if (burstState) ContinueBurst();
}

void Weapon::ContinueBurst() {
    const bool busy = IronsightsComponent->reloading || playerWeapons->switching || !IsDrawn();
    if (busy || !canShoot || !IsRaised(WeaponClip::kRifleSprinting)) CancelBurst();

    // With 3 shots to a burst, this fires at counts 0, 1 and 2. A call that Fire refuses leaves
    // the count alone, so no shot of the burst is lost to the wait between shots.
    if (burstShotsFired < burstShots) {
        Fire();
    } else if (!InputComponent->fireHold) {
        CancelBurst();
    }
}

void Weapon::CancelBurst() {
    burstState = false;
    burstShotsFired = 0;
}

void Weapon::Fire() {
    if (unarmed || !HasPeers()) return;
    if (bulletsLeft <= 0 || (semiAuto && semiState) || lastReload || Time::Now() < shootStartTime + fireRate()) return;
    if (IsDrowned()) {
        // One click for each press: ClickWhenEmpty sets the flag again once fire is released.
        if (!std::exchange(cantFireState, false)) return;
        PlayClick();
        waterFireState = true;
        return;
    }
    if (!ReloadAllowsShot() || !canShoot || playerWeapons->switching) return;

    recoveryTimeAmt = PistolSprintAnim ? kPistolRecovery : kRifleRecovery;
    // At zero, the next reload puts its first shell in without a wait.
    if (ReloadsByShell()) bulletsReloaded = 0;
    if (Time::Now() > recoveryTime + recoveryTimeAmt && IsDrawn()) StartShot();
}

bool Weapon::IsDrowned() const {
    return FPSWalkerComponent->holdingBreath && (!fireableUnderwater || FPSWalkerComponent->lowerGunForSwim);
}

bool Weapon::ReloadAllowsShot() const {
    if (!IronsightsComponent->reloading) return true;
    // With 2 rounds to a step, a shot may break in from 4 rounds in the clip, once a full reload
    // time has passed since the latest shell.
    return ReloadsByShell() && bulletsLeft >= 2 * bulletsToReload && Time::Now() > reloadEndTime + reloadTime;
}

void Weapon::StartShot() {
    // Counted first, because the shot's own recoil goes by its place in the row.
    if (!IsMelee()) ++bulletsJustFired;
    StartRoutine("FireOneShot", FireOneShot());
    StopRoutines("Reload");
    IronsightsComponent->reloading = false;
    if (otherfx) otherfx->clip = nullptr;
    if (!IsMelee()) MuzzFlash();
    shootStartTime = Time::Now() - Time::Delta() * kBackdating;
    shooting = true;
}

void Weapon::ClickWhenEmpty() {
    if (!InputComponent->fireHold) {
        cantFireState = true;
        waterFireState = false;
    } else if (cantFireState && canShoot && bulletsLeft < 1 && ammo < 1 && IsRaised(SprintClip())) {
        PlayClick();
        shooting = false;
        cantFireState = false;
    }
}

void Weapon::ReadFireModeInput() {
    // The request is used up here even if the switch is then refused.
    const bool asked = std::exchange(fireModeAsked_, false);
    if (!asked && !InputComponent->fireModePress && !InputComponent->xboxDpadUpPress) {
        fireModeState = true;
        return;
    }
    if (!fireModeState || !canShoot || IronsightsComponent->reloading || !IsRaised(SprintClip())) return;
    CancelBurst();
    if (!fireModeSelectable) return;
    fireModeState = false;
    NextFireMode();
    PlayClick();
}

// With `burstAndAuto` the round goes from single to burst to automatic and back. Without it,
// single alternates with whichever of the two `burstFire` stands for.
void Weapon::NextFireMode() {
    if (semiAuto) {
        semiAuto = false;
        if (burstAndAuto) burstFire = true;
    } else if (burstFire && burstAndAuto) {
        burstFire = false;
    } else {
        semiAuto = true;
    }
    MatchFlashToFireMode();
}

}  // namespace tessera
