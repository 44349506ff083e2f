/*
 * Moves rounds from the reserve into the clip, after a key press or once the clip is empty. The
 * work runs as a routine that waits out the reload time. A weapon that loads by clip fills up in
 * one run, while one that loads by shell starts the routine anew after each shell, until a run
 * finds the clip full. The `reloading` flag on the ironsights is what the other weapon code goes
 * by, so each way out of a started reload has to clear it.
 */
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "game/core/helpers/format.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_clips.h"

namespace tessera {
namespace {

/// Seconds into a level.
constexpr float kFirstReloadAfter = 2;
/// A sprint with the stick further out than this leaves no hand for reloading.
constexpr float kFullTilt = 0.75f;
/// The share of a reload after which a sprint finishes it.
constexpr float kAsGoodAsDone = 0.5f;
// Negative, so that a cancelled reload plays backwards, half as fast again as it ran forwards.
constexpr float kUndoSpeed = -1.5f;
constexpr float kLowestShellPitch = 0.95f;

}  // namespace

void Weapon::ReadReloadInput() {
    if (!InputComponent->reloadPress || InputComponent->fireHold || IronsightsComponent->reloading) return;
    if (ammo <= 0 || bulletsLeft >= bulletsPerClip || !HasCycled()) return;
    // While this is set, CancelReload does not fill the clip ahead of time. UpdateReadiness clears
    // it when it finds the weapon braced, and a running reload counts as braced.
    sprintReloadState = true;
    // Under no name: a reload that the player asked for finishes its step, whatever interrupts it.
    StartRoutine(Reload());
}

void Weapon::ReloadWhenEmpty() {
    if (bulletsLeft > 0 || ammo <= 0 || !HasCycled() || !canShoot || !IsDrawn()) return;
    if (IronsightsComponent->reloading || playerWeapons->switching) return;
    StartRoutine("Reload", Reload());

    const ClipsOf model(weaponMesh);
    // A shell weapon is left out, because LoadShell picks the speed for each shell.
    if (!ReloadsByShell()) model.SetSpeed(WeaponClip::kReload, reloadAnimSpeed);
    model.SetSpeed(WeaponClip::kReady, readyAnimSpeed);
}

// Asked at the start of each run, so a sprint can also end the row between two shells. One axis is
// enough for full tilt: 0.8 and 0 count, 0.6 on both does not.
bool Weapon::MayReload() const {
    if (!HasPeers() || Time::SinceSceneLoad() < kFirstReloadAfter || ammo <= 0) return false;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    const bool fullTilt = std::abs(horizontal) > kFullTilt || std::abs(vertical) > kFullTilt;
    return !walker.hideWeapon && !(walker.sprintActive && fullTilt && !walker.cancelSprint);
}

Routine Weapon::Reload() {
    if (!MayReload()) co_return;
    player->zoomed = false;
    if (!ReloadsByShell()) AnimateClipReload();
    IronsightsComponent->reloading = true;
    reloadStartTime = Time::Now();
    CancelBurst();

    // The first shell goes in at once.
    if (!ReloadsByShell() || bulletsReloaded > 0) {
        co_await Seconds(reloadTime);
        // The wait may outlast the objects that the weapon works with, so they are checked again
        // before they are used.
        if (!HasPeers()) co_return;
        if (heldProjectileMesh) heldProjectileMesh->SetActive(true);
    }
    if (ReloadsByShell()) {
        LoadShell();
    } else {
        FillClip();
    }
}

void Weapon::AnimateClipReload() {
    if (otherfx) {
        otherfx->volume = 1;
        otherfx->pitch = Time::Scale();
        otherfx->clip = reloadSnd;
        otherfx->Play();
    }
    const bool sidearm = type == WeaponType::Pistols || type == WeaponType::Revolvers;
    const std::string_view longMotion = sidearm ? WeaponClip::kCameraReloadAK47 : WeaponClip::kCameraReloadMP5;
    ClipsOf(mainCamera_).Restart(PistolSprintAnim ? WeaponClip::kCameraReloadPistol : longMotion);
    ClipsOf(weaponMesh).Restart(WeaponClip::kReload, reloadAnimSpeed);
}

// Returns whether the reserve held all that was asked for: of 10 wanted with 7 left, the clip
// gains 7, the reserve falls to 0 and the result is false. The clip's size is not checked here, so
// the caller must not ask for more than fits.
bool Weapon::Load(int bullets) {
    const int taken = std::min(bullets, ammo);
    bulletsLeft += taken;
    ammo -= taken;
    return taken == bullets;
}

void Weapon::FillClip() {
    IronsightsComponent->reloading = false;
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    Load(bulletsNeeded);
}

void Weapon::LoadShell() {
    bulletsNeeded = bulletsPerClip - bulletsLeft;
    if (bulletsNeeded <= 0) {
        IronsightsComponent->reloading = false;
        bulletsReloaded = 0;
        return;
    }
    if (Load(std::min(bulletsNeeded, bulletsToReload))) bulletsReloaded += bulletsToReload;
    // `bulletsNeeded` still holds the count from before the load: with 2 missing and 2 to a step,
    // this is the last step.
    const bool last = bulletsNeeded <= bulletsToReload || ammo <= 0;

    // Even the last shell has a step after it, which finds the clip full and tidies up.
    StartRoutine("Reload", Reload());
    if (last) {
        reloadLastStartTime = Time::Now();
        IronsightsComponent->reloading = false;
    }
    if (otherfx) {
        otherfx->clip = reloadSnd;
        otherfx->volume = 1;
        otherfx->pitch = Random::Range(kLowestShellPitch, 1.0f) * Time::Scale();
        otherfx->PlayOnTop(reloadSnd);
    }
    ClipsOf(weaponMesh).Restart(WeaponClip::kReload, last ? 1 : shellRldAnimSpeed);
    ClipsOf(mainCamera_).Restart(WeaponClip::kCameraReloadSingle);
    // Renewed with each shell, since ReloadAllowsShot measures a shot's wait from here.
    reloadEndTime = Time::Now();
    Log::Info("{}", Format::Log("Reloading", /*bold=*/true, Color{0, 0, 1, 1}));
}

bool Weapon::MustCancelReload() const {
    if (!IronsightsComponent->reloading) return false;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    if (walker.hideWeapon) return true;
    // A held trigger decides alone, whatever the sprint does. At 2 rounds to a step, it breaks in
    // once 4 are loaded.
    if (InputComponent->fireHold) return ReloadsByShell() && bulletsReloaded >= 2 * bulletsToReload;
    return walker.sprintActive && walker.moving && !walker.cancelSprint && !lastReload;
}

void Weapon::CancelReload() {
    IronsightsComponent->reloading = false;
    StopRoutines("Reload");
    for (const std::string_view clip :
         {WeaponClip::kCameraReloadMP5, WeaponClip::kCameraReloadAK47, WeaponClip::kCameraReloadPistol,
          WeaponClip::kCameraReloadSingle, WeaponClip::kCameraSwitch}) {
        ClipsOf(mainCamera_).SetProgress(clip, 1);
    }

    // A reload of 2 seconds that began at 10 is past its half after 11: the clip is filled and the
    // weapon's motion runs on. Before that, the motion is played back and no round moves.
    if (!ReloadsByShell() && !sprintReloadState && Time::Now() > reloadStartTime + reloadTime * kAsGoodAsDone) {
        FillClip();
        sprintReloadState = true;
        return;
    }
    if (otherfx) otherfx->clip = nullptr;
    if (ReloadsByShell()) {
        bulletsReloaded = 0;
        ClipsOf(weaponMesh).Cut(WeaponClip::kNeutral, WeaponClip::kNeutralSpeed);
    } else {
        ClipsOf(weaponMesh).Resume(WeaponClip::kReload, kUndoSpeed * reloadAnimSpeed);
    }
}

}  // namespace tessera
