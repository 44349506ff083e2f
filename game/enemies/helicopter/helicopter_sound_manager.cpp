/*
 * Plays the helicopter's sounds through two audio sources, so that an effect does not interrupt
 * the rotor. The effect methods in the header all go through PlayFx, which swaps the clip on the
 * shared effect source and starts it; StopFxSound therefore silences whichever effect ran last.
 * Missing clips or sources are passed over silently.
 */
#include "game/enemies/helicopter/helicopter_sound_manager.h"

#include "engine/audio/audio_source.h"

namespace tessera {

void HelicopterSoundManager::Describe(Type<HelicopterSoundManager>& type) {
    type.Field("audioSource", &HelicopterSoundManager::audioSource);
    type.Field("fxAudioSource", &HelicopterSoundManager::fxAudioSource);
    type.Field("helicopterSound", &HelicopterSoundManager::helicopterSound);
    type.Field("shootingSound", &HelicopterSoundManager::shootingSound);
    type.Field("droppingBombSound", &HelicopterSoundManager::droppingBombSound);
    type.Field("bulletExplosionSound", &HelicopterSoundManager::bulletExplosionSound);
    type.Field("helicopterExplosionSound", &HelicopterSoundManager::helicopterExplosionSound);
    type.Method("PlayHelicopterSound", &HelicopterSoundManager::PlayHelicopterSound);
    type.Method("PlayShootingSound", &HelicopterSoundManager::PlayShootingSound);
    type.Method("PlayDroppingBombSound", &HelicopterSoundManager::PlayDroppingBombSound);
    type.Method("PlaybulletExplosionSound", &HelicopterSoundManager::PlaybulletExplosionSound);
    type.Method("PlayHelicopterExplosionSound", &HelicopterSoundManager::PlayHelicopterExplosionSound);
    type.Method("StopFxSound", &HelicopterSoundManager::StopFxSound);
}
TESSERA_CLASS(HelicopterSoundManager);

void HelicopterSoundManager::OnFirstFrame() {
    // Replaces whatever was assigned to this field before. The effect source is not looked up here
    // and has to be assigned separately.
    audioSource = Get<AudioSource>();
}

void HelicopterSoundManager::PlayHelicopterSound() {
    if (!helicopterSound || !audioSource) return;
    audioSource->clip = helicopterSound;
    audioSource->Play();
}

void HelicopterSoundManager::StopFxSound() {
    if (fxAudioSource) fxAudioSource->Stop();
}

void HelicopterSoundManager::PlayFx(const Shared<Sound>& clip) {
    // Returns before touching the source, so an effect without a clip leaves the one now playing
    // to run on.
    if (!clip || !fxAudioSource) return;
    fxAudioSource->clip = clip;
    fxAudioSource->Play();
}

}  // namespace tessera
