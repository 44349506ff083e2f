/*
 * Pushes the object's rigid body with a fixed impulse per frame for as long as it counts as
 * grounded.
 */
#include "game/levels/runner/runner_level_ragdoll_controller.h"

#include "engine/physics/rigidbody.h"

namespace tessera {

void RunnerLevelRagdollController::Describe(Type<RunnerLevelRagdollController>& type) {
    type.Field("velocity", &RunnerLevelRagdollController::velocity)
        .State("isGrounded", &RunnerLevelRagdollController::isGrounded);
}
TESSERA_CLASS(RunnerLevelRagdollController);

void RunnerLevelRagdollController::OnFirstFrame() {
    body = Get<Rigidbody>();
    isGrounded = true;
}

void RunnerLevelRagdollController::OnFrame() {
    // The impulse is not scaled by the frame time, so the total push per second grows with the
    // frame rate.
    if (isGrounded && body) body->AddImpulse(velocity);
}

void RunnerLevelRagdollController::OnContactStart(const Collision& collision) {
    // Matches part of a tag, so "GroundRoad" counts too, while "ground" in lower case does not.
    if (collision.object().tag().find("Ground") != std::string::npos) isGrounded = true;
}

}  // namespace tessera
