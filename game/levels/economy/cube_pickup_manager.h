#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tessera {

/// The pool of cubes that burst from the dead.
class CubePickupManager : public Component {
public:
    static void Describe(Type<CubePickupManager>& type);

    /// One burst of cubes at that point, in the colours of the dead one's material.
    void SpawnBlocks(Vec3 /*position*/, const Shared<Material>& /*material*/) {}

private:
    void OnCreate() override;
};

}  // namespace tessera
