/*
 * Drives small pieces of scene dressing: blinking lights, turning objects, changed materials, a
 * short-lived effect and a scene button. The components share no state, and those that need a
 * light or a renderer look it up on their own object and stop short when it is missing. Timed work
 * either adds up frame time in a field or waits inside a routine.
 */
#include "game/levels/decor/decor.h"

#include "engine/math/random.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/core/scene_management.h"

namespace tessera {
namespace {

/// The material that `ZbufferFix` mends.
constexpr size_t kFixedMaterial = 12;
constexpr float kEffectSeconds = 1;

}  // namespace

void LightFlicker::Describe(Type<LightFlicker>& type) {
    type.Field("interval", &LightFlicker::interval);
}
TESSERA_CLASS(LightFlicker);

void LightFlicker::OnFirstFrame() {
    light = Get<Light>();
    if (!light) {
        Log::Error("There was no light in the gameobject");
        return;
    }
    StartRoutine(Flicker());
}

// The first switch comes at once, before any wait, so a light that starts on goes dark straight
// away. Testing `light` on each pass ends the routine once the reference is empty.
Routine LightFlicker::Flicker() {
    while (light) {
        light->SetEnabled(!light->enabled());
        co_await Seconds(interval);
    }
}

void SpinLocal::Describe(Type<SpinLocal>& type) {
    type.Field("speed", &SpinLocal::speed);
}
TESSERA_CLASS(SpinLocal);

void SpinLocal::OnFrame() {
    transform().TurnLocal({0, speed * Time::Delta(), 0});
}

void changeSprite::Describe(Type<changeSprite>& type) {
    type.Field("mats", &changeSprite::mats).Field("checkTimer", &changeSprite::checkTimer);
    type.State("timer", &changeSprite::timer);
}
TESSERA_CLASS(changeSprite);

void changeSprite::OnFrame() {
    timer += Time::Delta();
    if (timer < checkTimer) return;
    // Starting again from 0 drops the overshoot, and a `checkTimer` of 0 swaps on every frame.
    timer = 0;
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (mats.empty() || !renderer) return;
    // The upper bound is excluded, so three materials give 0 to 2. An empty list has no valid
    // index and must be turned away first.
    currentMat = mats[static_cast<size_t>(Random::Range(0, static_cast<int>(mats.size())))];
    renderer->SetMaterial(currentMat);
}

void ZbufferFix::Describe(Type<ZbufferFix>&) {}
TESSERA_CLASS(ZbufferFix);

void ZbufferFix::OnFirstFrame() {
    _renderer = Get<MeshRenderer>();
    // Index 12 needs at least 13 materials.
    if (!_renderer || _renderer->materials().size() <= kFixedMaterial) return;
    _mat = _renderer->materials()[kFixedMaterial];
    if (_mat) _mat->writesDepth = true;
}

void fireParticleFX::Describe(Type<fireParticleFX>& type) {
    type.Method("OnEnabled", &fireParticleFX::OnEnabled);
}
TESSERA_CLASS(fireParticleFX);

void fireParticleFX::OnEnabled() {
    disableObject = StartRoutine("disableFX", disableFX());
}

Routine fireParticleFX::disableFX() {
    co_await Seconds(kEffectSeconds);
    object().SetActive(false);
}

void ButtonClick::Describe(Type<ButtonClick>& type) {
    type.Field("ButtonLocation", &ButtonClick::ButtonLocation);
}
TESSERA_CLASS(ButtonClick);

void ButtonClick::OnPress(const Pointer&) {
    SceneManagement::Load(ButtonLocation);
}

}  // namespace tessera
