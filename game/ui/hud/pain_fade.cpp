/*
 * Shows a texture on a screen image and lowers the image's alpha over time. FadeIn sets up the
 * image on painFadeObj and starts the Fade routine, which steps once a frame and at its end
 * destroys the component's own object, so a flash cannot be replayed on the same object.
 */
#include "game/ui/hud/pain_fade.h"

#include "engine/assets/texture.h"
#include "engine/widgets/immediate/screen_element.h"
#include "game/core/layers.h"

namespace tessera {
namespace {

/// In front of every other screen element.
constexpr float kInFront = 1000;

}  // namespace

void PainFade::Describe(Type<PainFade>& type) {
    type.Field("painFadeObj", &PainFade::painFadeObj);
    type.Method("FadeIn", &PainFade::FadeIn);
}
TESSERA_CLASS(PainFade);

void PainFade::FadeIn(Color color, Shared<Texture> fadeTexture, float fadeLength) {
    if (!fadeTexture || !painFadeObj) return;
    fadeTexture->SetPixel(0, 0, color);
    painFadeObj->SetLayer(Layer::kOverlay);
    Ref<ScreenImage> element = painFadeObj->Get<ScreenImage>();
    if (!element) element = painFadeObj->Add<ScreenImage>();
    painFadeObj->transform().SetPosition({0.5f, 0.5f, kInFront});
    element->texture = fadeTexture;
    StartRoutine(Fade(fadeLength, Clamp01(color.a)));
}

Routine PainFade::Fade(float length, float alpha) {
    const Ref<ScreenImage> element = painFadeObj->Get<ScreenImage>();
    for (float t = 0; t < length; t += Time::Delta()) {
        // Falls in a straight line: with length 2 and alpha 0.8, t = 0.5 gives 0.8 * 1.5 / 2 =
        // 0.6. A length of 0 skips the loop, so nothing is divided by it.
        if (element) element->color.a = Clamp01(alpha * (length - t) / length);
        co_await NextFrame();
    }
    Destroy(object());
}

}  // namespace tessera
