#pragma once

#include "engine/blocks/baking/light_field.h"

namespace tessera::detail {

/// Lights the faces of one chunk, and remembers the sun rays that it has cast for them.
class FaceLight {
public:
    FaceLight(const LightField& field, const BlockGrid& grid, const CellBox& chunk);

    /// The light at the four corners, in the order of `BlockFace::colors`, of the face that looks into the cell
    /// `front`. It blends with the neighbouring faces and darkens in corners.
    std::array<Vec3, 4> Smooth(Coord front, Side side);
    /// One light for the whole face, for far scenery.
    Vec3 Flat(Coord front, Side side);

private:
    LightSample Sample(Coord front, Side side);
    Vec3 Corner(Coord front, Side side, Coord alongU, Coord alongV);

    struct SunRays {
        uint8_t cast = 0;  ///< One bit for each side.
        uint8_t lit = 0;
    };

    const LightField& field_;
    const BlockGrid& grid_;
    CellArray<SunRays> rays_;
};

}  // namespace tessera::detail
