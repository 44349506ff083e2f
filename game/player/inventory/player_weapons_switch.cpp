/*
 * Turns key presses and direct calls into weapon switches. Selection by id, by index or by cycling
 * ends in the Switch routine, which prepares the outgoing weapon, waits while it sinks, then puts
 * it away and brings in the next. activeWeapon and currentWeaponID keep naming the outgoing weapon
 * until BringIn, so code that runs during the wait still sees it. The sprint clip serves both
 * movements: played forward it lowers a weapon, played backward it raises one.
 */
#include "engine/animation/clip_player.h"
#include "engine/audio/sounds.h"
#include "game/core/index_utility.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"
#include "game/player/view/ironsights.h"
#include "game/player/weapons/weapon.h"
#include "game/player/weapons/weapon_clips.h"

namespace tessera {
namespace {

constexpr float kOpeningSeconds = 2;
constexpr float kLoweringSeconds = 0.2f;
// How far the outgoing weapon sinks, and how far below its place the next one starts.
constexpr float kGunSink = -0.4f;
constexpr float kBladeSink = -1.2f;
constexpr float kRaiseFrom = -0.3f;
constexpr float kClipSpeed = 1.5f;
constexpr float kInstantFade = 0.00025f;

/// While a level opens, input is ignored and a switch is instant and silent.
bool LevelHasOpened() {
    return Time::SinceSceneLoad() > kOpeningSeconds;
}

/// Puts the weapon that far into its sprint pose. Given a speed, the clip plays on from there.
void PoseSprint(const Weapon& weapon, float progress, std::optional<float> speed = {}) {
    const ClipsOf clips(&weapon.object());
    const std::string_view clip = weapon.PistolSprintAnim ? WeaponClip::kPistolSprinting : WeaponClip::kRifleSprinting;
    clips.SetProgress(clip, progress);
    if (speed) clips.Resume(clip, *speed, kInstantFade);
}

}  // namespace

bool PlayerWeapons::TakesInput() const {
    if (!InputComponent || !FPSWalkerComponent || !FPSPlayerComponent || !activeWeapon) return false;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // A firing weapon blocks input only while the player lives; at zero hitPoints the shooting
    // flag no longer counts.
    const bool handsFree = !walker.holdingObject && !InputComponent->zoomHold &&
                           (!activeWeapon->shooting || FPSPlayerComponent->hitPoints <= 0);
    return LevelHasOpened() && (walker.grounded || !walker.sprintActive) && !switching && !sprintSwitching && handsFree;
}

void PlayerWeapons::HandleSelection() {
    if (InputComponent->xboxDpadLeftPress) {
        SwitchToPrevious();
    } else if (InputComponent->xboxDpadRightPress) {
        SwitchToNext();
    }
    // SelectWeapon would lower and raise even the weapon in hand, so its own key is filtered out
    // here.
    if (const int index = ChosenIndex(); index >= 0 && index != CurrentWeaponIndex()) SelectWeapon(index);
}

int PlayerWeapons::ChosenIndex() const {
    const InputControl& input = *InputComponent;
    // A key's position is the list index it chooses: the holster key is 0, selectWeap1Press is 1.
    const std::array pressed{input.holsterPress,     input.selectWeap1Press, input.selectWeap2Press,
                             input.selectWeap3Press, input.selectWeap4Press, input.selectWeap5Press,
                             input.selectWeap6Press, input.selectWeap7Press, input.selectWeap8Press,
                             input.selectWeap9Press};
    // With four weapons only positions 0 to 3 are read, so selectWeap4Press does nothing. If
    // several keys are pressed, the lowest position wins.
    for (int index = 0; index < std::min(Size(pressed), Count()); ++index) {
        if (pressed[index]) return index;
    }
    return -1;
}

void PlayerWeapons::SelectWeapon(WeaponID id) {
    StartRoutine(Switch((*this)[id]));
}

void PlayerWeapons::SelectWeapon(int index) {
    StartRoutine(Switch((*this)[index]));
}

void PlayerWeapons::SwitchToNext() {
    Cycle(/*forward=*/true);
}

void PlayerWeapons::SwitchToPrevious() {
    Cycle(/*forward=*/false);
}

void PlayerWeapons::Cycle(bool forward) {
    if (Count() <= 1) return;
    int index = CurrentWeaponIndex();
    // Count bounds the search, so it ends even when no weapon is unlocked. With only indices 0 and
    // 3 unlocked, going forward from 0 passes 1 and 2 and stops at 3.
    for (int step = 0; step < Count(); ++step) {
        index = forward ? IndexUtility::Add(index, weapons) : IndexUtility::Remove(index, weapons);
        if (weapons[index] && weapons[index]->unlocked) break;
    }
    SelectWeapon(index);
}

// The reference is taken by value because the routine outlives the call that started it. It is
// tested again after the wait, as the weapon may be gone by then.
Routine PlayerWeapons::Switch(Ref<Weapon> next) {
    if (!next || (FPSWalkerComponent && FPSWalkerComponent->hideWeapon)) co_return;
    PrepareSwitch();
    if (LevelHasOpened()) {
        if (IronsightsComponent && activeWeapon) {
            IronsightsComponent->switchMove = activeWeapon->IsMelee() ? kBladeSink : kGunSink;
        }
        co_await Seconds(kLoweringSeconds);
    }
    if (!next) co_return;
    // PutAway has to come first: it works on activeWeapon, which BringIn overwrites. When the
    // weapon in hand is selected again, the reverse order would leave it inactive.
    PutAway();
    BringIn(next);
}

void PlayerWeapons::PrepareSwitch() {
    if (FPSPlayerComponent) FPSPlayerComponent->zoomed = false;
    // Dated one frame back, so the time since the switch already measures one frame now.
    switchTime = Time::Now() - Time::Delta();
    if (LevelHasOpened()) AnnounceSwitch();
    if (!activeWeapon) return;

    CancelReload();
    // With the sprint pose held, the weapon is set to the end of the clip at once; otherwise the
    // clip plays towards it from the start.
    if (HoldsSprintPose()) {
        PoseSprint(*activeWeapon, 1);
    } else {
        PoseSprint(*activeWeapon, 0, kClipSpeed);
    }
}

void PlayerWeapons::CancelReload() {
    Weapon& weapon = *activeWeapon;
    // The exchange clears the flag but keeps its old value, so reloading ends even when no clip is
    // played below.
    const bool wasReloading = IronsightsComponent && std::exchange(IronsightsComponent->reloading, false);
    const Ref<ClipPlayer> clips = weapon.weaponMesh ? weapon.weaponMesh->Get<ClipPlayer>() : nullptr;
    if (wasReloading && weapon.bulletsToReload != weapon.bulletsPerClip && clips && clips->Has(WeaponClip::kNeutral)) {
        clips->State(WeaponClip::kNeutral).speed = WeaponClip::kNeutralSpeed;
        clips->Play(WeaponClip::kNeutral);
        weapon.bulletsReloaded = 0;
    }
    weapon.StopRoutines("Reload");
}

void PlayerWeapons::AnnounceSwitch() const {
    if (!mainCamTransform) return;
    Sounds::PlayAt(changesnd, mainCamTransform->position());
    if (const Ref<ClipPlayer> clips = mainCamTransform->Get<ClipPlayer>()) {
        // Rewound first, so that a second switch soon after the first plays the camera clip from
        // its start.
        clips->Rewind(WeaponClip::kCameraSwitch);
        clips->BlendTo(WeaponClip::kCameraSwitch, ClipsOf::kFade);
    }
}

bool PlayerWeapons::HoldsSprintPose() const {
    return FPSWalkerComponent && (FPSWalkerComponent->canRun || FPSWalkerComponent->proneMove);
}

void PlayerWeapons::PutAway() {
    if (!activeWeapon) return;
    activeWeapon->transform().SetPosition(transform().position());
    PoseSprint(*activeWeapon, 1);
    activeWeapon->sprintState = true;
    activeWeapon->object().SetActive(false);
}

void PlayerWeapons::BringIn(const Ref<Weapon>& next) {
    next->object().SetActive(true);
    currentWeaponID = next->id;
    Transform& gun = next->transform();
    const Vec3 rest = gun.localPosition();
    gun.SetLocalPosition(rest + Vec3(0, rest.y + kRaiseFrom, 0));
    // Played backwards, the sprint clip raises the weapon.
    PoseSprint(*next, 1, HoldsSprintPose() ? kClipSpeed : -kClipSpeed);

    if (IronsightsComponent) {
        // Takes back the sink that Switch set. A switch during the opening sets none.
        if (LevelHasOpened()) IronsightsComponent->switchMove = 0;
        IronsightsComponent->gun = gun;
        IronsightsComponent->gunObj = next->object();
        IronsightsComponent->weapon = next;
    }
    if (FPSPlayerComponent) FPSPlayerComponent->WeaponBehaviorComponent = next;
    if (CameraKickComponent) CameraKickComponent->gun = next->object();
    activeWeapon = next;
}

}  // namespace tessera
