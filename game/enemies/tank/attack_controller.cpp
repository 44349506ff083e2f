/*
 * Turns a tank's turret toward the player, lays its barrel and fires shells. IsAiming swings the
 * head, while FireProjectile points the muzzle, pitches the barrel and then looks along it. A look
 * that meets the player fires if the gun is ready and calls off any count of lost time; one that
 * meets something else starts that count, which ends by switching the tank to searching. Two flags
 * keep these routines single: `shoot` is down while the gun waits between shells, and isPlayerLost
 * is up from the first failed look until the player is seen again.
 */
#include "game/enemies/tank/attack_controller.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/tank/proyectile_controller.h"
#include "game/enemies/tank/tank_ai_controller.h"
#include "game/enemies/tank/tank_idle.h"
#include "game/enemies/tank/tank_state_controller.h"

namespace tessera {
namespace {

using AIStates = TankStateController::AIStates;

Ref<Animator> AnimatorOf(const Ref<Object>& object) {
    return object ? object->Get<Animator>() : nullptr;
}

}  // namespace

void AttackController::Describe(Type<AttackController>& type) {
    type.Field("fireRate", &AttackController::fireRate).Field("aiming", &AttackController::aiming);
    type.Field("damage", &AttackController::damage).Field("bulletSpeed", &AttackController::bulletSpeed);
    type.Field("fireRange", &AttackController::fireRange).Field("attackRange", &AttackController::attackRange);
    type.State("shoot", &AttackController::shoot);
    type.Field("inaccuracyXYDegree", &AttackController::inaccuracyXYDegree);
    type.Field("inaccuracyZDegree", &AttackController::inaccuracyZDegree);
    type.Field("head", &AttackController::head).Field("proyectile", &AttackController::proyectile);
    type.Field("spawnPoint", &AttackController::spawnPoint).Field("barrel", &AttackController::barrel);
    type.Field("fireParticle", &AttackController::fireParticle).Field("dustParticle", &AttackController::dustParticle);
    type.State("turretSound", &AttackController::turretSound).State("shootSound", &AttackController::shootSound);
    type.State("barrelAnim", &AttackController::barrelAnim).State("tankAnim", &AttackController::tankAnim);
    type.Field("isLostTime", &AttackController::isLostTime);
    type.Field("GhostObject", &AttackController::GhostObject).Field("GhostObject2", &AttackController::GhostObject2);
    type.State("lastPlayerPos", &AttackController::lastPlayerPos)
        .State("isPlayerLost", &AttackController::isPlayerLost);
    type.Field("playerHeightOffset", &AttackController::playerHeightOffset);
    type.Method("IsAiming", &AttackController::IsAiming).Method("FireProjectile", &AttackController::FireProjectile);
    type.Method("StopTurretSound", &AttackController::StopTurretSound);
    type.Method("SetLostFalse", &AttackController::SetLostFalse);
    type.Method("GetFireRange", &AttackController::GetFireRange);
    type.Method("GetAttackRange", &AttackController::GetAttackRange);
    type.Method("WaitAndShoot", &AttackController::WaitAndShoot).Method("IsLostCount", &AttackController::IsLostCount);
}
TESSERA_CLASS(AttackController);

void AttackController::OnCreate() {
    shoot = true;
    if (head) {
        const Ref<Object> cannon = head->Child(0);
        // The animators are found by place: the barrel's on the first child of the head's first
        // child, the tank's on the head's parent. Rearranging the model leaves them null, and
        // shots then play no animation.
        barrelAnim = AnimatorOf(cannon ? cannon->Child(0) : nullptr);
        tankAnim = AnimatorOf(head->parent());
    }
    if (fireParticle) fireParticle->SetActive(false);
    if (dustParticle) dustParticle->SetActive(false);
    const Ref<TankAIController> tank = Get<TankAIController>();
    turretSound = head ? head->Get<AudioSource>() : nullptr;
    shootSound = spawnPoint ? spawnPoint->Get<AudioSource>() : nullptr;
    if (turretSound) {
        turretSound->clip = tank ? tank->Clip(TankAIController::kTurret) : nullptr;
        turretSound->loop = true;
    }
    if (shootSound) {
        shootSound->clip = tank ? tank->Clip(TankAIController::kShot) : nullptr;
        shootSound->loop = false;
    }
}

// Needs a spawnPoint, which IsAiming checks before it calls.
bool AttackController::SideBlocked() const {
    const Vec3 muzzle = spawnPoint->position();
    // Both of the turret's looks pass through triggers: the zone that the player leans in, among others, would
    // otherwise stand in the gun's way.
    std::optional<CastHit> hit =
        Physics::CastRay(muzzle, -spawnPoint->right(), kSideClearance, kSeenLayers, Triggers::Ignore);
    // The right side is looked at only when the left is clear, so a hit on the left decides alone.
    if (!hit) hit = Physics::CastRay(muzzle, spawnPoint->right(), kSideClearance, kSeenLayers, Triggers::Ignore);
    const Ref<TankStateController> state = Get<TankStateController>();
    // Walls and the like count only in the firing state, and other enemies do not count at all.
    return hit && state && state->myAIState == AIStates::Firing && hit->object().tag() != Tag::kEnemy;
}

void AttackController::IsAiming(const Ref<Object>& player) {
    if (!player || !head || !spawnPoint) return;
    if (SideBlocked()) {
        // No room to swing the gun: it stays to the front.
        if (const Ref<TankIdle> idle = Get<TankIdle>()) idle->IsNotAiming();
        return;
    }
    Transform& turret = head->transform();
    const Vec3 from = barrel ? barrel->position() : turret.position();
    // Flattened, so the head turns only in heading; height is left to the barrel's pitch.
    const Vec3 toward = Flat(player->transform().position() - from);
    // `aiming` is a turning speed in radians a second, made into degrees for this frame: 1 over a
    // frame of 0.02 s allows about 1.15 degrees.
    turret.Face(TurnTowards(turret.forward(), toward, Degrees(aiming * Time::Delta()), 0.5f));
    if (turretSound && !turretSound->playing()) turretSound->Play();
}

void AttackController::FireProjectile(const Ref<Object>& player) {
    if (!player || !spawnPoint || !barrel) return;
    const Vec3 target = player->transform().position();
    const float distance = Distance(target, transform().position());
    // The muzzle and the barrel are set before the look, because the look runs along the barrel as
    // it has just been laid, its random error included.
    AimAtNearPlayer(target, distance);
    LayBarrel(target, distance);
    SeeAlongBarrel(target);
}

void AttackController::AimAtNearPlayer(Vec3 player, float distance) {
    const Vec3 aim = AimNearPlayer(player, distance, inaccuracyXYDegree);
    if (GhostObject) {
        GhostObject->SetPosition(aim);
        GhostObject->FacePoint(transform().position());
    }
    // This facing is what LaunchShell uses for the shell's rotation and velocity, so the error put
    // into the aim point is the spread of the shells. The ghost, when there is one, only marks the
    // same point.
    spawnPoint->FacePoint(GhostObject ? GhostObject->position() : aim);
}

float AttackController::PitchTo(float height, float distance) const {
    // Beyond the reach of the sine, or with nothing between the two, the barrel lies level or at its limit.
    const float sine = distance > 0 ? Clamp((height - playerHeightOffset) / distance, -1.0f, 1.0f) : 0;
    return Clamp(Degrees(std::asin(sine)), kLowestPitch, kHighestPitch);
}

void AttackController::LayBarrel(Vec3 player, float distance) {
    // The error is added after the limits, so the barrel can pass them by up to inaccuracyZDegree.
    const float pitch = PitchTo(player.y, distance) + Random::Range(-inaccuracyZDegree, inaccuracyZDegree);
    const Vec3 now = barrel->localEuler();
    // Raising the barrel is a negative turn about its local x axis, so a pitch of 30 is set as
    // -30; the other two angles are kept.
    barrel->SetLocalEuler({-pitch, now.y, now.z});
}

void AttackController::SeeAlongBarrel(Vec3 player) {
    // Through triggers, or the player's own lean zone would hide the player from the gun.
    const std::optional<CastHit> hit =
        Physics::CastRay(spawnPoint->position(), barrel->forward(), 2 * fireRange, kSeenLayers, Triggers::Ignore);
    // A ray that meets nothing changes nothing: a count already running goes on, and no new one
    // starts.
    if (!hit) return;
    // Kept on any hit, even when something else stands in the way, so the search starts from where
    // the player was at the latest such look.
    lastPlayerPos = player;
    if (hit->object().tag() == Tag::kPlayer) {
        Log::Info("Target looked...");
        StopTurretSound();
        if (shoot) {
            // Lowered before the routine starts, so that the looks of the following frames cannot
            // fire again until WaitAndShoot raises it.
            shoot = false;
            fireControl = StartRoutine("WaitAndShoot", WaitAndShoot(fireRate));
        }
        SetLostFalse();
    } else if (!isPlayerLost) {
        // Failed looks may follow one another each frame; the flag lets only the first start the
        // count, which would otherwise be started over and over.
        isPlayerLost = true;
        isLostTimer = StartRoutine("IsLostCount", IsLostCount());
    }
}

void AttackController::StopTurretSound() {
    if (turretSound) turretSound->Stop();
}

void AttackController::SetLostFalse() {
    isPlayerLost = false;
    // Stopped by name, so this string has to match the one given to StartRoutine. The next loss
    // then counts its full time from the start.
    StopRoutines("IsLostCount");
}

Routine AttackController::WaitAndShoot(float waitTime) {
    if (shootSound) shootSound->Play();
    Log::Info("FiredBullet");
    LaunchShell();
    for (const Ref<Animator>& animator : {barrelAnim, tankAnim}) {
        if (animator) animator->Cue("Fire");
    }
    if (fireParticle) fireParticle->SetActive(true);
    if (dustParticle) dustParticle->SetActive(true);
    // The wait follows the shot, so the first shell leaves without delay and fireRate is the
    // number of seconds until the next may go.
    co_await Seconds(waitTime);
    shoot = true;
}

void AttackController::LaunchShell() {
    const Ref<Object> shell = Spawn(proyectile, spawnPoint->position(), spawnPoint->rotation());
    if (!shell) return;
    if (const Ref<Rigidbody> body = shell->Get<Rigidbody>()) body->SetVelocity(spawnPoint->forward() * bulletSpeed);
    // The shell carries its own copy of the damage, so a later change to the gun's does not reach
    // shells in flight.
    if (const Ref<proyectileController> controller = shell->Get<proyectileController>()) controller->damage = damage;
}

Routine AttackController::IsLostCount() {
    co_await Seconds(isLostTime);
    const Ref<TankStateController> state = Get<TankStateController>();
    // The tank may have died during the wait, and setting the state below would take it out of
    // death.
    if (!state || state->myAIState == AIStates::Death) co_return;
    state->isSearching = true;
    // The marker is moved to the last known place before the state changes, so it is already there
    // when the search begins.
    if (GhostObject2) GhostObject2->SetPosition(lastPlayerPos);
    state->myAIState = AIStates::Searching;
}

}  // namespace tessera
