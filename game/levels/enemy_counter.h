#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Ends the level once no enemy is left.
class EnemyCounter : public Component {
public:
    /// Holds the result screen, hidden until the level's end.
    Ref<Object> parentCanvas;

    static void Describe(Type<EnemyCounter>& type);

    void StartResultScreen();
};

}  // namespace tessera
