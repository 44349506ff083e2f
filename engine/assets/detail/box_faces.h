#pragma once

#include <array>

#include "engine/math/vector.h"

namespace tessera::detail {

/// A side of the unit box around the origin, with the directions of a picture on it as seen from outside.
struct BoxFace {
    const char* name;
    Vec3 normal, right, down;

    Vec3 PointAt(Vec2 uv) const { return normal * 0.5f + right * (uv.x - 0.5f) + down * (uv.y - 0.5f); }
    Vec2 UvOf(Vec3 point) const { return {Dot(point, right) + 0.5f, Dot(point, down) + 0.5f}; }
    bool upright() const { return normal.y == 0; }
};

inline constexpr std::array<BoxFace, 6> kBoxFaces{{{"front", kForward, kLeft, kDown},
                                                   {"back", kBack, kRight, kDown},
                                                   {"left", kLeft, kBack, kDown},
                                                   {"right", kRight, kForward, kDown},
                                                   {"top", kUp, kRight, kBack},
                                                   {"bottom", kDown, kLeft, kBack}}};

/// A picture's corners, clockwise.
inline constexpr std::array<Vec2, 4> kPictureCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace tessera::detail
