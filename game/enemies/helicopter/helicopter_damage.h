#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tessera {

class CubePickupManager;
class Drawable;

/// The health of the patrolling helicopter. Each hit flashes it red for half a second; the hit that empties it bursts
/// it into cubes, ten for each material of its body, and it is gone.
class HelicopterDamage : public Component {
public:
    float health = 0;
    Ref<CubePickupManager> cubePickUpManager;
    /// The body and the turret; when left empty, those of "Helicopter_obj" and "Turret_gun" below it.
    Ref<Drawable> helicopterSkinnedRenderer;
    Ref<Drawable> turretSkinnedRenderer;
    /// The flash started last.
    RoutineHandle flashCorountine;
    /// The colours that a flash returns to, as the set-up recorded them.
    std::vector<Color> helicopterOriginalColors;
    Color turretOriginalColor;
    std::vector<Shared<Material>> helicopterMaterials;

    static void Describe(Type<HelicopterDamage>& type);

    void ApplyDamage(int damage);
    /// Finds the cube pickups, keeps the hull's and the turret's colours for the hit's flash, and sets full health
    /// and the radii to their defaults. `HelicopterStatesController::SetupHelicopter` calls it; nothing in play does.
    void SetUpHelicopterDamage();

private:
    void OnFirstFrame() override;

    Routine FlashDamage();
    void BlockyExplosion();
    void SetMaterialDamageColor(Color colour);
    void SetMaterialOriginalColor();
};

}  // namespace tessera
