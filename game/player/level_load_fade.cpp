/*
 * Lays a one-pixel texture of the chosen colour over the view and changes its alpha frame by
 * frame. FadeAndLoadLevel builds the overlay on the carrier object and starts one of two routines.
 * Both wait for Blend to finish and then destroy the carrier; the one that fades out also loads
 * the scene in between.
 */
#include "game/player/level_load_fade.h"

#include "engine/widgets/immediate/screen_element.h"
#include "game/core/layers.h"
#include "game/core/scene_management.h"

namespace tessera {
namespace {

/// In front of every other screen element.
constexpr Vec3 kOverlayPlace{0.5f, 0.5f, 1000};
constexpr float kLingerSeconds = 1;

Routine Blend(Ref<ScreenImage> overlay, float from, float to, float seconds) {
    // The overlay is tested again after each wait, as it may be destroyed meanwhile. A length of
    // zero sets the end value at once, without a division.
    for (float elapsed = Time::Delta(); overlay; elapsed += Time::Delta()) {
        overlay->color.a = elapsed < seconds ? Lerp(from, to, elapsed / seconds) : to;
        if (elapsed >= seconds) break;
        co_await NextFrame();
    }
}

}  // namespace

void LevelLoadFade::Describe(Type<LevelLoadFade>& type) {
    type.Field("LevelLoadFadeobj", &LevelLoadFade::LevelLoadFadeobj);
    type.Method("FadeAndLoadLevel", &LevelLoadFade::FadeAndLoadLevel);
}
TESSERA_CLASS(LevelLoadFade);

void LevelLoadFade::FadeAndLoadLevel(Color color, float fadeLength, bool fadeIn) {
    if (!LevelLoadFadeobj) return;
    LevelLoadFadeobj->SetLayer(Layer::kOverlay);
    LevelLoadFadeobj->transform().SetPosition(kOverlayPlace);
    const Ref<ScreenImage> overlay = LevelLoadFadeobj->Add<ScreenImage>();
    overlay->texture = Texture::Create(1, 1, color);
    StartRoutine(fadeIn ? FadeIn(overlay, fadeLength) : FadeOutAndReload(overlay, fadeLength));
}

Routine LevelLoadFade::FadeIn(Ref<ScreenImage> overlay, float seconds) {
    co_await Blend(overlay, 1, 0, seconds);
    Destroy(LevelLoadFadeobj);
}

Routine LevelLoadFade::FadeOutAndReload(Ref<ScreenImage> overlay, float seconds) {
    Log::Info("CORRECTFADE");
    co_await Blend(overlay, 0, 1, seconds);
    // By name, as a development scene has no place among the shipped ones.
    SceneManagement::Load(SceneManagement::Name());
    // The delay leaves the carrier in place for another second after the load is asked for.
    Destroy(LevelLoadFadeobj, kLingerSeconds);
}

}  // namespace tessera
