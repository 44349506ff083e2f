#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace tessera {

class BulletPooling;
class FlyingObjectAnimations;

/// A drone's senses and gun: whether it sees the player and can aim at the player, turning its turret as it looks, and
/// its shots, taken from its own pool of bullets.
class FlyingObjectAttack : public Component {
public:
    /// Within it the drone hears the player; also the reach of its sight.
    float listenerRange = 0;
    /// Within it the drone attacks; also the reach of its aim.
    float attackRange = 0;
    /// Measured flat: a player nearer than this is below the drone.
    float rangeToSearch = 0;
    Ref<Transform> turrenGunTransform;
    /// Where bullets appear.
    Ref<Transform> bulletInstantiationTransform;
    /// Added to the player's height when the turret is pitched.
    float heightOffset = 0;
    LayerMask layerMask;
    /// Limits of the turret's pitch, in degrees.
    float minmumTurretRotation = 0;
    float maximumTurretRotation = 0;
    /// The aimed bursts: shots in one, seconds after one, and seconds between its shots.
    float numberOfBulletsPerFire = 0;
    float fireRate = 0;
    float bulletRate = 0;
    /// Half the angle, in degrees, by which an aimed shot may miss.
    float inaccuracyDegree = 0;
    /// Stands where a shot is aimed.
    Ref<Transform> ghostObject;
    /// The same three for the bursts of the figure of eight.
    float numberOfBulletsPerFireForEight = 0;
    float fireRateForEight = 0;
    float bulletRateForEight = 0;
    /// The turret's fixed pitch through the figure of eight, in degrees.
    float turretAngles = 0;

    static void Describe(Type<FlyingObjectAttack>& type);

    /// Points the turret at the player, and looks along where it pointed a moment ago.
    bool IsInSight(Vec3 playerPosition);
    /// Pitches the turret at the player, and whether the line of fire reaches the player.
    bool AimToPlayer(Vec3 playerPosition);
    /// An aimed shot, which may land a little beside the player.
    void Shoot(Vec3 playerPosition);
    /// A shot along the turret's fixed pitch.
    void Shoot2();

    float GetListenerRange() const { return listenerRange; }
    float GetAttackRange() const { return attackRange; }
    float GetRangeToSearch() const { return rangeToSearch; }
    float GetNumberOfBulletsPerFire() const { return numberOfBulletsPerFire; }
    float GetFireRate() const { return fireRate; }
    float GetBulletRate() const { return bulletRate; }
    float GetNumberOfBulletsPerFireEight() const { return numberOfBulletsPerFireForEight; }
    float GetFireRateForEight() const { return fireRateForEight; }
    float GetBulletRateForEight() const { return bulletRateForEight; }

private:
    void OnFirstFrame() override;

    void Fire();
    /// Sets the turret's local angles to the pitch, with the y and z of that rotation for yaw and roll.
    void PitchTurret(float pitch, Quat rotation);

    std::optional<CastHit> hit;
    float frontTiltDegrees = 0;
    Ref<FlyingObjectAnimations> flyingObjectAnimations;
    Ref<BulletPooling> bulletPooling;
};

}  // namespace tessera
