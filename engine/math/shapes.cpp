/*
 * Bounds a moved box by summing absolute matrix columns scaled by its size, which assumes an
 * affine matrix.
 */
#include "engine/math/shapes.h"

namespace tessera {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (empty()) return {};
    Vec3 span;
    for (int axis = 0; axis < 3; ++axis) span += glm::abs(Vec3(matrix[axis])) * size()[axis];
    return Around(matrix * Vec4(center(), 1), span);
}

}  // namespace tessera
