#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Graphic;
class Slider;

/// A stamina bar for a scene that has no HUD.
class FPSUI : public Component {
public:
    /// The newest.
    static inline Ref<FPSUI> instance;

    Ref<Slider> StaminaBar;

    static void Describe(Type<FPSUI>& type);

    void SetStamina(float Current, float Max);

private:
    void OnCreate() override { instance = this; }
};

/// Names the picture of such a bar. It has no behaviour.
class StaminaCanvasFix : public Component {
public:
    Ref<Graphic> m_CanvasRender;

    static void Describe(Type<StaminaCanvasFix>& type);
};

}  // namespace tessera
