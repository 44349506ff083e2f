/*
 * Steers a walking bomb by its distance to the target. Each think picks a state, and cueing that
 * state's animation also sets or clears the chase flag or lights the fuse; the agent is then sent
 * to the target while the flag is set. The fuse is a routine of its own, which later thinks do not
 * call off, and it ends by hiding the body.
 */
#include "game/enemies/spider/spiderbot_controller.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/point_system_manager.h"

namespace tessera {
namespace {

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kWalk = "Walk";
constexpr std::string_view kJump = "Jump";
/// From the jump to the blast, and from the blast to the body's going.
constexpr float kFuseSeconds = 0.5f;

}  // namespace

void SpiderbotController::Describe(Type<SpiderbotController>& type) {
    type.Field("minimalCalls", &SpiderbotController::minimalCalls)
        .Field("target", &SpiderbotController::target)
        .Field("listenRange", &SpiderbotController::listenRange)
        .Field("attackRange", &SpiderbotController::attackRange)
        .Field("spiderState", &SpiderbotController::spiderState);
    type.State("timeBetweenCalls", &SpiderbotController::timeBetweenCalls)
        .State("time", &SpiderbotController::time)
        .State("isAttacking", &SpiderbotController::isAttacking)
        .State("doItOnce", &SpiderbotController::doItOnce);
    type.Method("spiderMotion", &SpiderbotController::spiderMotion)
        .Method("stateMachine", &SpiderbotController::stateMachine)
        .Method("Explode", &SpiderbotController::Explode);
}
TESSERA_CLASS(SpiderbotController);

void SpiderbotController::OnFirstFrame() {
    agent = Get<NavMeshAgent>();
    animator = Get<Animator>();
    explosiveObject = Get<ExplosiveObject>();
    stats = Get<Stats>();
    // A target set in the scene wins over the search by tag. With neither, stateMachine returns at
    // once and the bot stays as it is.
    if (target) return;
    if (const Ref<Object> player = Find::ByTag(Tag::kPlayer)) target = &player->transform();
}

void SpiderbotController::OnFrame() {
    if (!minimalCalls) return spiderMotion();
    time += Time::Delta();
    if (time < timeBetweenCalls) return;
    // What ran past the interval is dropped.
    time = 0;
    spiderMotion();
}

void SpiderbotController::spiderMotion() {
    // Goes first, so that the chase flag checked next belongs to this think and not to the last.
    stateMachine();
    if (isAttacking && agent && target) agent->HeadFor(target->position());
    if (stats && stats->Health() <= 0) HideBody();
}

void SpiderbotController::stateMachine() {
    if (!target) return;
    // Squared lengths are compared with squared ranges, which spares a square root: with the
    // default ranges of 4 and 2, a target 3 units away gives 9, between 4 and 16, and is chased.
    const float distance = SquaredLength(target->position() - transform().position());
    const float listen = listenRange * listenRange;
    const float reach = attackRange * attackRange;
    // Exactly at the edge of hearing, and beyond reach, it keeps its state.
    if (distance > listen) {
        spiderState = SpiderState::Idle;
    } else if (distance < listen && distance > reach) {
        spiderState = SpiderState::Chase;
    } else if (distance <= reach) {
        spiderState = SpiderState::Attack;
    }
    // The chase flag and the fuse are set in the switch below, so without an animator the state
    // changes but the bot neither walks nor blows up.
    if (!animator) return;
    switch (spiderState) {
        case SpiderState::Idle:
            // Once the animation plays, the case has nothing left to do; leaving early keeps it
            // from being cued again at each think.
            if (animator->IsIn(kIdle)) break;
            animator->Cue(std::string(kIdle));
            isAttacking = false;
            break;
        case SpiderState::Chase:
            if (animator->IsIn(kWalk)) break;
            animator->Cue(std::string(kWalk));
            isAttacking = true;
            break;
        case SpiderState::Attack:
            if (animator->IsIn(kJump)) break;
            animator->Cue(std::string(kJump));
            isAttacking = false;
            // The target may step back out of reach and in again, which cues the jump anew, but
            // the fuse is lit only once.
            if (doItOnce) {
                doItOnce = false;
                StartRoutine("Explode", Explode());
            }
            break;
        case SpiderState::Dead: break;
    }
}

Routine SpiderbotController::Explode() {
    const Ref<PointSystemManager> scores = Locator::Get<PointSystemManager>();
    co_await Seconds(kFuseSeconds);
    // A level that has already ended keeps its last spider. A scene without a scorer has no end to wait for.
    if (scores && scores->levelEndTriggered) co_return;
    // The blast comes half a second after the fuse is lit and the body goes half a second after
    // that, one second in all.
    if (explosiveObject) explosiveObject->Explode();
    co_await Seconds(kFuseSeconds);
    HideBody();
}

void SpiderbotController::HideBody() {
    // Only the first child is switched off; the object itself stays active. Hiding it again at
    // later thinks changes nothing.
    if (const Ref<Object> body = object().Child(0)) body->SetActive(false);
}

}  // namespace tessera
