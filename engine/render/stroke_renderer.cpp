/*
 * Holds a tapering line through a list of points, and gives those points and their box in world
 * space. It joins the running list only while enabled.
 */
#include "engine/render/stroke_renderer.h"

#include "engine/scene/running_list.h"

namespace tessera {

void StrokeRenderer::Describe(Type<StrokeRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("points", &StrokeRenderer::points).Field("worldSpace", &StrokeRenderer::worldSpace);
    type.Field("startWidth", &StrokeRenderer::startWidth).Field("endWidth", &StrokeRenderer::endWidth);
    type.Field("startColor", &StrokeRenderer::startColor).Field("endColor", &StrokeRenderer::endColor);
}
TESSERA_CLASS(StrokeRenderer);

void StrokeRenderer::OnEnable() {
    RunningList<StrokeRenderer>::Add(*this);
}

void StrokeRenderer::OnDisable() {
    RunningList<StrokeRenderer>::Remove(*this);
}

Material StrokeRenderer::PlainMaterial() const {
    Material plain;
    plain.blend = Blend::Transparent;
    plain.unlit = true;
    return plain;
}

std::vector<Vec3> StrokeRenderer::WorldPoints() const {
    // Works on a copy, so the object's own points stay in local space.
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) point = transform().PointToWorld(point);
    }
    return placed;
}

Bounds StrokeRenderer::bounds() const {
    Bounds box;
    // Each point gets a cube as wide as the stroke's wider end: widths 0.2 and 0.6 give 0.3 to
    // either side.
    for (const Vec3& point : WorldPoints()) box.Include(Bounds::Around(point, Vec3(std::max(startWidth, endWidth))));
    return box;
}

}  // namespace tessera
