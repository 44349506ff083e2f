#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class AudioSource;

/// The tank's turret. It swings its head round to the player, lays the gun on a point near the player, and fires a
/// shell whenever its line of fire finds the player and the gun is loaded. When something else stands in the way for
/// too long, it sends the tank to search where the player was last seen.
class AttackController : public Component {
public:
    /// How far to each side of the muzzle the gun needs room to swing.
    static constexpr float kSideClearance = 2;
    /// Degrees between which the barrel is laid, before its spread.
    static constexpr float kLowestPitch = -5;
    static constexpr float kHighestPitch = 60;

    /// Game seconds from one shot until the gun is loaded again.
    float fireRate = 0;
    /// Radians a second at which the head swings toward the player.
    float aiming = 0;
    int damage = 0;
    float bulletSpeed = 100;
    /// Within it the tank fires; out to `attackRange` it closes in. Its line of fire reaches twice as far.
    float fireRange = 0;
    float attackRange = 0;
    /// The gun is loaded.
    bool shoot = false;
    /// Degrees to either side of the player, along the world's x and y, at which a shell may be aimed.
    float inaccuracyXYDegree = 5;
    /// Degrees by which the barrel's pitch may wander.
    float inaccuracyZDegree = 2;
    Ref<Object> head;
    Ref<Object> proyectile;
    /// The muzzle.
    Ref<Transform> spawnPoint;
    /// Not the barrel that shows but the "Sight" on the head: the line of fire, whose pitch is laid before every look
    /// along it and wavers with the spread.
    Ref<Transform> barrel;
    Ref<Object> fireParticle;
    Ref<Object> dustParticle;
    /// The shot and the lost-player count last started, kept so that the turret's state shows what runs; nothing reads
    /// them, for the count is stopped by name.
    RoutineHandle fireControl;
    RoutineHandle isLostTimer;
    Ref<AudioSource> turretSound;
    Ref<AudioSource> shootSound;
    Ref<Animator> barrelAnim;
    Ref<Animator> tankAnim;
    /// Game seconds with the line of fire blocked before the search begins.
    float isLostTime = 10;
    /// Where the next shell is aimed.
    Ref<Transform> GhostObject;
    /// Where the player was last seen.
    Ref<Transform> GhostObject2;
    Vec3 lastPlayerPos;
    bool isPlayerLost = false;
    /// The world height of the muzzle, from which the barrel is laid.
    float playerHeightOffset = 73.3f;

    static void Describe(Type<AttackController>& type);

    void IsAiming(const Ref<Object>& player);
    void FireProjectile(const Ref<Object>& player);
    void StopTurretSound();
    void SetLostFalse();
    float GetFireRange() const { return fireRange; }
    float GetAttackRange() const { return attackRange; }
    /// Degrees above the level at which the barrel points at a target so far away and so high above the muzzle.
    float PitchTo(float height, float distance) const;

    Routine WaitAndShoot(float waitTime);
    Routine IsLostCount();

private:
    void OnCreate() override;

    bool SideBlocked() const;
    void AimAtNearPlayer(Vec3 player, float distance);
    void LayBarrel(Vec3 player, float distance);
    void SeeAlongBarrel(Vec3 player);
    void LaunchShell();
};

}  // namespace tessera
