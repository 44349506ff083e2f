/*
 * Moves lifts and platforms to and fro, and kills a player caught under a lift. Each mover starts
 * an endless routine on its first frame, which picks a direction from the current position, takes
 * one step and waits for the next frame. Between the two ends the last direction holds.
 */
#include "game/levels/triggers/lifts.h"

#include "engine/audio/sounds.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/core/layers.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

/// Speeds are given per frame of the game's usual rate.
constexpr float kFramesPerSecond = 60;
constexpr float kSquishVolume = 0.75f;

}  // namespace

int KillingHit(float maximumHitPoints) {
    return static_cast<int>(maximumHitPoints + 1);
}

void MovingElevator::Describe(Type<MovingElevator>& type) {
    type.Field("pointB", &MovingElevator::pointB).Field("speed", &MovingElevator::speed);
    type.State("pointA", &MovingElevator::pointA).State("direction", &MovingElevator::direction);
}
TESSERA_CLASS(MovingElevator);

Routine MovingElevator::Ride() {
    pointA = transform().position();
    while (true) {
        const float height = transform().position().y;
        // The comparisons are strict, so a lift at its exact starting height first steps up, then
        // turns down on the next frame. It can pass either end by up to a step.
        if (height > pointA.y) {
            direction = -1;
        } else if (pointB && height < pointB->transform().position().y) {
            direction = 1;
        }
        // A speed of 0.03 over a frame of a thirtieth of a second moves 0.06, the same pace as
        // 0.03 at sixty frames.
        transform().Move({0, Time::Delta() * kFramesPerSecond * direction * speed, 0});
        co_await NextFrame();
    }
}

void MovingPlatform::Describe(Type<MovingPlatform>& type) {
    type.Field("pointA", &MovingPlatform::pointA)
        .Field("pointB", &MovingPlatform::pointB)
        .Field("speed", &MovingPlatform::speed);
    type.State("direction", &MovingPlatform::direction);
}
TESSERA_CLASS(MovingPlatform);

Routine MovingPlatform::Slide() {
    while (true) {
        const float z = transform().position().z;
        if (pointA && z < pointA->transform().position().z) {
            direction = 1;
        } else if (pointB && z > pointB->transform().position().z) {
            direction = -1;
        }
        const float step = Time::Delta() * kFramesPerSecond * direction * speed;
        // Both axes take the full step, so a speed of 1 covers about 1.41 units along the diagonal
        // per sixtieth of a second.
        transform().Move({-step, 0, step});
        co_await NextFrame();
    }
}

void ElevatorCrushCollider::Describe(Type<ElevatorCrushCollider>& type) {
    type.Field("squishSnd", &ElevatorCrushCollider::squishSnd);
    type.State("fxPlayed", &ElevatorCrushCollider::fxPlayed);
}
TESSERA_CLASS(ElevatorCrushCollider);

void ElevatorCrushCollider::OnOverlapStart(Collider& other) {
    if (fxPlayed || other.object().tag() != Tag::kPlayer) return;
    const Ref<FPSPlayer> player = other.object().Get<FPSPlayer>();
    if (!player) return;
    // Set once the player component is found, so a tagged object without one leaves the trap
    // armed.
    fxPlayed = true;
    player->ApplyDamage(KillingHit(player->maximumHitPoints));
    if (squishSnd) Sounds::PlayAt(squishSnd, player->transform().position(), kSquishVolume);
}

}  // namespace tessera
