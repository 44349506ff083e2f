#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Runs the waves of the horde and sniper scenes.
class ABTest_HordeModeManager : public Component {
public:
    /// One enemy is left, and the camera follows the bullet that hits it.
    bool isSpecialShot = false;

    static void Describe(Type<ABTest_HordeModeManager>& type);
};

}  // namespace tessera
