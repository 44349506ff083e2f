/*
 * Turns the stick, keys and gamepad into speed on the player's body. Each frame the HUD stick's
 * tilt is copied into four direction flags on the UI input manager; each physics step the combined
 * axes become a world direction, scaled by `speed`, that is added to the body's velocity. `jump`
 * links the step to `Jump`: a jump sets it, and a step that finds no vertical speed clears it.
 */
#include "game/player/movement/movement.h"

#include "engine/input/input.h"
#include "game/player/movement/bounce_effect.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/movement/hud_joystick.h"
#include "game/player/touch/ui_input_manager.h"

namespace tessera {
namespace {

struct AxisScale {
    float horizontal = 1;
    float vertical = 1;
};

}  // namespace

float Movement::Axis::Horizontal() {
    return PerRun<AxisScale>().horizontal;
}

float Movement::Axis::Vertical() {
    return PerRun<AxisScale>().vertical;
}

void Movement::Axis::SetHorizontal(float scale) {
    PerRun<AxisScale>().horizontal = scale;
}

void Movement::Axis::SetVertical(float scale) {
    PerRun<AxisScale>().vertical = scale;
}

// The scales weigh only the `Input` half; the virtual axes count in full, and the sum isn't
// clamped here.
Vec3 Movement::Axis::Both(float y) {
    return {VirtualInput::Axis("Horizontal") + Input::Axis("Horizontal") * Horizontal(), y,
            VirtualInput::Axis("Vertical") + Input::Axis("Vertical") * Vertical()};
}

void Movement::Describe(Type<Movement>& type) {
    type.Field("speed", &Movement::speed).Field("_rigidbody", &Movement::_rigidbody);
    type.State("velocity", &Movement::velocity, &Movement::SetVelocity);
    type.Method("Jump", &Movement::Jump);
}
TESSERA_CLASS(Movement);

void Movement::OnFirstFrame() {
    physics = Locator::Get<FPSRigidBodyWalker>();
    bounce = Locator::Get<BounceEffect>();
    joystick = HudJoystick();
}

void Movement::OnFrame() {
    constexpr float kTilted = 0.05f;
    // The HUD may come up after the level.
    if (!inputManager) inputManager = UIInputManager::Instance();
    if (!joystick || !inputManager) return;

    const float forward = joystick->vVirtualAxis().value();
    const float right = joystick->hVirtualAxis().value();
    inputManager->getForward = forward > kTilted;
    inputManager->getBack = forward < -kTilted;
    inputManager->getRight = right > kTilted;
    inputManager->getLeft = right < -kTilted;
}

void Movement::OnPhysicsStep() {
    if (!_rigidbody || !physics) return;
    if (velocity().y == 0) jump = false;

    Vec3 direction = transform().DirectionToWorld(Axis::Both(0));
    // During a bounce the push is mirrored about the bounce normal, and in the air there is none.
    if (bounce && bounce->IsBouncing()) {
        if (!physics->grounded) return;
        direction = glm::reflect(direction, bounce->Normal());
    }
    const Vec3 target = direction * speed;
    // The whole target is added, not the gap: at a target of 4, a body moving the same way at 3
    // leaves at 7, and one at 4 gets nothing. Vertical speed counts in the length too.
    if (Length(velocity()) < Length(target)) SetVelocity(velocity() + target);
}

Vec3 Movement::velocity() const {
    return _rigidbody->velocity();
}

void Movement::SetVelocity(Vec3 velocity) {
    _rigidbody->SetVelocity(velocity);
}

bool Movement::JumpButton() {
    return Input::Held("Jump");
}

void Movement::Jump() {
    constexpr float kTakeOffSpeed = 10;
    // The button is tested first, so a call without it leaves `jump` as it was.
    if (JumpButton() && !std::exchange(jump, true)) SetVelocity(velocity() + kUp * kTakeOffSpeed);
}

}  // namespace tessera
