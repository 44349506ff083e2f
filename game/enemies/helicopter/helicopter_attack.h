#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace tessera {

class BulletPooling;
class HelicopterAnimations;
class HelicopterChase;
class HelicopterMovement;
class HelicopterSoundManager;
class HelicopterStatesController;

/// The turret attack: the helicopter hovers low, nose down, turns to the player, swings its gun onto the player and
/// fires bursts. Once it has seen the player and lost the player, it searches a while later.
class HelicopterAttack : public Component {
public:
    LayerMask layerMask;
    // The fields that the scenes name for a transform hold the object: the turret's sighting point and its gun, the
    // gun's muzzle and the player.
    Ref<Object> turretPointTransform;
    Ref<Object> turretGunTransform;
    /// Degrees of the gun's pitch.
    float minimumTurretRotation = 0;
    float maximumTurretRotation = 0;
    /// Added to the player's height where the gun aims.
    float heightOffset = 0;
    Ref<Object> bulletInstantiationTransform;
    Ref<Object> ghostObject;
    /// Degrees of spread.
    float inaccuracyDegree = 0;
    /// Seconds between the shots of a burst, and between the starts of two bursts.
    float rateBetweenBullets = 0;
    float rateBetweenShots = 0;
    float numberOfBulletsPerShot = 0;
    float secondsToStartSearching = 0;
    Ref<HelicopterStatesController> helicopterStates;
    Ref<HelicopterMovement> helicopterMovement;
    Ref<HelicopterChase> helicopterChase;
    Ref<HelicopterAnimations> helicopterAnimations;
    Ref<HelicopterSoundManager> helicopterSoundManager;
    Ref<BulletPooling> bulletPooling;
    Ref<Object> playerTransform;
    /// The reach of the look and of the shots. Despite its name, a copy of the controller's chase distance, not of its
    /// attack distance, taken on the first frame: the turret sees and shoots as far as the chase looks.
    float attackDistance = 0;
    bool checkForPlayerInSight = false;
    /// Set once the player has been seen in this attack.
    bool waitStarted = false;
    bool playerInSight = false;

    static void Describe(Type<HelicopterAttack>& type);

    void StartAttackingMode();
    void StopAttackingMode();
    Ref<Object> GetTurretPointTransform() const { return turretPointTransform; }
    bool PlayerInSight() const { return playerInSight; }
    /// Sets the turret's limits, aim and bursts to their defaults and finds the ghost.
    /// `HelicopterStatesController::SetupHelicopter` calls it; nothing in play does.
    void SetUpHelicopterAttack();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void RotateTowardsPlayer();
    void PlayerIsInSight();
    void RotateTurretAndShoot();
    Routine ChangeToSearchMode();
    Routine StartShooting();
    Routine Shots();
    void Shoot();

    std::optional<CastHit> hit;
};

}  // namespace tessera
