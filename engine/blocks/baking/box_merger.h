#pragma once

#include "engine/blocks/block_grid.h"
#include "engine/blocks/surface_boxes.h"

namespace tessera::detail {

/// Few large boxes that fill exactly the solid blocks. Buried cubes join whichever surface is next to them.
std::vector<SurfaceBoxes> MergeSolids(const BlockGrid& grid);
std::vector<SurfaceBoxes> MergeLiquids(const BlockGrid& grid);

}  // namespace tessera::detail
