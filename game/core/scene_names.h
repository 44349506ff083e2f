#pragma once

#include <string_view>

namespace tessera {

/// The scenes that the rules know by name.
struct SceneName {
    static constexpr const char* kMenu = "Menu";
    static constexpr const char* kLevelSelect = "LevelSelect";
    static constexpr const char* kTutorial = "Tutorial";
    static constexpr const char* kWeaponUpgrade = "WeaponUpgrade";
    static constexpr const char* kCredits = "Credits";
    static constexpr const char* kRange = "Range";
    /// Joins every level.
    static constexpr const char* kPointSystem = "UIPointSystem";
};

/// The objects of a level that its enemies and scripts find by name.
struct ObjectName {
    static constexpr std::string_view kPlayer = "FPS Player";
    static constexpr std::string_view kCubePickupManager = "CubePickupManager";
};

}  // namespace tessera
