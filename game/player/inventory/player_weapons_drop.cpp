/*
 * Throws carried weapons into the world and settles what comes to hand afterwards. A drop key or a
 * direct call ends in DropWeapon, which marks the copy as no longer owned, recounts, spawns the
 * thrown object and may start a switch. HandleDeath throws nothing itself: it sets deadDropped,
 * which weakens later throws and makes them end at the first entry of the list.
 */
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawable.h"
#include "engine/scene/spawn.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

constexpr float kWeakThrow = 2;
constexpr float kPlainThrow = 4;
constexpr float kStrongThrow = 8;
constexpr float kTumble = 7;
/// How far ahead of the eyes, and below them, the weapon leaves the hand.
constexpr float kHandOffset = 0.25f;

float RandomTumble() {
    // The result is 7 or -7 and nothing between, so a thrown weapon gets a visible spin.
    return Random::Fraction() > 0.5f ? kTumble : -kTumble;
}

}  // namespace

void PlayerWeapons::HandleDrop() {
    const bool asked = InputComponent->dropPress || InputComponent->xboxDpadDownPress;
    // A weapon already let go stays in hand until another is chosen, but it can be thrown only once.
    const bool allowed = currentWeaponID != WeaponID::Unarmed && activeWeapon->unlocked && activeWeapon->droppable &&
                         !activeWeapon->dropWillDupe;
    if (asked && allowed && !FPSWalkerComponent->sprintActive) DropWeapon(currentWeaponID);
}

void PlayerWeapons::HandleDeath() {
    // Without deadDropped the steps below would repeat on each call while hitPoints is at or below
    // zero.
    if (FPSPlayerComponent->hitPoints > 0 || deadDropped) return;
    deadDropped = true;
    activeWeapon->droppable = true;
    if (!activeWeapon->muzzleFlash) return;
    if (const Ref<Drawable> flash = activeWeapon->muzzleFlash->Get<Drawable>()) flash->SetEnabled(false);
}

void PlayerWeapons::DropWeapon(WeaponID id) {
    const Ref<Weapon> weapon = (*this)[id];
    if (!weapon) return;
    // The copy is only marked here, not erased. HandleDrop then refuses a second throw, and Cycle
    // passes over it.
    weapon->unlocked = false;
    if (const Ref<AudioSource> sound = WeaponSound()) sound->Stop();
    // SelectAfterDrop reads totalWeapons, so the recount has to come before it.
    UpdateTotalWeapons();
    Throw(weapon->weaponDropObj);
    SelectAfterDrop();
}

// Alive, standing gives 4, forward 8 and backward 2; dead, forward gives 4 and anything else 2. An
// empty walker reference counts as standing.
float PlayerWeapons::ThrowForce() const {
    const float forward = FPSWalkerComponent ? FPSWalkerComponent->inputY : 0;
    if (deadDropped) return forward > 0 ? kPlainThrow : kWeakThrow;
    if (forward == 0) return kPlainThrow;
    return forward > 0 ? kStrongThrow : kWeakThrow;
}

void PlayerWeapons::Throw(const Ref<Object>& dropObject) const {
    if (!dropObject || !mainCamTransform || !playerObj) return;
    const Vec3 ahead = playerObj->transform().forward();
    const Vec3 hand = mainCamTransform->position() + (ahead - kUp) * kHandOffset;
    const Ref<Object> thrown = Spawn(dropObject, hand, mainCamTransform->rotation());
    const Ref<Rigidbody> body = thrown ? thrown->Get<Rigidbody>() : nullptr;
    if (!body) return;
    body->AddImpulse(ahead * ThrowForce());
    body->AddTorqueImpulse(thrown->transform().up() * RandomTumble());
    body->AddTorqueImpulse(thrown->transform().right() * RandomTumble());
}

void PlayerWeapons::SelectAfterDrop() {
    if (deadDropped) return SelectWeapon(0);
    if (totalWeapons != 0 || currentWeaponID == WeaponID::Unarmed || currentWeaponID == backupWeaponID) return;

    // If the backup is not owned, or the player has no health left, index 0 is chosen instead.
    const Ref<Weapon> backup = (*this)[backupWeaponID];
    if (backup && backup->unlocked && FPSPlayerComponent && FPSPlayerComponent->hitPoints > 0) {
        SelectWeapon(backupWeaponID);
    } else {
        SelectWeapon(0);
    }
}

}  // namespace tessera
