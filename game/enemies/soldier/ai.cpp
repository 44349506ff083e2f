#include "game/enemies/soldier/ai.h"

#include "engine/animation/clip_player.h"
#include "engine/math/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/soldier/auto_way_point.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

/// Seconds between two looks while patrolling or on watch.
constexpr float kLookInterval = 0.75f;
/// Gunfire widens the sight this much, once; having seen the player, each look reaches this much farther.
constexpr float kHeardRangeFactor = 6;
constexpr float kSeenRangeFactor = 3;
constexpr float kProneRangeFactor = 0.75f;
/// The last sighting lies this far below the point that it looked at.
constexpr float kSightingDrop = 0.25f;
/// The longest pause after a shot beyond `shotDuration`.
constexpr float kShotPauseSpread = 0.75f;
constexpr float kArrivedDistance = 0.5f;
constexpr float kFacingDistance = 0.1f;
/// Turning on the spot is this much quicker than turning on the move.
constexpr float kTurnOnSpotFactor = 10;
/// A bump any steeper downward is a step onto the body, not a push.
constexpr float kLowestPush = -0.3f;

}  // namespace

void AI::Describe(Type<AI>& type) {
    type.Field("playerObj", &AI::playerObj).Field("weaponObj", &AI::weaponObj);
    type.Field("randomSpawnChance", &AI::randomSpawnChance);
    type.Field("runSpeed", &AI::runSpeed).Field("walkSpeed", &AI::walkSpeed);
    type.Field("walkAnimSpeed", &AI::walkAnimSpeed).Field("runAnimSpeed", &AI::runAnimSpeed);
    type.Field("pushPower", &AI::pushPower).Field("rotationSpeed", &AI::rotationSpeed);
    type.Field("targetPlayer", &AI::targetPlayer).Field("shootRange", &AI::shootRange);
    type.Field("attackRange", &AI::attackRange).Field("listenRange", &AI::listenRange);
    type.Field("shotDuration", &AI::shotDuration).Field("shootAnimSpeed", &AI::shootAnimSpeed);
    type.Field("attackRangeAmt", &AI::attackRangeAmt).Field("sneakRangeMod", &AI::sneakRangeMod);
    type.Field("dontComeCloserRange", &AI::dontComeCloserRange).Field("delayShootTime", &AI::delayShootTime);
    type.Field("eyeHeight", &AI::eyeHeight).Field("target", &AI::target);
    type.Field("lastVisiblePlayerPosition", &AI::lastVisiblePlayerPosition);
    type.Field("doPatrol", &AI::doPatrol).Field("patrolOnce", &AI::patrolOnce);
    type.Field("walkOnPatrol", &AI::walkOnPatrol);
    type.Field("curWayPoint", &AI::curWayPoint).Field("firstWayPoint", &AI::firstWayPoint);
    type.Field("Mine", &AI::Mine);
    type.State("FPSWalker", &AI::FPSWalker).State("PlayerWeaponsComponent", &AI::PlayerWeaponsComponent);
    type.State("WeaponBehaviorComponent", &AI::WeaponBehaviorComponent);
    type.State("controller", &AI::controller).State("animation", &AI::animation);
    type.State("speedAmt", &AI::speedAmt).State("shootAngle", &AI::shootAngle);
    type.State("pickNextWaypointDistance", &AI::pickNextWaypointDistance);
    type.State("lastSearchTime", &AI::lastSearchTime).State("targetDistance", &AI::targetDistance);
    type.State("pursueTarget", &AI::pursueTarget).State("timeout", &AI::timeout);
    type.State("heardPlayer", &AI::heardPlayer).State("sawPlayer", &AI::sawPlayer);
    type.State("countBackwards", &AI::countBackwards).State("Gravity", &AI::Gravity);
    type.State("Exploded", &AI::Exploded);
}
TESSERA_CLASS(AI);

void AI::OnEnable() {
    if (!animation) animation = object().GetBelow<ClipPlayer>();
    timeout = kSearchSeconds;
    if (Random::Fraction() > randomSpawnChance) {
        Destroy(&object());
        return;
    }
    InitializeAnimations();
    FindPlayer();
    controller = Get<CharacterController>();
    attackRangeAmt = attackRange;
    if (!Mine) Fade(Clip::Idle);
    if (!target && playerObj && targetPlayer) target = &playerObj->transform();
    // Enabled again, it starts its rounds afresh rather than walking them twice over.
    StopAllRoutines();
    if (doPatrol) {
        curWayPoint = firstWayPoint;
        StartRoutine("Patrol", Patrol());
    } else {
        StartRoutine("StandWatch", StandWatch());
    }
    if (!targetPlayer) object().SetLayer(Layer::kLoose);
}

