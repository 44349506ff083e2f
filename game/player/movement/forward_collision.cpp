/*
 * Casts two lines ahead of the walker and keeps what they find: a level one for a wall and a
 * downward one for a step. Set must come before Update, since it supplies the transform and the
 * capsule that the probes read. Update works out the direction first, as both probes depend on it.
 */
#include "game/player/movement/forward_collision.h"

#include "engine/physics/physics.h"
#include "game/player/movement/hud_joystick.h"

namespace tessera {

void ForwardCollision::Describe(Type<ForwardCollision>& type) {
    type.Field("wallHeight", &ForwardCollision::wallHeight)
        .Field("wallDistance", &ForwardCollision::wallDistance)
        .Field("stepHeight", &ForwardCollision::stepHeight)
        .Field("stepDistance", &ForwardCollision::stepDistance)
        .Field("stepOffset", &ForwardCollision::stepOffset)
        .Field("layerMask", &ForwardCollision::layerMask);
    type.State("wall", &ForwardCollision::wall).State("step", &ForwardCollision::step);
}

void ForwardCollision::Set(const Ref<Transform>& placement, const Ref<CapsuleCollider>& body) {
    transform = placement;
    capsule = body;
    // This height is the base for capsuleHeightNormalize, so the body must have its full size by
    // now.
    capsuleStartHeight = body->height();
    joystick = HudJoystick();
}

void ForwardCollision::Update() {
    direction = transform->DirectionToWorld(Axis());
    WallDetection();
    StepDetection();
}

bool ForwardCollision::WallDetection() {
    wallLineStart = position() + kUp * wallHeight;
    wallLineEnd = wallLineStart + direction * wallDistance;
    wall = Physics::CastLine(wallLineStart, wallLineEnd, layerMask, Triggers::Ignore).has_value();
    return wall;
}

bool ForwardCollision::StepDetection() {
    stepLineStart = position() + direction * stepDistance;
    // With the default sizes the line drops 0.95 from the position; a capsule shrunk to half its
    // first height makes that 0.475.
    stepLineEnd = stepLineStart + kDown * (stepHeight - stepOffset) * capsuleHeightNormalize();
    const std::optional<CastHit> hit = Physics::CastLine(stepLineStart, stepLineEnd, layerMask, Triggers::Ignore);
    // With a centred stick the line falls straight down from the position, where it could take the
    // ground underfoot for a step.
    step = hit && direction != Vec3(0);
    if (step) stepTop_ = hit->point.y;
    return step;
}

float ForwardCollision::horizontal() const {
    return joystick ? joystick->hVirtualAxis().value() : 0;
}

float ForwardCollision::vertical() const {
    return joystick ? joystick->vVirtualAxis().value() : 0;
}

float ForwardCollision::capsuleHeightNormalize() const {
    return capsule->height() / capsuleStartHeight;
}

}  // namespace tessera
