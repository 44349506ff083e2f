#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class FPSRigidBodyWalker;
class InputControl;

/// The player climbs while inside it.
class Ladder : public Component, public ContactListener {
public:
    bool playClimbingAudio = true;

    static void Describe(Type<Ladder>& type);

private:
    void OnFirstFrame() override;
    void OnOverlap(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    Ref<FPSRigidBodyWalker> Walker(const Collider& other) const;

    Ref<Object> playerObj;
    Ref<InputControl> InputComponent;
};

/// At a ledge: pulls the player up and over while inside, once. Leaving switches its box off until something switches
/// it on again.
class EdgeClimbTrigger : public Component, public ContactListener {
public:
    /// The change of upward speed in each physics step.
    float upwardPullForce = 0.3f;

    static void Describe(Type<EdgeClimbTrigger>& type);

private:
    void OnFirstFrame() override;
    void OnOverlap(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    Ref<FPSRigidBodyWalker> Walker(const Collider& other) const;

    Ref<Object> playerObj;
};

}  // namespace tessera
