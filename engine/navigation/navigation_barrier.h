#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace tessera {

/// For a door, a gate or anything breakable: keeps agents out of the box where it stood at load, for as long as it is
/// running and has not moved away. The colliders on and below its object are left out of the mesh.
class NavigationBarrier : public Component {
public:
    /// The box, in the object's own space.
    Vec3 center;
    Vec3 size{1};

    static void Describe(Type<NavigationBarrier>& type);

    Bounds bounds() const { return Bounds::Around(center, size).Transformed(transform().matrix()); }
};

}  // namespace tessera
