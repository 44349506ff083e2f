#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Image;

/// The blood at the rim of the screen after a hit. It fades, and hides its object once it is nearly clear.
class BloodController : public Component {
public:
    /// The share of what is left that fades in a second.
    float FadeRate = 0;

    static void Describe(Type<BloodController>& type);

    void ResetFade();
    void FadeOut() { targetAlpha = 0; }

private:
    void OnCreate() override;
    void OnEnable() override { FadeOut(); }
    void OnDisable() override { ResetFade(); }
    void OnFrame() override;

    Ref<Image> image;
    float targetAlpha = 0;
};

}  // namespace tessera
