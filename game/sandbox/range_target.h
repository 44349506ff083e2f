#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

/// A practice target, hinged at its origin. It tips over when its `Stats` run out, and stands up again.
class RangeTarget : public Component {
public:
    float secondsDown = 2;
    Shared<Sound> hitSound;
    Shared<Sound> fallSound;

    static void Describe(Type<RangeTarget>& type);

private:
    void OnFirstFrame() override;
    void OnHit();
    Routine Rock();
    Routine TipOver();
    Routine Swing(float from, float to, float seconds);

    int hits_ = 0;
    bool down_ = false;
};

}  // namespace tessera
