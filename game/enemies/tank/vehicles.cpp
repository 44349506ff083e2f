/*
 * Holds three helpers for vehicles placed in a scene. One copies a body's velocity each frame, one
 * wires a vehicle's tank to the player and the cube pool when it is called, and one lists the
 * vehicles as it is created. The wiring also gives the velocity helper its body, and until then
 * that helper does nothing.
 */
#include "game/enemies/tank/vehicles.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/enemies/tank/tank_ai_controller.h"
#include "game/enemies/tank/tank_state_controller.h"
#include "game/levels/economy/cube_pickup_manager.h"

namespace tessera {
namespace {

/// The tank below a vehicle's root, and the one of the objects tagged as the player that is its body.
constexpr int kTankChild = 1;
// Counted from 0, so this picks the second object and relies on the order in which the tag search
// returns them. The names and indices logged by SetTankReferences show which one that is.
constexpr int kPlayerFound = 1;

}  // namespace

void GetVelocity::Describe(Type<GetVelocity>& type) {
    type.Field("player", &GetVelocity::player).State("velocity", &GetVelocity::velocity);
    type.State("linearVelocity", &GetVelocity::linearVelocity);
}
TESSERA_CLASS(GetVelocity);

void GetVelocity::OnFrame() {
    if (!player) return;
    velocity = player->velocity();
    linearVelocity = Length(velocity);
}

void GetTankReferences::Describe(Type<GetTankReferences>& type) {
    type.State("_gv", &GetTankReferences::_gv).State("_tsc", &GetTankReferences::_tsc);
    type.State("_taic", &GetTankReferences::_taic);
    type.Method("SetTankReferences", &GetTankReferences::SetTankReferences);
}
TESSERA_CLASS(GetTankReferences);

// Looks up the three components first and then fills them in. Each may be missing: its part is
// skipped with a log line and the others are still set. With fewer than two tagged objects the
// lookups are kept, but nothing is handed over.
void GetTankReferences::SetTankReferences() {
    _gv = Get<GetVelocity>();
    const Ref<Object> tank = object().Child(kTankChild);
    _tsc = tank ? tank->Get<TankStateController>() : nullptr;
    _taic = tank ? tank->Get<TankAIController>() : nullptr;
    Log::Info("Setting Tank References");
    const std::vector<Ref<Object>> players = Find::AllByTag(Tag::kPlayer);
    for (int index = 0; index < Size(players); ++index)
        Log::Info("name: {0}, index: {1}", players[index]->name(), index);
    // The body is the second one found; a scene with fewer leaves the tank as it was.
    const Ref<Object> player = AtOrEmpty(players, kPlayerFound);
    if (!player) return;
    if (_gv) {
        _gv->player = player->Get<Rigidbody>();
    } else {
        Log::Info("GetVelocity component not found");
    }
    if (_tsc) {
        _tsc->player = player;
    } else {
        Log::Info("TankStateController component not found");
    }
    if (_taic) {
        const Ref<Object> pool = Find::ByName(ObjectName::kCubePickupManager);
        // A scene without the pool object clears any manager that was set before.
        _taic->CubeManager = pool ? pool->Get<CubePickupManager>() : nullptr;
    } else {
        Log::Info("Tank AI Controller component not found");
    }
}

void FindAllVehicles::Describe(Type<FindAllVehicles>& type) {
    type.State("vehicles", &FindAllVehicles::vehicles);
}
TESSERA_CLASS(FindAllVehicles);

Ref<FindAllVehicles>& FindAllVehicles::instance() {
    return PerRun<Ref<FindAllVehicles>>();
}

// The latest one created becomes the instance. The list is taken at this moment, so children added
// afterwards are not in it, and a child is left out only when its name matches kWayPoints exactly.
void FindAllVehicles::OnCreate() {
    instance() = *this;
    vehicles.clear();
    for (const Ref<Object>& child : object().children()) {
        if (child->name() != kWayPoints) vehicles.push_back(child);
    }
}

}  // namespace tessera
