#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

/// Fruit that hangs until something touches or hits it, and then drops.
class AppleFall : public Component, public ContactListener {
public:
    static void Describe(Type<AppleFall>& type);

    void ApplyDamage(float damage);

private:
    void OnContactStart(const Collision&) override { Fall(); }
    void OnOverlapStart(Collider&) override { Fall(); }

    void Fall();
};

}  // namespace tessera
