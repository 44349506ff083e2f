#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tessera {

class MeshRenderer;
class ModelRenderer;

/// A drone's hull: it flashes red when hit, and tells the drone to destroy itself once it is gone.
class FlyingObjectDamaged : public Component {
public:
    float health = 0;
    /// Multiplies every hit.
    int damageValue = 0;
    /// The rigid parts and the moving ones, which flash.
    std::vector<Ref<MeshRenderer>> vehicleRenderers;
    std::vector<Ref<ModelRenderer>> vehicleSkinRenderers;

    static void Describe(Type<FlyingObjectDamaged>& type);

    void ApplyDamage(int damage);
    /// What its cubes are coloured from.
    Shared<Material> GetVehicleMaterial() const;

private:
    void OnFirstFrame() override;

    Routine Flash();
    void PaintRigidParts(Color colour);
    void PaintMovingParts(Color colour);

    Color originalColour;
    RoutineHandle flashCorountine;
};

}  // namespace tessera
