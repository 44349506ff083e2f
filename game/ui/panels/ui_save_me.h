#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The pop-up that offers to go on after a death. A killing hit shows its object.
class UISaveMe : public Component {
public:
    /// Holds its countdown.
    bool isPaused = false;

    static void Describe(Type<UISaveMe>& type);

    void PauseCounter(bool paused) { isPaused = paused; }
};

}  // namespace tessera
