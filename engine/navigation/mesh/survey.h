#pragma once

#include "engine/navigation/mesh/geometry.h"
#include "engine/navigation/navigation_mesh.h"

namespace tessera::detail {

/// The blocks and colliders of the open scenes that stay where they are. It leaves the barriers to the caller.
NavGeometry SurveyScene(const NavigationMesh& settings);

}  // namespace tessera::detail
