#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class AutoWayPoint;
class CharacterController;
class ClipPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Weapon;

/// The brain of an older soldier. It walks its route of waypoints, or stands watch, and looks for the player with a ray
/// that reaches less far when the player crouches; it hears the player's gunfire, and once it has seen or been hit it
/// sees ever farther. Seeing the player, it runs in, aims and tells its gun to fire, or goes off when it is a walking
/// mine. Out of sight, it searches toward the last sighting for a few seconds and goes back to its rounds. Which
/// routine runs is its state.
class AI : public Component, public ContactListener {
public:
    /// The names of its clips.
    struct Clip {
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Walk = "moveForward";
        static constexpr std::string_view Run = "run";
        static constexpr std::string_view RunUnarmed = "runNoWeap";
        static constexpr std::string_view Shoot = "multiShot";
        static constexpr std::string_view Fire = "pistolFire";
        static constexpr std::string_view Aim = "pistolAim";
    };

    /// Seconds that it searches toward the last sighting once it has lost the target.
    static constexpr float kSearchSeconds = 3;

    Ref<Object> playerObj;
    Ref<Object> weaponObj;
    /// The chance that it is in the level at all.
    float randomSpawnChance = 1;
    /// Units a second while attacking or searching, and on a patrol without `walkOnPatrol`.
    float runSpeed = 6;
    /// Units a second on patrol; faster than this, it plays the running clip.
    float walkSpeed = 1;
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;
    /// The speed that it gives loose bodies that it walks into.
    float pushPower = 5;
    float rotationSpeed = 5;
    bool targetPlayer = true;
    float shootRange = 15;
    /// How far it sees; noise and hits widen it.
    float attackRange = 30;
    float listenRange = 30;
    /// The least of the pause after a shot, to which up to 0.75 s are added.
    float shotDuration = 0;
    float shootAnimSpeed = 1;
    /// How far it sees at the last look, for the player's stance.
    float attackRangeAmt = 30;
    /// Against a crouching player; a prone one is seen at three quarters of that.
    float sneakRangeMod = 0.4f;
    /// Closer than this it only turns.
    float dontComeCloserRange = 5;
    /// Seconds between taking aim and firing.
    float delayShootTime = 0.35f;
    /// Above its feet.
    float eyeHeight = 2;
    Ref<Transform> target;
    /// Where it last saw the player, a little below the point it looked at.
    Vec3 lastVisiblePlayerPosition{0};
    bool doPatrol = true;
    /// Stops at the end of the route, rather than walking it back.
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    Ref<AutoWayPoint> curWayPoint;
    Ref<AutoWayPoint> firstWayPoint;
    /// Goes off instead of shooting.
    bool Mine = false;

    static void Describe(Type<AI>& type);

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnBump(const Bump& bump) override;

    void InitializeAnimations();
    void FindPlayer();

    Routine StandWatch();
    Routine Patrol();
    /// `seen` tells that a look has just found the target in this frame, so that the first pass need not look again.
    Routine AttackPlayer(bool seen);
    Routine Shoot();
    /// One step of the search toward the last sighting, by a soldier whose look in this frame has not found the target.
    void SearchPlayer(Vec3 position);
    /// Runs the attack when it is time for a look and the look finds the target.
    Routine LookAround();

    /// Its look, in which it also listens for gunfire: true when the sight ray meets the target or the player's lean
    /// collider.
    bool CanSeeTarget();
    /// Widens the sight once for good when the player fires a weapon that is not silenced within `listenRange`.
    void ListenForGunfire();
    /// What it looks at: the player's lean collider, which leans with the player.
    Vec3 SightPoint() const;
    void RotateTowards(Vec3 position);
    /// Only picks the clip for that speed (idle, walk or run); what moves the soldier is `speedAmt`.
    void SetSpeed(float speed);
    /// True once it stands within half a unit of the point, for a caller that waits to get there; the search's clock
    /// runs only while this is false.
    bool MoveTowards(Vec3 position);
    Ref<AutoWayPoint> PickNextWaypoint(const Ref<AutoWayPoint>& current);
    void Fall();
    void Fade(std::string_view clip);

    Ref<FPSRigidBodyWalker> FPSWalker;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    /// The player's weapon in hand, as last heard.
    Ref<Weapon> WeaponBehaviorComponent;
    Ref<CharacterController> controller;
    Ref<ClipPlayer> animation;
    float speedAmt = 1;
    /// Degrees.
    float shootAngle = 3;
    float pickNextWaypointDistance = 2;
    float lastSearchTime = 0;
    float targetDistance = 0;
    /// It saw the player's lean collider rather than the body.
    bool pursueTarget = false;
    /// Seconds of search left.
    float timeout = kSearchSeconds;
    bool heardPlayer = false;
    bool sawPlayer = false;
    bool countBackwards = false;
    /// Units a second that it sinks while in the air.
    float Gravity = 8;
    bool Exploded = false;
    /// The waypoint that it last warned of for having no links, so that it warns once.
    Ref<AutoWayPoint> unlinkedWayPoint;
};

}  // namespace tessera
