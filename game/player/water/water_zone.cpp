/*
 * Turns overlap reports about the player into swimming and diving. EnterWater compares the top of
 * the player's collider and the camera with the top of the water, sets the walker's flags, and
 * calls Dive or Surface when the camera crosses. LeaveWater undoes this, whether the overlap
 * ended, the reports stopped or the zone was disabled. holdBreathState says that the scene now has
 * its underwater look, and swimTimeState that the start of a swim has been noted. The atmosphere
 * belongs to the whole scene, so what Dive overwrites has to be given back by Surface.
 */
#include "game/player/water/water_zone.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sounds.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/core/layers.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/footsteps.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"

namespace tessera {
namespace {

/// A loose thing splashes only when it comes in from above this far under the surface.
constexpr float kSplashDepth = 0.3f;
/// How far the top of the player's body may stand above the surface, to swim, and to be under it.
constexpr float kSwimDepth = 0.6f;
constexpr float kBelowDepth = 0.5f;
/// The camera's height above its centre at which it counts as under water.
constexpr float kCameraDepth = 0.02f;
constexpr float kUnderwaterVolume = 0.8f;
constexpr Vec3 kFlipped{0, 0, 180};

// Decided by tag, except for a chest, which is known by its exact object name.
bool Loose(const Collider& other) {
    const Object& thing = other.object();
    const std::string& tag = thing.tag();
    return tag == Tag::kUsable || tag == Tag::kMetal || tag == Tag::kWood || tag == Tag::kGlass ||
           thing.name() == "Chest";
}

}  // namespace

void WaterZone::Describe(Type<WaterZone>& type) {
    type.Field("underwaterSound", &WaterZone::underwaterSound)
        .Field("aboveWaterAudioSources", &WaterZone::aboveWaterAudioSources)
        .Field("flipWaterPlane", &WaterZone::flipWaterPlane)
        .Field("waterPlane", &WaterZone::waterPlane)
        .Field("SunlightObj", &WaterZone::SunlightObj)
        .Field("underwaterSunightColor", &WaterZone::underwaterSunightColor);
    type.Field("underwaterFogEnabled", &WaterZone::underwaterFogEnabled)
        .Field("underwaterFogMode", &WaterZone::underwaterFogMode)
        .Field("underwaterFogColor", &WaterZone::underwaterFogColor)
        .Field("underwaterLightColor", &WaterZone::underwaterLightColor)
        .Field("underwaterFogDensity", &WaterZone::underwaterFogDensity)
        .Field("underwaterLinearFogStart", &WaterZone::underwaterLinearFogStart)
        .Field("underwaterLinearFogEnd", &WaterZone::underwaterLinearFogEnd);
    type.State("swimTimeState", &WaterZone::swimTimeState)
        .State("holdBreathState", &WaterZone::holdBreathState)
        .State("waterPlaneRot", &WaterZone::waterPlaneRot);
}
TESSERA_CLASS(WaterZone);

void WaterZone::OnFirstFrame() {
    myTransform = &transform();
    if (const Ref<Camera> camera = Camera::Main()) {
        mainCamTransform = &camera->transform();
        if (const Ref<CameraKick> kick = camera->Get<CameraKick>()) {
            playerObj = kick->playerObj;
            weaponObj = kick->weaponObj;
        }
    }
    // The source is made here and does not start by itself; Dive plays it and Surface pauses it.
    audioSource = object().Add<AudioSource>([&](AudioSource& source) {
        source.clip = underwaterSound;
        source.loop = true;
        source.playOnAwake = false;
        source.volume = kUnderwaterVolume;
    });
    // The look of the first frame is what each Surface puts back, so a change made to the scene's
    // fog or light later on is lost after a dive.
    const Atmosphere& scene = Atmosphere::Current();
    origFog = scene.fog;
    origLightColor = scene.ambient;
    if (SunlightObj) origSunightColor = SunlightObj->color;
}

Ref<FPSRigidBodyWalker> WaterZone::Walker() const {
    return playerObj ? playerObj->Get<FPSRigidBodyWalker>() : Ref<FPSRigidBodyWalker>();
}

// Uses the upper face of the collider's world bounds as the surface; without a collider the
// object's own height stands in.
float WaterZone::Top() const {
    const Ref<Collider> own = Get<Collider>();
    return own ? own->bounds().max.y : transform().position().y;
}

bool WaterZone::Splashes(const Collider& other) const {
    if (other.object().tag() == Tag::kPlayer) {
        const Ref<FPSRigidBodyWalker> walker = Walker();
        // Walking in from the shore makes no splash, only jumping or falling in does.
        return walker && (walker->jumping || !walker->grounded);
    }
    // With the surface at 10, a thing whose centre is above 9.7 splashes, while one that enters
    // from the side at 9 does not.
    return Loose(other) && other.transform().position().y > Top() - kSplashDepth;
}

void WaterZone::OnOverlapStart(Collider& other) {
    const bool player = other.object().tag() == Tag::kPlayer;
    // Noted before the splash test, so that a player who wades in silently also counts as inside
    // for the next OnPhysicsStep.
    if (player) playerStayed_ = true;
    if (!Splashes(other)) return;
    if (player) EnterWater(other);
    // Loose things borrow the splash sound of the player's footsteps too, so without a player they
    // fall in silently.
    const Ref<Footsteps> footsteps = playerObj ? playerObj->Get<Footsteps>() : Ref<Footsteps>();
    if (footsteps && footsteps->waterLand) Sounds::PlayAt(footsteps->waterLand, other.transform().position());
}

void WaterZone::OnOverlap(Collider& other) {
    EnterWater(other);
}

void WaterZone::EnterWater(Collider& other) {
    // OnOverlap passes on whatever is inside, and only the player concerns the walker.
    if (other.object().tag() != Tag::kPlayer) return;
    const Ref<FPSRigidBodyWalker> walker = Walker();
    if (!walker) return;
    playerStayed_ = true;
    const float top = Top();
    const float body = other.bounds().max.y;
    walker->inWater = true;
    // With the surface at 10, a body top at 11 only wades, one at 10.55 swims, and one at 10.4
    // swims and is below water.
    if (body - kSwimDepth <= top) {
        walker->swimming = true;
        // The start is noted once a visit: rising to wade and sinking again keeps the first time,
        // since only LeaveWater clears swimTimeState.
        if (!std::exchange(swimTimeState, true)) walker->swimStartTime = Time::Now();
        walker->belowWater = body - kBelowDepth <= top;
    } else {
        walker->swimming = false;
    }
    if (!mainCamTransform) return;
    // holdBreathState lets each crossing act once, although this test runs with each report;
    // otherwise the sounds and the dive time would start over all the time.
    if (mainCamTransform->position().y + kCameraDepth <= top) {
        if (!holdBreathState) Dive();
    } else if (holdBreathState) {
        Surface();
    }
}

void WaterZone::Dive() {
    if (const Ref<FPSRigidBodyWalker> walker = Walker()) {
        walker->holdingBreath = true;
        walker->diveStartTime = Time::Now();
    }
    if (audioSource) audioSource->Play();
    for (const Ref<AudioSource>& source : aboveWaterAudioSources) {
        if (source) source->Pause();
    }
    if (const Ref<PlayerWeapons> weapons = weaponObj ? weaponObj->Get<PlayerWeapons>() : Ref<PlayerWeapons>()) {
        const Color& fog = underwaterFogColor;
        // Takes the colour of the water's fog but keeps the flash's own alpha.
        weapons->waterMuzzleFlashColor = {fog.r, fog.g, fog.b, weapons->waterMuzzleFlashColor.a};
    }
    Atmosphere& scene = Atmosphere::Current();
    scene.fog = {underwaterFogEnabled,     underwaterFogMode,      underwaterFogColor,
                 underwaterLinearFogStart, underwaterLinearFogEnd, underwaterFogDensity};
    scene.ambient = underwaterLightColor;
    if (SunlightObj) SunlightObj->color = underwaterSunightColor;
    if (waterPlane && flipWaterPlane) {
        // A half turn about z makes the plane face downwards, towards the camera.
        waterPlaneRot = kFlipped;
        waterPlane->SetLocalEuler(waterPlaneRot);
    }
    holdBreathState = true;
}

// Mirrors Dive for the breath, the sounds, the atmosphere, the sun and the plane. It relies on the
// values saved on the first frame.
void WaterZone::Surface() {
    if (const Ref<FPSRigidBodyWalker> walker = Walker()) walker->holdingBreath = false;
    if (audioSource) audioSource->Pause();
    for (const Ref<AudioSource>& source : aboveWaterAudioSources) {
        if (source) source->Play();
    }
    Atmosphere& scene = Atmosphere::Current();
    scene.fog = origFog;
    scene.ambient = origLightColor;
    if (SunlightObj) SunlightObj->color = origSunightColor;
    if (waterPlane && flipWaterPlane) {
        waterPlaneRot = Vec3{0};
        waterPlane->SetLocalEuler(waterPlaneRot);
    }
    holdBreathState = false;
}

void WaterZone::OnOverlapEnd(Collider& other) {
    if (other.object().tag() == Tag::kPlayer) LeaveWater();
}

// Reads the mark left by the reports since the last step and clears it, so that the next ones must
// set it again.
void WaterZone::OnPhysicsStep() {
    // A player who is moved out, or whose body is switched off, leaves without a word: what was not reported inside
    // during the last step has left.
    if (!std::exchange(playerStayed_, false) && (holdBreathState || swimTimeState)) LeaveWater();
}

// A zone switched off around a diving player would otherwise leave the scene with its underwater
// fog and light.
void WaterZone::OnDisable() {
    if (holdBreathState || swimTimeState) LeaveWater();
}

void WaterZone::LeaveWater() {
    // Cleared so that the next visit notes a new start, and so that OnPhysicsStep does not call
    // this again on every step.
    swimTimeState = false;
    // Nothing else would give the scene back its own look once the camera is out of this water.
    if (holdBreathState) Surface();
    if (const Ref<FPSRigidBodyWalker> walker = Walker()) {
        walker->inWater = walker->swimming = walker->belowWater = walker->holdingBreath = false;
        walker->canWaterJump = true;
    }
}

}  // namespace tessera
