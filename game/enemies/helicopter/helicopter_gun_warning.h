#pragma once

#include "engine/scene/component.h"

namespace tessera {

class AudioSource;
class HelicopterMovementController;
class Sound;

/// Lights the horde helicopter's gun and clicks it before each shot, so that a player can take cover, and flashes it at
/// the shot.
class HelicopterGunWarning : public Component {
public:
    Ref<HelicopterMovementController> helicopter;
    /// Shown from the warning to the shot.
    Ref<Object> glow;
    /// Shown for a moment at the shot.
    Ref<Object> flash;
    Ref<AudioSource> source;
    Shared<Sound> clickSound;
    /// Counted seconds of the helicopter's fire timer before the shot.
    float warning = 1.2f;
    float flashSeconds = 0.08f;

    static void Describe(Type<HelicopterGunWarning>& type);

private:
    void OnFrame() override;
    Routine Flash();

    float lastTimer_ = 0;
};

}  // namespace tessera
