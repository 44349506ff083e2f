#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

class AudioSource;

/// The helicopter's voices: the rotor on its first source, and every effect on a second one, where each new effect
/// cuts the one before.
class HelicopterSoundManager : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<AudioSource> fxAudioSource;
    Shared<Sound> helicopterSound;
    Shared<Sound> shootingSound;
    Shared<Sound> droppingBombSound;
    Shared<Sound> bulletExplosionSound;
    Shared<Sound> helicopterExplosionSound;

    static void Describe(Type<HelicopterSoundManager>& type);

    void PlayHelicopterSound();
    void PlayShootingSound() { PlayFx(shootingSound); }
    void PlayDroppingBombSound() { PlayFx(droppingBombSound); }
    void PlaybulletExplosionSound() { PlayFx(bulletExplosionSound); }
    void PlayHelicopterExplosionSound() { PlayFx(helicopterExplosionSound); }
    void StopFxSound();

private:
    void OnFirstFrame() override;

    void PlayFx(const Shared<Sound>& clip);
};

}  // namespace tessera
