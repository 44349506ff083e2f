#pragma once

#include "engine/render/drawable.h"

namespace tessera {

/// A ribbon through points that always turns its face to the camera: a tracer, a laser sight, a rope. Without a
/// material it is transparent and unlit. A texture runs along it from left to right.
class StrokeRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in its object's space.
    bool worldSpace = false;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor;
    Color endColor;

    static void Describe(Type<StrokeRenderer>& type);

    std::vector<Vec3> WorldPoints() const;
    Bounds bounds() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Material PlainMaterial() const override;
};

}  // namespace tessera
