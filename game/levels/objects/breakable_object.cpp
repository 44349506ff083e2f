/*
 * Wears down hit points and, when they run out, breaks the object once with a sound. The older
 * kind stays in the scene with its mesh and box switched off; the newer shows particles, loses its
 * box and is destroyed after a delay.
 */
#include "game/levels/objects/breakable_object.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/levels/objects/slowed_pitch.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// The lowest pitch of the older kind's crash, as a share of the time scale.
constexpr float kLowestPitch = 0.95f;

void SwitchOff(const Ref<Component>& part) {
    if (part) part->SetEnabled(false);
}

}  // namespace

void BreakableObject::Describe(Type<BreakableObject>& type) {
    type.Field("hitPoints", &BreakableObject::hitPoints).Field("broken", &BreakableObject::broken);
    type.Method("ApplyDamage", &BreakableObject::ApplyDamage);
}
TESSERA_CLASS(BreakableObject);

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    // From 10 points, hits of 6 and 4 leave 4 and then 0, and the second breaks it. The broken
    // flag keeps later hits from replaying the crash.
    if (hitPoints > 0 || broken) return;
    if (const Ref<AudioSource> source = Get<AudioSource>()) {
        source->pitch = SlowedPitch(kLowestPitch);
        source->Play();
    }
    SwitchOff(Get<MeshRenderer>());
    SwitchOff(Get<BoxCollider>());
    broken = true;
}

void BreakableObjectNew::Describe(Type<BreakableObjectNew>& type) {
    type.Field("hitPoints", &BreakableObjectNew::hitPoints)
        .Field("breakParticles", &BreakableObjectNew::breakParticles)
        .Field("broken", &BreakableObjectNew::broken)
        .Field("time", &BreakableObjectNew::time);
    type.Method("ApplyDamage", &BreakableObjectNew::ApplyDamage);
}
TESSERA_CLASS(BreakableObjectNew);

void BreakableObjectNew::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints > 0 || broken) return;
    SetShown(breakParticles, true);
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->Play();
    SwitchOff(Get<BoxCollider>());
    broken = true;
    // The delay keeps the object, and the audio source on it, for that many seconds so the crash
    // can be heard.
    Destroy(&object(), time);
}

}  // namespace tessera
