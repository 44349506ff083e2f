#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Canvas;
class Image;
class Text;

/// Fades a group of texts and images out, then hides its own object.
class TextOrImageFader : public Component {
public:
    /// Alpha per second.
    float FadeSpeed = 0;
    std::vector<Ref<Text>> m_Texts;
    std::vector<Ref<Image>> m_Images;
    /// True for good once a fade has begun.
    bool bFadingOut = false;

    static void Describe(Type<TextOrImageFader>& type);

    void FadeOut();

private:
    Routine Fade();
    void SetAlpha(float alpha) const;
};

/// Covers the screen with a colour and uncovers it again, across scene changes. Each half runs at most once in a run.
class UIFader : public Component {
public:
    using Action = std::function<void()>;

    static inline Ref<UIFader> instance;

    static void Describe(Type<UIFader>& type);

    void FadeIn(Action action);
    void FadeOut(Action action);
    /// In and out, then `action`.
    void Fade(Action action) { Fade({}, std::move(action)); }
    void Fade(Action whenCovered, Action whenClear);

private:
    void OnCreate() override;

    Routine Cover();
    Routine Uncover();
    Routine Blend(Color from, Color to);
    void LetPointersThrough() const;

    /// Per second, for each channel.
    float speed = 0;
    Color fadeInColor = kBlack;
    Color fadeOutColor = kBlack;
    Ref<Image> image;
    Ref<Canvas> graphicRaycaster;
    Action fadeInAction;
    Action fadeOutAction;
    bool fadedIn_ = false;
    bool fadedOut_ = false;
};

}  // namespace tessera
