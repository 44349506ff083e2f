#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tessera {

/// The objects by whose names the helicopter and its shots find one another in a level.
struct HelicopterNames {
    static constexpr std::string_view kHelicopter = "NPC-Helicopter";
    static constexpr std::string_view kPlayer = "FPS Player";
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
    static constexpr std::string_view kCubeManager = "CubePickupManager";
};

/// For the set-up operations: `top` and every object below it, inactive ones too, depth first, whose name contains
/// `part`. Nothing when `top` is absent.
std::vector<Ref<Object>> ObjectsNamedLike(const Ref<Object>& top, std::string_view part);

}  // namespace tessera
