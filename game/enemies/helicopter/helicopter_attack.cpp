/*
 * Runs the helicopter's turret attack from StartAttackingMode to StopAttackingMode. While it is
 * on, each frame turns the body to the player, looks from the sighting point and, when the player
 * is seen, pitches the gun. A separate pair of routines times the bursts: StartShooting launches
 * Shots, which calls Shoot for each bullet. Both sides work on the same player, reach and layer
 * mask, but the frame's look decides only the gun's pitch and the countdown to a search, while
 * Shoot casts a ray of its own before it wakes a pooled bullet.
 */
#include "game/enemies/helicopter/helicopter_attack.h"

#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/helicopter/bullet_pooling.h"
#include "game/enemies/helicopter/helicopter_animations.h"
#include "game/enemies/helicopter/helicopter_chase.h"
#include "game/enemies/helicopter/helicopter_movement.h"
#include "game/enemies/helicopter/helicopter_names.h"
#include "game/enemies/helicopter/helicopter_sight.h"
#include "game/enemies/helicopter/helicopter_sound_manager.h"
#include "game/enemies/helicopter/helicopter_states_controller.h"

namespace tessera {
namespace {

/// How fast the helicopter turns its nose to the player, as a share of the way each second.
constexpr float kTurnRate = 10;

// The tuning that the set-up writes.
constexpr float kHeightOffset = 0;
constexpr float kMinimumTurretRotation = 5;
constexpr float kMaximumTurretRotation = 30;
constexpr float kSecondsToStartSearching = 5;
constexpr float kInaccuracyDegree = 0;
// With these numbers a burst is 10 shots, 0.2 seconds apart, so it lasts 2 seconds. The next burst
// starts 5 seconds after the last one started, which leaves 3 seconds of quiet.
constexpr float kRateBetweenBullets = 0.2f;
constexpr float kRateBetweenShots = 5;
constexpr float kNumberOfBulletsPerShot = 10;

}  // namespace

void HelicopterAttack::Describe(Type<HelicopterAttack>& type) {
    using Self = HelicopterAttack;
    type.Field("layerMask", &Self::layerMask).Field("turretPointTransform", &Self::turretPointTransform);
    type.Field("turretGunTransform", &Self::turretGunTransform);
    type.Field("minimumTurretRotation", &Self::minimumTurretRotation);
    type.Field("maximumTurretRotation", &Self::maximumTurretRotation).Field("heightOffset", &Self::heightOffset);
    type.Field("bulletInstantiationTransform", &Self::bulletInstantiationTransform)
        .Field("ghostObject", &Self::ghostObject);
    type.Field("inaccuracyDegree", &Self::inaccuracyDegree).Field("rateBetweenBullets", &Self::rateBetweenBullets);
    type.Field("rateBetweenShots", &Self::rateBetweenShots);
    type.Field("numberOfBulletsPerShot", &Self::numberOfBulletsPerShot);
    type.Field("secondsToStartSearching", &Self::secondsToStartSearching);
    type.State("helicopterStates", &Self::helicopterStates).State("helicopterMovement", &Self::helicopterMovement);
    type.State("helicopterChase", &Self::helicopterChase).State("helicopterAnimations", &Self::helicopterAnimations);
    type.State("helicopterSoundManager", &Self::helicopterSoundManager).State("bulletPooling", &Self::bulletPooling);
    type.State("playerTransform", &Self::playerTransform).State("attackDistance", &Self::attackDistance);
    type.State("checkForPlayerInSight", &Self::checkForPlayerInSight).State("waitStarted", &Self::waitStarted);
    type.State("playerInSight", &Self::playerInSight);
    type.Method("StartAttackingMode", &Self::StartAttackingMode).Method("StopAttackingMode", &Self::StopAttackingMode);
    type.Method("GetTurretPointTransform", &Self::GetTurretPointTransform)
        .Method("PlayerInSight", &Self::PlayerInSight);
    type.Method("SetUpHelicopterAttack", &Self::SetUpHelicopterAttack);
    type.Method("ChangeToSearchMode", &Self::ChangeToSearchMode).Method("StartShooting", &Self::StartShooting);
    type.Method("Shots", &Self::Shots);
}
TESSERA_CLASS(HelicopterAttack);

// The player is taken from the chase component, so both work on the same object. Without a states
// controller attackDistance keeps its value, 0 by default.
void HelicopterAttack::OnFirstFrame() {
    helicopterStates = Get<HelicopterStatesController>();
    helicopterMovement = Get<HelicopterMovement>();
    helicopterChase = Get<HelicopterChase>();
    helicopterAnimations = Get<HelicopterAnimations>();
    helicopterSoundManager = Get<HelicopterSoundManager>();
    bulletPooling = Get<BulletPooling>();
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
    // The controller's chase distance, not its attack distance: the turret sees and shoots as far as the chase looks.
    if (helicopterStates) attackDistance = helicopterStates->chaseDistance;
}

void HelicopterAttack::OnFrame() {
    if (!checkForPlayerInSight) return;
    // Fetched again on each frame of the attack, so that a player the chase gets after the first
    // frame is picked up here. Shoot uses whatever was fetched last.
    if (helicopterChase) playerTransform = helicopterChase->GetPlayerTransform();
    if (!playerTransform) return;
    RotateTowardsPlayer();
    PlayerIsInSight();
}

void HelicopterAttack::StartAttackingMode() {
    checkForPlayerInSight = true;
    if (helicopterMovement) helicopterMovement->GoDownToAttack();
    if (helicopterAnimations) helicopterAnimations->StartFrontTilt();
    StartRoutine("StartShooting", StartShooting());
}

void HelicopterAttack::StopAttackingMode() {
    checkForPlayerInSight = false;
    if (helicopterMovement) helicopterMovement->GoUpAgain();
    if (helicopterAnimations) helicopterAnimations->StopTilts();
    // Each burst is a routine of its own: stopping StartShooting alone would let a running Shots
    // fire on to its end. Both are stopped by the names they were started under, so the strings
    // must match.
    StopRoutines("StartShooting");
    StopRoutines("Shots");
}

// Turns by a share of the angle still left, so the turn is quick at first and eases out. At 60
// frames a second the share is 10 / 60, a sixth: from 90 degrees off, the first frame turns 15
// degrees and the next 12.5. The offset is flattened first, because following the player up and
// down is the gun's work.
void HelicopterAttack::RotateTowardsPlayer() {
    const Vec3 level = Flat(playerTransform->transform().position() - transform().position());
    const Quat facing = Facing(level, kUp, transform().rotation());
    transform().SetRotation(Slerp(transform().rotation(), facing, kTurnRate * Time::Delta()));
}

// Turns the look into two flags and a countdown. waitStarted makes each change count once: the
// first sighting cancels a running countdown, and the first blocked look after it starts a new
// one. With 5 seconds to wait, a player who hides at second 10 and shows again at second 13
// cancels the search due at second 15. A player hidden since before any sighting starts no
// countdown.
void HelicopterAttack::PlayerIsInSight() {
    if (!turretPointTransform) return;
    switch (LookForPlayer(turretPointTransform->transform(), playerTransform->transform().position(), attackDistance,
                          layerMask, hit)) {
        case Sighting::Player:
            playerInSight = true;
            if (!waitStarted) {
                waitStarted = true;
                StopRoutines("ChangeToSearchMode");
            }
            RotateTurretAndShoot();
            break;
        case Sighting::Blocked:
            playerInSight = false;
            if (waitStarted) {
                waitStarted = false;
                StartRoutine("ChangeToSearchMode", ChangeToSearchMode());
            }
            break;
        // Neither seen nor blocked: the flags stay as they were, and a countdown already running
        // goes on.
        case Sighting::Nothing: break;
    }
}

// Pitches the gun by the drop to the player over the straight distance, held between the two
// limits. With limits of 5 and 30 degrees, a drop of 10 over a distance of 40 gives atan(0.25),
// about 14 degrees. A player level with the helicopter or above it gives zero or less, which
// becomes 5.
void HelicopterAttack::RotateTurretAndShoot() {
    if (!turretGunTransform) return;
    const Vec3 player = playerTransform->transform().position();
    const float drop = transform().position().y - (player.y + heightOffset);
    const float pitch = Clamp(Degrees(std::atan(drop / Distance(transform().position(), player))),
                              minimumTurretRotation, maximumTurretRotation);
    // Only the pitch is replaced; the gun keeps its own yaw and roll relative to its parent.
    const Vec3 angles = turretGunTransform->transform().localEuler();
    turretGunTransform->transform().SetLocalEuler({pitch, angles.y, angles.z});
}

Routine HelicopterAttack::ChangeToSearchMode() {
    co_await Seconds(secondsToStartSearching);
    // It runs to its end even if the turret attack has stopped meanwhile.
    if (helicopterStates) helicopterStates->currentState = HelicopterStatesController::States::Searching;
}

// Loops until StopAttackingMode stops it by name. Since the old burst is stopped before the next
// one starts, this loop has at most one running: 30 bullets at 0.2 seconds would need 6 seconds
// and be cut off at 5.
Routine HelicopterAttack::StartShooting() {
    while (true) {
        StartRoutine("Shots", Shots());
        co_await Seconds(rateBetweenShots);
        StopRoutines("Shots");
    }
}

Routine HelicopterAttack::Shots() {
    // The count is a float, so a fraction rounds up: 2.5 gives the shots 0, 1 and 2.
    for (float shot = 0; shot < numberOfBulletsPerShot; ++shot) {
        Shoot();
        if (helicopterSoundManager) helicopterSoundManager->PlayShootingSound();
        co_await Seconds(rateBetweenBullets);
        if (helicopterSoundManager) helicopterSoundManager->StopFxSound();
    }
}

// Picks a point near the player, turns the muzzle to it and fires only if the way there is clear.
// The muzzle has to turn before the bullet wakes, because HelicopterBullet takes its velocity from
// its own forward direction as it is enabled.
void HelicopterAttack::Shoot() {
    if (!playerTransform || !bulletInstantiationTransform) return;
    const Vec3 player = playerTransform->transform().position();
    const Vec3 aim = AimNearPlayer(player, Distance(player, transform().position()), inaccuracyDegree);
    Transform& muzzle = bulletInstantiationTransform->transform();
    // The ghost marks the aimed point, and the muzzle faces the ghost. Without a ghost the muzzle
    // keeps its rotation, though the ray below still goes to the aimed point.
    if (ghostObject) {
        ghostObject->transform().SetPosition(aim);
        ghostObject->transform().FacePoint(transform().position());
        muzzle.FacePoint(ghostObject->transform().position());
    }
    const std::optional<CastHit> shot =
        Physics::CastRay(muzzle.position(), aim - muzzle.position(), attackDistance, layerMask);
    // A shot that cover would stop is never fired, though the burst still sounds for it.
    if (!shot || shot->object().tag() != Tag::kPlayer || !bulletPooling) return;
    BulletPooling::WakeAt(bulletPooling->GetBullet(), muzzle);
}

void HelicopterAttack::SetUpHelicopterAttack() {
    heightOffset = kHeightOffset;
    minimumTurretRotation = kMinimumTurretRotation;
    maximumTurretRotation = kMaximumTurretRotation;
    // May come back null when the scene has no such object; Shoot then leaves out the turning of
    // the muzzle.
    ghostObject = Find::ByName(HelicopterNames::kGhost, Search::All);
    secondsToStartSearching = kSecondsToStartSearching;
    inaccuracyDegree = kInaccuracyDegree;
    rateBetweenBullets = kRateBetweenBullets;
    rateBetweenShots = kRateBetweenShots;
    numberOfBulletsPerShot = kNumberOfBulletsPerShot;
}

}  // namespace tessera
