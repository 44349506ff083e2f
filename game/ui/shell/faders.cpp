/*
 * Fades interface elements by moving their colours a little each frame in routines.
 * TextOrImageFader lowers one alpha for its whole group and then hides its object. UIFader keeps a
 * single instance across scenes: Cover blends its image in, Uncover blends it out, and each then
 * runs the action stored for it. Fade joins the two halves by starting the second from the first
 * one's action.
 */
#include "game/ui/shell/faders.h"

#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/canvas.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"

namespace tessera {
namespace {

// Each channel moves on its own by at most `step`. The loop in Blend ends only if the result lands
// exactly on `to`.
Color MoveChannels(Color from, Color to, float step) {
    return {MoveTowards(from.r, to.r, step), MoveTowards(from.g, to.g, step), MoveTowards(from.b, to.b, step),
            MoveTowards(from.a, to.a, step)};
}

}  // namespace

void TextOrImageFader::Describe(Type<TextOrImageFader>& type) {
    type.Field("FadeSpeed", &TextOrImageFader::FadeSpeed)
        .Field("m_Texts", &TextOrImageFader::m_Texts)
        .Field("m_Images", &TextOrImageFader::m_Images);
    type.State("bFadingOut", &TextOrImageFader::bFadingOut).Method("FadeOut", &TextOrImageFader::FadeOut);
}
TESSERA_CLASS(TextOrImageFader);

void TextOrImageFader::FadeOut() {
    bFadingOut = true;
    StartRoutine(Fade());
}

Routine TextOrImageFader::Fade() {
    for (float alpha = 1;;) {
        // The clamp makes the test for 0 exact: at a FadeSpeed of 2 and frames of 0.2 s, alpha
        // goes 0.6, 0.2, 0. FadeSpeed must be above 0, or the loop never ends.
        alpha = std::max(0.0f, alpha - Time::Delta() * FadeSpeed);
        SetAlpha(alpha);
        if (alpha == 0) break;
        co_await EndOfFrame();
    }
    object().SetActive(false);
}

void TextOrImageFader::SetAlpha(float alpha) const {
    for (const Ref<Image>& image : m_Images) {
        if (image) image->color.a = alpha;
    }
    for (const Ref<Text>& text : m_Texts) {
        if (text) text->color.a = alpha;
    }
}

void UIFader::Describe(Type<UIFader>& type) {
    type.Field("speed", &UIFader::speed)
        .Field("fadeInColor", &UIFader::fadeInColor)
        .Field("fadeOutColor", &UIFader::fadeOutColor)
        .Field("image", &UIFader::image);
    type.Method("FadeIn", [](UIFader& self) { self.FadeIn({}); })
        .Method("FadeOut", [](UIFader& self) { self.FadeOut({}); })
        .Method("Fade", [](UIFader& self) { self.Fade({}); });
}
TESSERA_CLASS(UIFader);

void UIFader::OnCreate() {
    // A later copy removes itself before it can register, so the first one stays the instance.
    if (instance) return Destroy(object());
    instance = this;
    graphicRaycaster = Get<Canvas>();
    object().KeepAcrossScenes();
    LetPointersThrough();
    Locator::Add(this);
}

void UIFader::FadeIn(Action action) {
    // The first call sets the flag; a later one returns here, and its action is dropped without
    // running.
    if (std::exchange(fadedIn_, true)) return;
    LetPointersThrough();
    fadeInAction = std::move(action);
    StartRoutine(Cover());
}

void UIFader::FadeOut(Action action) {
    if (std::exchange(fadedOut_, true)) return;
    fadeOutAction = std::move(action);
    StartRoutine(Uncover());
}

void UIFader::Fade(Action whenCovered, Action whenClear) {
    // The callbacks are captured by value because they run after this method has returned.
    FadeIn([this, whenCovered, whenClear] {
        if (whenCovered) whenCovered();
        FadeOut(whenClear);
    });
}

Routine UIFader::Cover() {
    co_await Blend(kTransparent, fadeInColor);
    if (fadeInAction) fadeInAction();
}

Routine UIFader::Uncover() {
    co_await Blend(fadeOutColor, kTransparent);
    LetPointersThrough();
    if (fadeOutAction) fadeOutAction();
}

Routine UIFader::Blend(Color from, Color to) {
    if (image) image->color = from;
    // The image is tested again after each wait, as it may be gone by then. Without one the blend
    // ends at once and the caller's action still runs.
    while (image && image->color != to) {
        image->color = MoveChannels(image->color, to, Time::Delta() * speed);
        co_await NextFrame();
    }
}

void UIFader::LetPointersThrough() const {
    if (graphicRaycaster) graphicRaycaster->catchesPointers = false;
}

}  // namespace tessera
