/*
 * Switches the scene between a green night view and darkness by changing the ambient light, a
 * directional light, a mask and two buttons. The frame step first finds the scene's
 * nightVisionLocateStuff and copies its references; the enabling and disabling methods then work
 * on those. The nightVision flag records the state and decides which way the switch goes.
 */
#include "game/ui/hud/night_vision.h"

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/scene/find.h"
#include "game/core/helpers/scene_markers.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// From 8-bit channels.
constexpr Color Color8(int r, int g, int b, int a) {
    // Maps 0 to 255 onto 0 to 1, so a channel of 46 becomes about 0.18.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

constexpr Color kGreenWorld = Color8(0, 255, 46, 255);
constexpr Color kGreenSun = Color8(43, 169, 96, 255);

}  // namespace

void enableNightVision::Describe(Type<enableNightVision>& type) {
    type.Field("buttonOn", &enableNightVision::buttonOn).Field("buttonOff", &enableNightVision::buttonOff);
    type.State("nightVision", &enableNightVision::nightVision).State("located", &enableNightVision::located);
    type.Method("EnableNightVision", &enableNightVision::EnableNightVision)
        .Method("DisableNightVision", &enableNightVision::DisableNightVision)
        .Method("SwitchNightVision", &enableNightVision::SwitchNightVision);
}
TESSERA_CLASS(enableNightVision);

void enableNightVision::OnEnable() {
    SetShown(buttonOn, true);
    SetShown(buttonOff, false);
    nightVision = false;
    // Makes the next frame search again, so references are taken anew after each enabling.
    located = false;
}

void enableNightVision::OnFrame() {
    if (located) return;
    nightlocator = Find::ByType<nightVisionLocateStuff>();
    // The search repeats every frame until the object turns up, so it may appear later than this
    // component.
    if (!nightlocator) return;
    directionalLight = nightlocator->directionalLight;
    Mask = nightlocator->Mask;
    located = true;
}

void enableNightVision::EnableNightVision() {
    Atmosphere::Current().ambient = kGreenWorld;
    SetShown(directionalLight, true);
    if (directionalLight) {
        // The colour stays on the light after disabling, which only hides the light.
        if (const Ref<Light> light = directionalLight->Get<Light>()) light->color = kGreenSun;
    }
    SetShown(buttonOn, false);
    SetShown(buttonOff, true);
    SetShown(Mask, true);
    nightVision = true;
}

void enableNightVision::DisableNightVision() {
    // Ambient light goes to this fixed value; the one in place before enabling is not stored.
    Atmosphere::Current().ambient = kPowerCutLight;
    SetShown(directionalLight, false);
    SetShown(buttonOn, true);
    SetShown(buttonOff, false);
    SetShown(Mask, false);
    nightVision = false;
}

void enableNightVision::SwitchNightVision() {
    if (nightVision) return DisableNightVision();
    EnableNightVision();
}

}  // namespace tessera
