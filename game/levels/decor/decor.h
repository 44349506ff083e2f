#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

class Light;
class MeshRenderer;

/// Switches its light on and off, each `interval` seconds of game time.
class LightFlicker : public Component {
public:
    float interval = 1;

    static void Describe(Type<LightFlicker>& type);

private:
    void OnFirstFrame() override;

    Routine Flicker();

    Ref<Light> light;
};

/// Turns about its own up axis.
class SpinLocal : public Component {
public:
    /// Degrees a second.
    float speed = 10;

    static void Describe(Type<SpinLocal>& type);

private:
    void OnFrame() override;
};

/// Puts a random one of its materials on its renderer every `checkTimer` seconds.
class changeSprite : public Component {
public:
    std::vector<Shared<Material>> mats;
    float checkTimer = 0;

    static void Describe(Type<changeSprite>& type);

private:
    void OnFrame() override;

    Shared<Material> currentMat;
    float timer = 0;
};

/// Makes the thirteenth material of its renderer write depth, so that it hides what lies behind it.
class ZbufferFix : public Component {
public:
    static void Describe(Type<ZbufferFix>&);

private:
    void OnFirstFrame() override;

    Ref<MeshRenderer> _renderer;
    Shared<Material> _mat;
};

/// An effect that hides itself a second after it is started.
class fireParticleFX : public Component {
public:
    static void Describe(Type<fireParticleFX>& type);

    void OnEnabled();

private:
    Routine disableFX();

    RoutineHandle disableObject;
};

/// Loads a scene when its object is clicked or tapped.
class ButtonClick : public Component, public PointerListener {
public:
    std::string ButtonLocation;

    static void Describe(Type<ButtonClick>& type);

private:
    void OnPress(const Pointer&) override;
};

}  // namespace tessera
