#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessera {

class MeshRenderer;

/// The health of a tank's hull. A hit flashes the hull, the cannon and the barrel red; at the end they turn black, and
/// the tank is gone a moment later.
class TankDamaged : public Component {
public:
    /// Game seconds from blackening to removal.
    static constexpr float kWreckSeconds = 0.3f;

    /// The tank starts dead without any.
    float health = 0;
    /// Despite its name, the damage that the tank takes, not deals: every hit is multiplied by it. With 0 the tank only
    /// flashes.
    int damageDealt = 0;
    RoutineHandle flashCorountine;
    Ref<MeshRenderer> tankRenderer;
    Ref<MeshRenderer> cannonRenderer;
    Ref<MeshRenderer> barrelRenderer;
    /// The hull's colour at the start, to which every flash returns.
    Color OriginalColour;

    static void Describe(Type<TankDamaged>& type);

    void ApplyDamage(int damage);
    void TankDisabled();
    float GetHealth() const { return health; }

private:
    void OnFirstFrame() override;

    void Paint(Color colour);
    Routine FlashDamage();
};

}  // namespace tessera
