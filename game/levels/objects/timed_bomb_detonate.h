#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class ExplosiveObjectNew;

/// Sets its charge off a fixed time after the level begins.
class timedBombDetonate : public Component {
public:
    Ref<ExplosiveObjectNew> bombToGo;
    /// Seconds of game time.
    float countDownTimer = 0;

    static void Describe(Type<timedBombDetonate>& type);

private:
    void OnFirstFrame() override { StartRoutine(CountDown()); }

    Routine CountDown();
};

/// A gift that opens when it is tapped.
class BoxOpen : public Component {
public:
    static void Describe(Type<BoxOpen>& type);

    /// Sets the box's "GiftOpen", which its clips play out.
    void OpenBox(const Ref<Animator>& box);
};

}  // namespace tessera
