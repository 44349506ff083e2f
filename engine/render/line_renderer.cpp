/*
 * Describes a line's fields, keeps it in the running list between enabling and disabling, and
 * works out where it lies in the world. The box is built from the placed points, so both follow
 * the object's transform alike.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/running_list.h"

namespace tessera {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("points", &LineRenderer::points).Field("worldSpace", &LineRenderer::worldSpace);
    type.Field("startWidth", &LineRenderer::startWidth).Field("endWidth", &LineRenderer::endWidth);
    type.Field("startColor", &LineRenderer::startColor).Field("endColor", &LineRenderer::endColor);
}
TESSERA_CLASS(LineRenderer);

void LineRenderer::OnEnable() {
    RunningList<LineRenderer>::Add(*this);
}

void LineRenderer::OnDisable() {
    RunningList<LineRenderer>::Remove(*this);
}

Material LineRenderer::PlainMaterial() const {
    Material plain;
    plain.blend = Blend::Transparent;
    plain.unlit = true;
    return plain;
}

std::vector<Vec3> LineRenderer::WorldPoints() const {
    // The points are placed in a copy, so the local ones stay unchanged for the next call.
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) point = transform().PointToWorld(point);
    }
    return placed;
}

Bounds LineRenderer::bounds() const {
    Bounds box;
    // The wider end sets the margin at each point: widths 1 and 3 give 3. Without points the box
    // stays as constructed.
    for (const Vec3& point : WorldPoints()) box.Include(Bounds::Around(point, Vec3(std::max(startWidth, endWidth))));
    return box;
}

}  // namespace tessera
