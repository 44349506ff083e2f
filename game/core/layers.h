#pragma once

#include <string_view>

namespace tessera {

/// What the layers mean. A shot or a blast picks its receiver by the layer of the collider that it hits.
struct Layer {
    static constexpr int kWorld = 0;
    /// Casts pass through it unless they ask for it.
    static constexpr int kIgnoreCasts = 2;
    /// The hands and the weapon, which only the weapon camera draws.
    static constexpr int kViewModel = 8;
    /// Ragdolls and falling fruit.
    static constexpr int kLoose = 9;
    static constexpr int kScenery = 10;
    static constexpr int kPlayer = 11;
    static constexpr int kDebris = 12;
    static constexpr int kEnemy = 13;
    /// Stays where it is when the world is recentred.
    static constexpr int kOverlay = 14;
    static constexpr int kPlatform = 15;
    static constexpr int kWater = 18;
    /// What blasts and enemy guns can break.
    static constexpr int kBlastable = 19;
    static constexpr int kPlayerLean = 20;
    /// Heads and vehicle parts.
    static constexpr int kWeakSpot = 29;
    /// What the player's shots can break or set off.
    static constexpr int kShootable = 30;
    /// Pickups that a shot collects from afar.
    static constexpr int kShotPickup = 31;
};

struct Tag {
    static constexpr std::string_view kPlayer = "Player";
    static constexpr std::string_view kEnemy = "Enemy";
    static constexpr std::string_view kHelicopter = "Helicopter";
    static constexpr std::string_view kUsable = "Usable";
    static constexpr std::string_view kGround = "Ground";

    // Surfaces.
    static constexpr std::string_view kDirt = "Dirt";
    static constexpr std::string_view kWood = "Wood";
    static constexpr std::string_view kMetal = "Metal";
    static constexpr std::string_view kStone = "Stone";
    static constexpr std::string_view kWater = "Water";
    static constexpr std::string_view kGlass = "Glass";
};

}  // namespace tessera
