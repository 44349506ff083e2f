#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class ExplosiveObject;
class NavMeshAgent;
class Stats;

/// A small walking bomb. It stands until its target comes within hearing, walks after it, and within reach jumps at
/// it and blows up half a second later. Its charge does the blast and clears it away; shot to nothing, it goes off
/// through the same charge. It thinks twice a second, not every frame.
class SpiderbotController : public Component {
public:
    enum class SpiderState { Idle, Chase, Attack, Dead };

    /// Think only every `timeBetweenCalls` seconds.
    bool minimalCalls = true;
    /// What it hunts; the player when the scene names nothing.
    Ref<Transform> target;
    float listenRange = 4;
    float attackRange = 2;
    SpiderState spiderState = SpiderState::Idle;

    static void Describe(Type<SpiderbotController>& type);

    /// One think: the state, the chase and the check of the body.
    void spiderMotion();
    /// Picks the state by the target's distance and cues its animation.
    void stateMachine();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void HideBody();
    Routine Explode();

    float timeBetweenCalls = 0.5f;
    /// Frame time gathered since the last think.
    float time = 0;
    /// It is walking after the target, whose position it sends the agent to at every think.
    bool isAttacking = false;
    /// The blast has not been started yet.
    bool doItOnce = true;
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
    Ref<ExplosiveObject> explosiveObject;
    Ref<Stats> stats;
};

}  // namespace tessera