void AI::InitializeAnimations() {
    if (!animation) return;
    animation->wrap = ClipWrap::Loop;
    animation->State(Clip::Shoot).wrap = ClipWrap::Once;
    animation->State(Clip::Fire).wrap = ClipWrap::Once;
    if (Mine) animation->State(Clip::Idle).wrap = ClipWrap::Once;
    // The legs' clips lie under the upper body's aiming and firing.
    for (const std::string_view legs : {Clip::Idle, Clip::Walk, Clip::RunUnarmed}) animation->State(legs).layer = -1;
    animation->State(Clip::Walk).speed = walkAnimSpeed;
    animation->State(Clip::Shoot).speed = shootAnimSpeed;
    animation->State(Clip::RunUnarmed).speed = runAnimSpeed;
    animation->Stop();
}

void AI::FindPlayer() {
    playerObj = CameraKick::PlayerOfMainCamera();
    PlayerWeaponsComponent = Locator::Get<PlayerWeapons>();
    FPSWalker = playerObj ? playerObj->Get<FPSRigidBodyWalker>() : nullptr;
}

void AI::Fade(std::string_view clip) {
    if (animation) animation->BlendTo(clip, ClipPlayer::kUsualFade);
}

void AI::OnPhysicsStep() {
    if (controller && !controller->grounded()) controller->Move(-kUp * Gravity * Time::Delta());
}

void AI::Fall() {
    if (controller) controller->Walk(-transform().up());
}

void AI::OnBump(const Bump& bump) {
    const Ref<Rigidbody>& body = bump.body;
    if (!body || body->isKinematic || body->object().layer() == Layer::kPlayer) return;
    if (bump.moveDirection.y < kLowestPush) return;
    body->SetVelocity(Flat(bump.moveDirection) * pushPower);
}

bool AI::CanSeeTarget() {
    const bool crouched = FPSWalker && FPSWalker->crouched;
    const bool prone = FPSWalker && FPSWalker->prone;
    attackRangeAmt = crouched ? attackRange * sneakRangeMod
                     : prone  ? attackRange * sneakRangeMod * kProneRangeFactor
                              : attackRange;
    if (!target) return false;
    targetDistance = Distance(transform().position(), target->position());
    // Having worked out this look's range first, it hears with it: what it hears widens only the next look.
    ListenForGunfire();
    if (sawPlayer) attackRangeAmt *= kSeenRangeFactor;
    if (targetDistance > attackRangeAmt) return false;

    const Vec3 eye = transform().position() + transform().up() * eyeHeight;
    const std::optional<CastHit> hit =
        Physics::CastRay(eye, SightPoint() - eye, attackRangeAmt, ~LayerMask{Layer::kEnemy});
    if (!hit) return false;
    const Ref<Object> lean = FPSWalker ? FPSWalker->leanObj : nullptr;
    if (&hit->object() == &target->object()) {
        sawPlayer = true;
        pursueTarget = false;
        return true;
    }
    if (lean && &hit->object() == lean.get()) {
        sawPlayer = true;
        pursueTarget = true;
        return true;
    }
    pursueTarget = true;
    return false;
}

void AI::ListenForGunfire() {
    if (heardPlayer || targetDistance >= listenRange) return;
    // The inventory may wake after the soldier; until it is there, it is looked for again at every look.
    if (!PlayerWeaponsComponent) PlayerWeaponsComponent = Locator::Get<PlayerWeapons>();
    if (!PlayerWeaponsComponent) return;
    WeaponBehaviorComponent = PlayerWeaponsComponent->activeWeapon;
    if (WeaponBehaviorComponent && WeaponBehaviorComponent->shooting && !WeaponBehaviorComponent->silentShots) {
        heardPlayer = true;
        attackRange *= kHeardRangeFactor;
    }
}

Vec3 AI::SightPoint() const {
    const Ref<Object> lean = FPSWalker ? FPSWalker->leanObj : nullptr;
    return lean ? lean->transform().position() : target->position();
}

Routine AI::LookAround() {
    if (Time::Now() - lastSearchTime <= kLookInterval) co_return;
    lastSearchTime = Time::Now();
    if (target && CanSeeTarget()) co_await AttackPlayer(true);
}

Routine AI::StandWatch() {
    while (true) {
        if (!Mine) Fade(Clip::Idle);
        if (!controller || controller->grounded()) {
            co_await LookAround();
        } else {
            Fall();
        }
        co_await NextPhysicsStep();
    }
}

