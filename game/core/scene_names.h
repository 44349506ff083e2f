#pragma once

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

}  // namespace tessera
