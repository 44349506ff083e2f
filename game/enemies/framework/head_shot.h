#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Stats;

/// On an enemy's head: links that collider to the enemy's health, and tells the HUD of a head shot.
class HeadShot : public Component {
public:
    Ref<Stats> curEnemyDmg;
    /// Set by the first head shot, for good.
    bool isHeadShot = false;
    Ref<Object> headShotCanvas;

    static void Describe(Type<HeadShot>& type);

    /// Comes before the hit itself, so that the hit counts as a head shot.
    void Hit();

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
