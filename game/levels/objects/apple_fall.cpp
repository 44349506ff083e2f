/*
 * Damage of any amount, a contact or an overlap turns on a hanging body's gravity and plays its
 * sound.
 */
#include "game/levels/objects/apple_fall.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/levels/objects/slowed_pitch.h"

namespace tessera {
namespace {

constexpr float kLowestPitch = 0.75f;

}  // namespace

void AppleFall::Describe(Type<AppleFall>& type) {
    type.Method("ApplyDamage", &AppleFall::ApplyDamage);
}
TESSERA_CLASS(AppleFall);

void AppleFall::ApplyDamage(float) {
    Fall();
}

void AppleFall::Fall() {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    // Gravity doubles as the mark of having fallen, so later touches do not replay the sound.
    if (!body || body->useGravity) return;
    if (const Ref<AudioSource> source = Get<AudioSource>()) {
        source->pitch = SlowedPitch(kLowestPitch);
        source->Play();
    }
    body->useGravity = true;
}

}  // namespace tessera
