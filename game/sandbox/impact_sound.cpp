/*
 * Keeps the body's speed at each physics step for the contact to use.
 */
#include "game/sandbox/impact_sound.h"

#include "engine/physics/rigidbody.h"

namespace tessera {

void ImpactSound::Describe(Type<ImpactSound>& type) {
    type.Field("sound", &ImpactSound::sound).Field("loudAt", &ImpactSound::loudAt);
}
TESSERA_CLASS(ImpactSound);

void ImpactSound::OnPhysicsStep() {
    speed_ = Length(Get<Rigidbody>()->velocity());
}

void ImpactSound::OnContactStart(const Collision&) {
    constexpr float kSilentBelow = 1;
    // At 1 or slower it stays silent; a speed of 6 with loudAt 12 plays at 0.5.
    if (speed_ > kSilentBelow) Sounds::PlayAt(sound, transform().position(), Clamp01(speed_ / loudAt));
}

}  // namespace tessera
