#pragma once

#include <string>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class Sound;

/// Hurts the first thing that it overlaps, by a message to that object and its parents, and is spent.
class ContactDamageSender : public Component, public ContactListener {
public:
    float damage = 0;
    std::string methodName = "Damage";

    static void Describe(Type<ContactDamageSender>& type);

private:
    void OnOverlapStart(Collider& other) override;
};

/// Hurts what it points at in the same way, whenever a clip or a message tells it to.
class RayDamageSender : public Component {
public:
    LayerMask mask;
    float maxDistance = 2.1f;
    std::string methodName = "Damage";
    Shared<Sound> hitSound;

    static void Describe(Type<RayDamageSender>& type);

    void SendDamage(float damage);
};

}  // namespace tessera
