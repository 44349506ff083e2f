/*
 * Runs simple delayed actions: hiding an object, destroying it or playing its sound. The first two
 * count down in a routine, while the sound's delay is left to the audio source.
 */
#include "game/core/helpers/timed_scripts.h"

#include "engine/audio/audio_source.h"

namespace tessera {

void timedDeactivate::Describe(Type<timedDeactivate>& type) {
    type.Field("time", &timedDeactivate::time);
}
TESSERA_CLASS(timedDeactivate);

// Each enabling starts a countdown from the full time.
void timedDeactivate::OnEnable() {
    Log::Info("Start timer");
    StartRoutine(CountDown());
}

Routine timedDeactivate::CountDown() {
    co_await Seconds(static_cast<float>(time));
    object().SetActive(false);
}

void timedDestroy::Describe(Type<timedDestroy>& type) {
    type.Field("time", &timedDestroy::time);
}
TESSERA_CLASS(timedDestroy);

void timedDestroy::OnEnable() {
    Log::Info("Start timer");
    StartRoutine(CountDown());
}

Routine timedDestroy::CountDown() {
    co_await Seconds(time);
    // Destroys the whole object, not just this component.
    Destroy(object());
}

void playAudioDelayed::Describe(Type<playAudioDelayed>& type) {
    type.Field("timer", &playAudioDelayed::timer);
}
TESSERA_CLASS(playAudioDelayed);

void playAudioDelayed::OnFirstFrame() {
    // Starts from the first-frame call, not from OnEnable; without an audio source nothing
    // happens.
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayAfter(timer);
}

}  // namespace tessera
