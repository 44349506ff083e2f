/*
 * Sweeps two boxes along the walk and reports a wall only when both hit, so an obstacle that stops
 * just the lower one, such as a stair, does not count. OnFrame settles the direction first,
 * because both probes read it. While the stick is centred it returns early, and the last answer
 * and normal stay in place. The probes take their size from the walker's capsule, so they need a
 * walker to have been found.
 */
#include "game/player/movement/bounce_effect.h"

#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/movement/hud_joystick.h"

namespace tessera {

void BounceEffect::Describe(Type<BounceEffect>& type) {
    type.Field("offset", &BounceEffect::offset)
        .Field("distance", &BounceEffect::distance)
        .Field("layerMask", &BounceEffect::layerMask);
    type.State("isBouncing", &BounceEffect::isBouncing)
        .State("normal", &BounceEffect::normal)
        .State("IsBouncing", &BounceEffect::IsBouncing)
        .State("Normal", &BounceEffect::Normal);
    type.Method("BoxCast", &BounceEffect::BoxCast).Method("StairBoxCast", &BounceEffect::StairBoxCast);
}
TESSERA_CLASS(BounceEffect);

void BounceEffect::OnCreate() {
    Locator::Add(this);
    physics = object().GetAbove<FPSRigidBodyWalker>();
}

void BounceEffect::OnFirstFrame() {
    player = Locator::Get<FPSPlayer>();
    joystick = HudJoystick();
}

void BounceEffect::OnFrame() {
    constexpr float kCentred = 0.00001f;
    if (!physics || Length(Axis()) < kCentred) return;
    direction = physics->transform().DirectionToWorld(Axis());
    boxCollision = BoxCast();
    stairCollision = StairBoxCast();
    isBouncing = boxCollision && stairCollision;
    // The normal is the lower probe's, and it changes only on a double hit.
    if (isBouncing) normal = boxHit->normal;
}

bool BounceEffect::BoxCast() {
    boxCastPosition = position() + kUp * offset;
    // Raising the centre and shortening the box by the same offset keeps its top in place: with a
    // height of 2 and an offset of 0.1, it spans from 0.8 below the position to 1 above.
    boxCastSize = {capsule()->radius(), capsule()->height() / 2 - offset, capsule()->radius()};
    boxHit = Physics::Cast(Probe::Box(boxCastPosition, boxCastSize), direction, distance, layerMask, Triggers::Ignore);
    return boxHit.has_value();
}

bool BounceEffect::StairBoxCast() {
    stairboxCastSize = {capsule()->radius(), capsule()->height() / 2, capsule()->radius()};
    // The centre is half a height up, so this box starts level with the position and misses
    // whatever lies lower.
    stairboxCastPosition = position() + kUp * stairboxCastSize.y;
    const Probe box = Probe::Box(stairboxCastPosition, stairboxCastSize);
    return Physics::Cast(box, direction, 2 * distance, layerMask, Triggers::Ignore).has_value();
}

const Ref<CapsuleCollider>& BounceEffect::capsule() const {
    return physics->capsule;
}

float BounceEffect::horizontal() const {
    return joystick ? joystick->hVirtualAxis().value() : 0;
}

float BounceEffect::vertical() const {
    return joystick ? joystick->vVirtualAxis().value() : 0;
}

}  // namespace tessera
