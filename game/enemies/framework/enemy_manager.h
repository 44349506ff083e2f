#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class CubePickupManager;
class Enemy;
class FPSPlayer;
class killstreak;

/// The parent of a level's enemies: its children are those still alive. It gives each its manager and its target.
class EnemyManager : public Component {
public:
    Ref<killstreak> killstreakCounter;

    static void Describe(Type<EnemyManager>& type);

    /// How many enemies are left.
    int Children() const { return static_cast<int>(object().children().size()); }
    /// Nothing for an index out of range.
    Ref<Transform> Item(int i) const;
    /// Dead members stay in the list, and count as absent.
    const std::vector<Ref<Enemy>>& Enemies() const { return enemies; }
    void SetEnemies(std::vector<Ref<Enemy>> list) { enemies = std::move(list); }
    const Ref<CubePickupManager>& CubeManager() const { return cubeManager; }

    /// The enemies below it that are active, in the order of the tree.
    void FindEnemies();
    void FindCubeManager();
    /// Gives manager and target to each enemy that lacks them.
    void SetEnemies();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<FPSPlayer> player;
    std::vector<Ref<Enemy>> enemies;
    Ref<CubePickupManager> cubeManager;
};

/// Makes its enemy chase the player from its first frame.
class assignEnemy : public Component {
public:
    Ref<Enemy> enemy;
    Ref<Transform> player;
    Ref<Transform> EnemyGoal;
    /// The one assignment is done.
    bool targetspot = false;

    static void Describe(Type<assignEnemy>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace tessera