Routine AI::Patrol() {
    while (true) {
        if (!curWayPoint) {
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        if (curWayPoint->connected.empty() && curWayPoint != unlinkedWayPoint) {
            // Even a point alone on its route links to itself, unless the line of sight touches something where it
            // stands, such as the ground under a point set too low: the soldier would stand there for good.
            unlinkedWayPoint = curWayPoint;
            Log::Warning(
                "{} will stop for good at the waypoint {}, which sees no waypoint, not even itself (set it at "
                "least 0.5 above the ground)",
                object().Path(), curWayPoint->object().Path());
        }
        const Vec3 goal = curWayPoint->transform().position();
        const bool arrived = Distance(transform().position(), goal) < pickNextWaypointDistance;
        const bool lastOfRoute = curWayPoint->waypointNumber == Size(curWayPoint->connected);
        if (arrived && lastOfRoute && patrolOnce) {
            StartRoutine("StandWatch", StandWatch());
            co_return;
        }
        if (arrived) curWayPoint = PickNextWaypoint(curWayPoint);

        if (controller && !controller->grounded()) {
            Fall();
        } else if (target) {
            co_await LookAround();
        }
        speedAmt = walkOnPatrol ? walkSpeed : runSpeed;
        MoveTowards(goal);
        co_await NextPhysicsStep();
    }
}

Ref<AutoWayPoint> AI::PickNextWaypoint(const Ref<AutoWayPoint>& current) {
    const int number = current->waypointNumber;
    const bool last = number == Size(current->connected);
    const int wanted = !countBackwards ? (last ? number - 1 : number + 1) : (number == 1 ? 2 : number - 1);
    for (auto point = current->connected.rbegin(); point != current->connected.rend(); ++point) {
        if (!*point || (*point)->waypointNumber != wanted) continue;
        if (!countBackwards && last)
            countBackwards = true;
        else if (countBackwards && number == 1)
            countBackwards = false;
        return *point;
    }
    return current;
}

Routine AI::AttackPlayer(bool seen) {
    while (true) {
        if (!target) {
            speedAmt = walkSpeed;
            co_return;
        }
        const bool heardBefore = heardPlayer;
        if (seen || CanSeeTarget()) {
            seen = false;
            const Vec3 sighted = pursueTarget ? SightPoint() : target->position();
            lastVisiblePlayerPosition = sighted - kUp * kSightingDrop;
            // The look that saw has just measured this, and sees only as far as `attackRangeAmt`, be it the body or
            // the lean collider that it met: the target is never out of range here.
            const float distance = targetDistance;
            speedAmt = runSpeed;
            timeout = kSearchSeconds;
            if (distance > dontComeCloserRange) {
                MoveTowards(lastVisiblePlayerPosition);
            } else {
                RotateTowards(lastVisiblePlayerPosition);
            }
            const float angle = Angle(transform().forward(), Flat(lastVisiblePlayerPosition - transform().position()));
            if (distance < shootRange && angle < shootAngle) co_await Shoot();
        } else {
            // Another look in this frame would find the same, unless this one heard gunfire, which widens the next.
            const bool lookAgain = heardPlayer != heardBefore;
            if (timeout > 0) {
                speedAmt = runSpeed;
                if (!lookAgain || !CanSeeTarget()) SearchPlayer(lastVisiblePlayerPosition);
            } else if (!lookAgain || !CanSeeTarget()) {
                speedAmt = walkSpeed;
                co_return;
            }
        }
        co_await NextFrame();
    }
}

void AI::SearchPlayer(Vec3 position) {
    // The caller has just looked and not seen the target. The search's clock runs only while he walks: once at the
    // last sighting he waits there, searching, until the target shows himself again.
    if (timeout <= 0) return;
    if (!MoveTowards(position)) timeout -= Time::Delta();
}

Routine AI::Shoot() {
    Fade(Clip::Aim);
    speedAmt = 0;
    SetSpeed(0);
    co_await Seconds(delayShootTime);
    if (Mine) {
        if (!Exploded) {
            Exploded = true;
            WarnUnlessTaken(object().SendDown("Explode"), object(), "Explode");
        }
        co_return;
    }
    WarnUnlessTaken(object().SendDown("Fire"), object(), "Fire");
    float fireLength = 0;
    if (animation) {
        animation->Rewind(Clip::Fire);
        animation->Play(Clip::Fire);
        fireLength = animation->State(Clip::Fire).length();
    }
    co_await Seconds(fireLength - delayShootTime + Random::Range(shotDuration, shotDuration + kShotPauseSpread));
    Fade(Clip::Aim);
}

bool AI::MoveTowards(Vec3 position) {
    const Vec3 direction = Flat(position - transform().position());
    if (Length(direction) < kArrivedDistance) {
        SetSpeed(0);
        return true;
    }
    const Quat turned = Slerp(transform().rotation(), Facing(direction), rotationSpeed * Time::Delta());
    transform().SetRotation(FromEuler({0, ToEuler(turned).y, 0}));
    const Vec3 forward = transform().forward();
    const float factor = Clamp01(Dot(forward, Normalized(direction)));
    if (controller) controller->Walk(forward * speedAmt * factor);
    SetSpeed(speedAmt * factor);
    return false;
}

void AI::RotateTowards(Vec3 position) {
    SetSpeed(0);
    const Vec3 direction = Flat(position - transform().position());
    if (Length(direction) < kFacingDistance) return;
    const Quat turned =
        Slerp(transform().rotation(), Facing(direction), rotationSpeed * Time::Delta() * kTurnOnSpotFactor);
    transform().SetRotation(FromEuler({0, ToEuler(turned).y, 0}));
}

void AI::SetSpeed(float speed) {
    Fade(speed > walkSpeed ? Clip::Run : speed > 0 ? Clip::Walk : Clip::Idle);
}

}  // namespace tessera
