#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

enum class LightKind { Directional, Point, Spot };

/// Light that is added to what is baked into the world, and casts no shadow. It shines along its object's forward
/// direction. A thing is lit by at most two directional lights and the four nearest others.
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color;
    /// 1 is as bright as daylight.
    float intensity = 1;
    float range = 8;
    /// The whole width of a spot's cone, in degrees.
    float spotAngle = 45;
    /// The layers that it lights.
    LayerMask cullingMask = LayerMask::All();

    static void Describe(Type<Light>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
