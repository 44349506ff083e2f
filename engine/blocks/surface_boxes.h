#pragma once

#include <string>
#include <vector>

#include "engine/math/shapes.h"

namespace tessera {

/// The boxes of a world that share a surface tag, in the world's own space. No two boxes of a world overlap.
struct SurfaceBoxes {
    std::string surface;  ///< "Dirt", "Wood", "Metal", "Stone", "Glass", "Water"...
    std::vector<Bounds> boxes;
};

}  // namespace tessera
