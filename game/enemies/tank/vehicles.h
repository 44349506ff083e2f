#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Rigidbody;
class TankAIController;
class TankStateController;

/// Shows how fast the player goes, for a designer to watch.
class GetVelocity : public Component {
public:
    Ref<Rigidbody> player;
    Vec3 velocity;
    float linearVelocity = 0;

    static void Describe(Type<GetVelocity>& type);

private:
    void OnFrame() override;
};

/// Hands the player, the player's body and the cube pool to the tank that is its second child. A designer runs it on a
/// placed vehicle; the game never does.
class GetTankReferences : public Component {
public:
    Ref<GetVelocity> _gv;
    Ref<TankStateController> _tsc;
    Ref<TankAIController> _taic;

    static void Describe(Type<GetTankReferences>& type);

    void SetTankReferences();
};

/// Lists the scene's vehicles: its own children, but for their patrol points.
class FindAllVehicles : public Component {
public:
    static constexpr std::string_view kWayPoints = "WayPoints";

    std::vector<Ref<Object>> vehicles;

    static void Describe(Type<FindAllVehicles>& type);

    static Ref<FindAllVehicles>& instance();

private:
    void OnCreate() override;
};

}  // namespace tessera
