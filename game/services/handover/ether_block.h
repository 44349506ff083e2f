#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

class Animator;
class TransitionAnimationsManager2;

/// The block of the hand-over's first stage. It floats up and down until the player taps it, or until it opens by
/// itself after a while; then it bursts, and a moment later the reward panel takes its place.
class EtherBlock : public Component, public PointerListener {
public:
    Ref<Animator> animator;
    Ref<TransitionAnimationsManager2> transitionAnimations;
    /// The block's body, hidden as it opens.
    Ref<Object> etherParent;
    /// Shown as it opens.
    Ref<Object> etherParticles;
    bool runFloat = false;
    /// The height, in world units, at which it floats now.
    float yValue = 0;
    bool goUp = true;
    float maxY = 1;
    float minY = -1;
    /// Units a second.
    float Yspeed = 1;
    /// Seconds of game time before it opens by itself.
    float timeToWaitForRewards = 0;
    bool rewardsShown = false;

    static void Describe(Type<EtherBlock>& type);

    /// It has come down, and starts to float.
    void AfterFalling();
    /// Its clip has played out.
    void AfterFalling2();

private:
    static constexpr float kSecondsToPanel = 1.5f;

    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnPress(const Pointer&) override { ShowEtherParticles(); }

    void ShowEtherParticles();
    void ShowRewardPanel();
    void Floating();
    Routine AutomaticShowRewards();
};

}  // namespace tessera
