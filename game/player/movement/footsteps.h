#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

class FPSRigidBodyWalker;

/// The sounds of the player's steps and landings, by what is underfoot.
class Footsteps : public Component {
public:
    using Clips = std::vector<Shared<Sound>>;

    Clips dirtSteps;
    Clips woodSteps;
    Clips metalSteps;
    Clips stoneSteps;
    Clips waterSounds;
    Clips climbSounds;
    Clips proneSteps;
    float dirtStepVol = 1;
    float woodStepVol = 1;
    float metalStepVol = 1;
    float stoneStepVol = 1;
    float waterSoundVol = 1;
    float climbSoundVol = 1;
    float proneStepVol = 1;

    Shared<Sound> dirtLand;
    Shared<Sound> metalLand;
    Shared<Sound> woodLand;
    Shared<Sound> waterLand;
    Shared<Sound> stoneLand;

    /// The tag of the ground; the walker keeps it up to date.
    std::string materialType;

    static void Describe(Type<Footsteps>& type);

    /// Plays one step. The head bob calls it.
    void FootstepSfx();
    /// The sound of landing on ground with that tag.
    const Shared<Sound>& LandingOn(std::string_view tag) const;

private:
    void OnFirstFrame() override;

    /// False when there is nothing to choose from, which keeps the last choice.
    bool Choose(const Clips& clips, float volume);
    bool ChooseStep();

    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<Object> playerObj;
    Ref<Transform> cameraTransform;
    Shared<Sound> footStepClip;
    float volumeAmt = 1;
};

}  // namespace tessera
