#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Leads the player through the tutorial.
class TutorialManager : public Component {
public:
    /// Ends the tutorial at once.
    void Skip() {}
    /// The player leaves by the back key.
    void SkipWithBackButton() {}
};

}  // namespace tessera
