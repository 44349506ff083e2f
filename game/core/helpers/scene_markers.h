#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Tells the night-vision goggles what to switch in this scene.
class nightVisionLocateStuff : public Component {
public:
    Ref<Object> Mask;
    Ref<Object> directionalLight;

    static void Describe(Type<nightVisionLocateStuff>& type);
};

/// Tells the strafing buttons what to move in this scene, and between which limits.
class strafeStuff : public Component {
public:
    Ref<Object> truck;
    std::vector<Ref<Transform>> clampPivot;

    static void Describe(Type<strafeStuff>& type);
};

/// Lists the scene's camera in the registry.
class GameCamera : public Component {
private:
    void OnCreate() override;
};

// These only label an object for whoever edits the scene.
class README : public Component {};
class PlayerPresets : public Component {};
class AutoAndroidOff : public Component {};
class MasterVolume : public Component {};

/// Marks a field that an editor shows but does not let anyone change. It means nothing to the running game.
struct ReadOnlyAttribute {};

}  // namespace tessera
