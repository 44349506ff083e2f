/*
 * Floats a block up and down and opens it once, by a press or by a timer, whichever comes first.
 * Opening swaps the body for particles, and after a delay ShowRewardPanel calls the transition
 * manager and switches the block off. Height is kept in yValue, which Floating moves and
 * OnPhysicsStep copies to the transform.
 */
#include "game/services/handover/ether_block.h"

#include "engine/animation/animator.h"
#include "engine/online/analytics.h"
#include "game/services/handover/transition_animations_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kAutomaticRoutine = "AutomaticShowRewards";

}  // namespace

void EtherBlock::Describe(Type<EtherBlock>& type) {
    type.Field("animator", &EtherBlock::animator)
        .Field("transitionAnimations", &EtherBlock::transitionAnimations)
        .Field("etherParent", &EtherBlock::etherParent)
        .Field("etherParticles", &EtherBlock::etherParticles)
        .Field("runFloat", &EtherBlock::runFloat)
        .Field("yValue", &EtherBlock::yValue)
        .Field("goUp", &EtherBlock::goUp)
        .Field("maxY", &EtherBlock::maxY)
        .Field("minY", &EtherBlock::minY)
        .Field("Yspeed", &EtherBlock::Yspeed)
        .Field("timeToWaitForRewards", &EtherBlock::timeToWaitForRewards)
        .Field("rewardsShown", &EtherBlock::rewardsShown);
    type.Method("AfterFalling", &EtherBlock::AfterFalling)
        .Method("AfterFalling2", &EtherBlock::AfterFalling2)
        .Method("ShowEtherParticles", &EtherBlock::ShowEtherParticles)
        .Method("ShowRewardPanel", &EtherBlock::ShowRewardPanel)
        .Method("AutomaticShowRewards", &EtherBlock::AutomaticShowRewards);
}
TESSERA_CLASS(EtherBlock);

void EtherBlock::OnFirstFrame() {
    // Called directly, so the block floats from its first frame without waiting for another
    // caller.
    AfterFalling();
    StartRoutine(kAutomaticRoutine, AutomaticShowRewards());
}

void EtherBlock::AfterFalling() {
    Log::Info("after falling");
    runFloat = true;
}

void EtherBlock::AfterFalling2() {
    if (animator) animator->SetEnabled(false);
}

Routine EtherBlock::AutomaticShowRewards() {
    co_await Seconds(timeToWaitForRewards);
    // The flag is set by the opening itself, so a block that is already open is not opened again
    // from here.
    if (!rewardsShown) ShowEtherParticles();
}

void EtherBlock::ShowEtherParticles() {
    rewardsShown = true;
    // Ends the wait for the automatic opening when a press got there first.
    StopRoutines(kAutomaticRoutine);
    SetShown(etherParticles, true);
    SetShown(etherParent, false);
    // The delayed call goes by the name registered in Describe; renaming the method means changing
    // both.
    CallAfter(kSecondsToPanel, "ShowRewardPanel");
}

void EtherBlock::ShowRewardPanel() {
    if (transitionAnimations) transitionAnimations->ShowRewards();
    Analytics::Send("Transition_FirstPopUp_Closed");
    // Comes last, once the reward panel has been asked for and the event sent.
    object().SetActive(false);
}

void EtherBlock::OnPhysicsStep() {
    if (!runFloat) return;
    Floating();
    const Vec3 position = transform().position();
    // Only the height is replaced. It comes from yValue and not from the current position, so the
    // first step puts the block at yValue wherever it stood before.
    transform().SetPosition({position.x, yValue, position.z});
}

void EtherBlock::Floating() {
    const float step = Time::Delta() * Yspeed;
    if (goUp) {
        yValue += step;
        // Clamping before turning keeps the height inside the range: with maxY 1, a step of 0.02
        // from 0.99 gives 1.01, which becomes 1, and the next step goes down.
        if (yValue >= maxY) {
            yValue = maxY;
            goUp = false;
        }
    } else {
        yValue -= step;
        if (yValue <= minY) {
            yValue = minY;
            goUp = true;
        }
    }
}

}  // namespace tessera
