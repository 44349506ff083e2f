#pragma once

#include "engine/blocks/baking/block_sight.h"
#include "engine/blocks/baking/face_light.h"
#include "engine/blocks/chunk_mesh.h"

namespace tessera::detail {

/// Meshes every chunk, on several threads. The result does not depend on their number.
WorldMesh MeshWorld(const BlockGrid& grid, const LightField& light, const BlockSight& sight);

}  // namespace tessera::detail
