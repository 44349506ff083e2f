#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Brings the player back to life behind the save-me pop-up, or lets the death stand.
class SaveLifeScript : public Component {
public:
    static void Describe(Type<SaveLifeScript>& type);

    /// The continue: plays on.
    void SaveLife();
    /// Lets the player die.
    void DontSave();
};

}  // namespace tessera
