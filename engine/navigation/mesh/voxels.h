#pragma once

#include "engine/navigation/mesh/geometry.h"

class rcContext;
struct rcHeightfield;

namespace tessera::detail {

/// Fills `field` with the part of the geometry that lies within it.
void AddNavVoxels(rcContext& context, const NavGeometry& geometry, const NavBuild& build, rcHeightfield& field);

}  // namespace tessera::detail
