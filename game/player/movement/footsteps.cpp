/*
 * Picks a clip and a volume for each step and plays them at the camera. FootstepSfx asks
 * ChooseStep, which looks at the walker's state first and at the ground's tag last; Choose leaves
 * its pick in members, from which the sound is then played. LandingOn stands apart from this: it
 * only looks a sound up and leaves the playing to its caller.
 */
#include "game/player/movement/footsteps.h"

#include "engine/audio/sounds.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "game/core/layers.h"
#include "game/player/movement/fps_rigid_body_walker.h"

namespace tessera {

void Footsteps::Describe(Type<Footsteps>& type) {
    type.Field("dirtSteps", &Footsteps::dirtSteps).Field("dirtStepVol", &Footsteps::dirtStepVol);
    type.Field("woodSteps", &Footsteps::woodSteps).Field("woodStepVol", &Footsteps::woodStepVol);
    type.Field("metalSteps", &Footsteps::metalSteps).Field("metalStepVol", &Footsteps::metalStepVol);
    type.Field("stoneSteps", &Footsteps::stoneSteps).Field("stoneStepVol", &Footsteps::stoneStepVol);
    type.Field("waterSounds", &Footsteps::waterSounds).Field("waterSoundVol", &Footsteps::waterSoundVol);
    type.Field("climbSounds", &Footsteps::climbSounds).Field("climbSoundVol", &Footsteps::climbSoundVol);
    type.Field("proneSteps", &Footsteps::proneSteps).Field("proneStepVol", &Footsteps::proneStepVol);
    type.Field("dirtLand", &Footsteps::dirtLand)
        .Field("metalLand", &Footsteps::metalLand)
        .Field("woodLand", &Footsteps::woodLand)
        .Field("waterLand", &Footsteps::waterLand)
        .Field("stoneLand", &Footsteps::stoneLand);
    type.State("materialType", &Footsteps::materialType).State("footStepClip", &Footsteps::footStepClip);
    type.Method("FootstepSfx", &Footsteps::FootstepSfx);
}
TESSERA_CLASS(Footsteps);

void Footsteps::OnFirstFrame() {
    playerObj = &object();
    FPSWalkerComponent = Get<FPSRigidBodyWalker>();
    if (const Ref<Camera> camera = Camera::Main()) cameraTransform = &camera->transform();
}

void Footsteps::FootstepSfx() {
    if (!FPSWalkerComponent || !cameraTransform) return;
    if (ChooseStep()) Sounds::PlayAt(footStepClip, cameraTransform->position(), volumeAmt);
}

bool Footsteps::ChooseStep() {
    constexpr float kQuietAfterLanding = 0.3f;
    const FPSRigidBodyWalker& walker = *FPSWalkerComponent;
    // The order sets the priority: a prone player in water makes the prone sound. In these three
    // states an empty list means silence.
    if (walker.prone) return Choose(proneSteps, proneStepVol);
    if (walker.climbing) return Choose(climbSounds, climbSoundVol);
    if (walker.inWater) return Choose(waterSounds, waterSoundVol);
    // No ground step sounds in the air or for 0.3 seconds after a landing: after landing at 10.0,
    // a step at 10.2 is dropped and one at 10.4 is played.
    if (!walker.grounded || Time::Now() - walker.landStartTime <= kQuietAfterLanding) return false;

    if (materialType == Tag::kWood) {
        Choose(woodSteps, woodStepVol);
    } else if (materialType == Tag::kMetal) {
        Choose(metalSteps, metalStepVol);
    } else if (materialType == Tag::kStone) {
        Choose(stoneSteps, stoneStepVol);
    } else {
        Choose(dirtSteps, dirtStepVol);
    }
    // An empty list does not silence a step on the ground, because Choose has left the previous
    // clip and volume in place and those are used again.
    return true;
}

bool Footsteps::Choose(const Clips& clips, float volume) {
    if (clips.empty()) return false;
    footStepClip = Random::Pick(clips);
    volumeAmt = volume;
    return true;
}

const Shared<Sound>& Footsteps::LandingOn(std::string_view tag) const {
    if (tag == Tag::kWater) return waterLand;
    if (tag == Tag::kWood) return woodLand;
    if (tag == Tag::kMetal) return metalLand;
    if (tag == Tag::kStone) return stoneLand;
    // Any other tag, an empty one included, counts as dirt, just as it does for steps.
    return dirtLand;
}

}  // namespace tessera
