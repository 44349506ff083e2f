#pragma once

#include "engine/scene/component.h"
#include "game/core/locator.h"

namespace tessera {

/// Scores the level. So far it counts the cubes that the player collects.
class PointSystemManager : public Component {
public:
    int EnemyBlocksCollected = 0;

    static void Describe(Type<PointSystemManager>& type) {
        type.State("EnemyBlocksCollected", &PointSystemManager::EnemyBlocksCollected);
        type.Method("SetEnemyBlockPoints", &PointSystemManager::SetEnemyBlockPoints);
    }

    /// One collected cube.
    void SetEnemyBlockPoints() { ++EnemyBlocksCollected; }

private:
    void OnCreate() override { Locator::Add(this); }
};

}  // namespace tessera
