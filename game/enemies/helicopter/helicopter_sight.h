#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace tessera {

/// What a helicopter's look from its turret toward the player met.
enum class Sighting { Nothing, Player, Blocked };

/// The helicopter's look for the player, shared by the chase, the search and the turret. The look swings round from
/// where the turret point faced toward the player, the point then turns to face the player, and a ray goes along the
/// look at most `reach` far. `hit` keeps what it struck.
Sighting LookForPlayer(Transform& turretPoint, Vec3 player, float reach, LayerMask layers, std::optional<CastHit>& hit);

}  // namespace tessera
