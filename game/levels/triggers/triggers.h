#pragma once

#include <string>
#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"

namespace tessera {

class BoxCollider;

/// Arms an edge-climb zone again when anything comes in.
class EdgeClimbTriggerActivate : public Component, public ContactListener {
public:
    Ref<BoxCollider> triggerToActivate;

    static void Describe(Type<EdgeClimbTriggerActivate>& type);

private:
    void OnOverlapStart(Collider& other) override;
};

/// Runs the scene's actions when something of the given tag comes in.
class OnTriggerEnterMessage : public Component, public ContactListener {
public:
    std::string targetTag;
    SceneEvent<> action;

    static void Describe(Type<OnTriggerEnterMessage>& type);

private:
    void OnOverlapStart(Collider& other) override;
};

/// Hides its enemies until the player comes in, then shows them and is gone.
class MonsterTrigger : public Component, public ContactListener {
public:
    std::vector<Ref<Object>> npcsToTrigger;

    static void Describe(Type<MonsterTrigger>& type);

private:
    void OnFirstFrame() override;
    void OnOverlapStart(Collider& other) override;
};

/// Hides its enemies until the player uses the thing that it is on.
class MonsterItemTrap : public Component {
public:
    std::vector<Ref<Object>> npcsToTrigger;

    static void Describe(Type<MonsterItemTrap>& type);

    void ActivateObject();

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
