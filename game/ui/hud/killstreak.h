#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The banner that counts kills made in quick succession.
class killstreak : public Component {
public:
    int enemiesKilled = 0;
    /// Seconds left before the streak ends.
    float countdown = 0;
    /// What each kill gives the countdown.
    float killTimer = 3;

    static void Describe(Type<killstreak>& type);
};

}  // namespace tessera
