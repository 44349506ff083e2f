/*
 * Turns damage to the target's stats into movement and sound. Each hit starts one routine, a short
 * jolt or the whole fall and return, and both are built on the same swing.
 */
#include "game/sandbox/range_target.h"

#include "engine/audio/sounds.h"
#include "game/enemies/framework/stats.h"

namespace tessera {

void RangeTarget::Describe(Type<RangeTarget>& type) {
    type.Field("secondsDown", &RangeTarget::secondsDown)
        .Field("hitSound", &RangeTarget::hitSound)
        .Field("fallSound", &RangeTarget::fallSound);
    type.State("hits", &RangeTarget::hits_).State("down", &RangeTarget::down_);
}
TESSERA_CLASS(RangeTarget);

void RangeTarget::OnFirstFrame() {
    Get<Stats>()->onDamageTaken().Add(this, &RangeTarget::OnHit);
}

void RangeTarget::OnHit() {
    ++hits_;
    Sounds::PlayAt(hitSound, transform().position());
    // Drops the swing under way, so that two routines do not set the rotation against each other.
    StopAllRoutines();
    StartRoutine(Get<Stats>()->Alive() ? Rock() : TipOver());
}

Routine RangeTarget::Rock() {
    constexpr float kJolt = 9;
    return Swing(kJolt, 0, 0.18f);
}

Routine RangeTarget::TipOver() {
    constexpr float kFlat = 86;
    down_ = true;
    co_await Swing(0, kFlat, 0.25f);
    Sounds::PlayAt(fallSound, transform().position());
    co_await Seconds(secondsDown);
    co_await Swing(kFlat, 0, 0.4f);
    Get<Stats>()->Set();
    down_ = false;
}

Routine RangeTarget::Swing(float from, float to, float seconds) {
    for (float t = 0; t < 1; t += Time::Delta() / seconds) {
        // Squaring t starts the swing slowly: halfway through the fall the angle is 86 * 0.25 =
        // 21.5 degrees.
        transform().SetLocalEuler({Lerp(from, to, t * t), 0, 0});
        co_await NextFrame();
    }
    // The loop ends once t reaches 1 without drawing that point, so the exact end angle is set
    // here.
    transform().SetLocalEuler({to, 0, 0});
}

}  // namespace tessera
