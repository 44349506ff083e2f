#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Texture;

/// A flash of colour over the whole screen that fades and then removes its object.
class PainFade : public Component {
public:
    Ref<Object> painFadeObj;

    static void Describe(Type<PainFade>& type);

    void FadeIn(Color color, Shared<Texture> fadeTexture, float fadeLength);

private:
    void OnCreate() override { painFadeObj = object(); }
    Routine Fade(float length, float alpha);
};

}  // namespace tessera
