#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Stats;

/// On an enemy's head: links that collider to the enemy's health.
class HeadShot : public Component {
public:
    Ref<Stats> curEnemyDmg;
    /// Set by the first head shot, for good.
    bool isHeadShot = false;

    static void Describe(Type<HeadShot>& type);

    void Hit() { isHeadShot = true; }

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
