#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"

namespace tessera {

class AudioSource;
class FPSRigidBodyWalker;
class Footsteps;
class Light;

/// A body of water. It tells the walker how deep the player is, splashes when something drops in, and gives the scene
/// its underwater look and sound while the camera is under the surface.
class WaterZone : public Component, public ContactListener {
public:
    Shared<Sound> underwaterSound;
    /// Paused while the camera is under water.
    std::vector<Ref<AudioSource>> aboveWaterAudioSources;
    /// The surface is turned over while the camera is under it, so that it shows from below.
    bool flipWaterPlane = true;
    Ref<Transform> waterPlane;
    Ref<Light> SunlightObj;
    Color underwaterSunightColor{0.15f, 0.32f, 0.4f, 1};

    bool underwaterFogEnabled = false;
    FogMode underwaterFogMode = FogMode::Linear;
    Color underwaterFogColor{0.15f, 0.32f, 0.4f, 1};
    Color underwaterLightColor{0.15f, 0.32f, 0.4f, 1};
    float underwaterFogDensity = 0.15f;
    float underwaterLinearFogStart = 0;
    float underwaterLinearFogEnd = 15;

    static void Describe(Type<WaterZone>& type);

    /// The test of each physics step for what is inside.
    void EnterWater(Collider& other);
    bool Underwater() const { return holdBreathState; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnOverlapStart(Collider& other) override;
    void OnOverlap(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    bool Splashes(const Collider& other) const;
    float Top() const;
    void Dive();
    void Surface();
    /// The player is out of this water, whichever way they left it.
    void LeaveWater();
    Ref<FPSRigidBodyWalker> Walker() const;

    Ref<Object> playerObj;
    Ref<Object> weaponObj;
    bool swimTimeState = false;
    bool holdBreathState = false;
    Ref<AudioSource> audioSource;
    Vec3 waterPlaneRot{0};
    Fog origFog;
    Color origLightColor;
    Color origSunightColor;
    Ref<Transform> myTransform;
    Ref<Transform> mainCamTransform;
    /// The player was reported inside during the last physics step.
    bool playerStayed_ = false;
};

}  // namespace tessera
