#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tessera {

/// The objects by whose names the helicopter and its shots find one another in a level; the player and the cube pool
/// are found by `ObjectName`. (In the helicopter's components, a field that the scenes name for a transform, such as
/// `playerTransform`, holds the object.)
struct HelicopterNames {
    static constexpr std::string_view kHelicopter = "NPC-Helicopter";
    static constexpr std::string_view kAuxObjects = "HelicopterAuxObjects";
    static constexpr std::string_view kSearchingWaypoint = "SearchingWaypoint";
    static constexpr std::string_view kSearchingParent = "SearchingWaypointsParent";
    static constexpr std::string_view kAttackPoint = "EightAttackPoint";
    static constexpr std::string_view kAttackParent = "AuxiliarParentObject";
    static constexpr std::string_view kBombRelease = "BombInstantiator";
    static constexpr std::string_view kGhost = "GhostObject";
    static constexpr std::string_view kBody = "Helicopter_obj";
    static constexpr std::string_view kTurret = "Turret_gun";
    static constexpr std::string_view kTiltedBody = "Helicopter_anim";

    /// The level's holder of the helicopter's waypoints and attack points, active or not; empty without one.
    static Ref<Object> AuxObjects();
    /// Those below the holder whose names contain `part`; none without a holder.
    static std::vector<Ref<Object>> AuxObjectsNamedLike(std::string_view part);
};

}  // namespace tessera
