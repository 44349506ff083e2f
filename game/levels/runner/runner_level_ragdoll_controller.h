#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class Rigidbody;

/// A body that the road keeps pushing sideways once it has landed, so that the fallen are left behind the truck.
class RunnerLevelRagdollController : public Component, public ContactListener {
public:
    static void Describe(Type<RunnerLevelRagdollController>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnContactStart(const Collision& collision) override;

    /// The push of one frame.
    Vec3 velocity{-0.8f, 0, 0};
    Ref<Rigidbody> body;
    bool isGrounded = false;
};

}  // namespace tessera
