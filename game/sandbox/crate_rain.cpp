/*
 * Drops copies of a crate at a steady interval and keeps them in a queue, oldest first. Once the
 * queue holds more than the limit, its front is taken out and shrunk away by a routine of its own,
 * so the rain does not wait for it.
 */
#include "game/sandbox/crate_rain.h"

#include "engine/math/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/spawn.h"

namespace tessera {
namespace {

/// In radians a second.
constexpr float kTumble = 3;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void CrateRain::Describe(Type<CrateRain>& type) {
    type.Field("crate", &CrateRain::crate)
        .Field("interval", &CrateRain::interval)
        .Field("limit", &CrateRain::limit)
        .Field("scatter", &CrateRain::scatter);
}
TESSERA_CLASS(CrateRain);

Routine CrateRain::Rain() {
    while (crate) {
        Drop();
        // With a limit of 7, the eighth crate sends the first one away.
        if (Size(dropped_) > limit) {
            StartRoutine(ShrinkAway(dropped_.front()));
            dropped_.pop_front();
        }
        co_await Seconds(interval);
    }
}

void CrateRain::Drop() {
    const Vec2 aside = Random::InCircle() * scatter;
    const Ref<Object> copy =
        Spawn(crate, transform().position() + Vec3(aside.x, 0, aside.y), Random::Rotation(), object());
    if (const Ref<Rigidbody> body = copy->Get<Rigidbody>()) body->SetSpin(Random::Direction() * kTumble);
    dropped_.push_back(copy);
}

Routine CrateRain::ShrinkAway(Ref<Object> old) {
    Destroy(old, kShrinkSeconds);
    // Destroy was given the same time as the shrinking; once it has taken the object, the
    // reference is empty and the loop ends.
    for (float age = 0; old; age += Time::Delta()) {
        old->transform().SetLocalScale(Vec3(SmoothStep(1, 0, age / kShrinkSeconds)));
        co_await NextFrame();
    }
}

}  // namespace tessera
