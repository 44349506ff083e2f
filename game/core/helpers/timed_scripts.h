#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Hides its object so many game seconds after each time it is enabled.
class timedDeactivate : public Component {
public:
    int time = 0;

    static void Describe(Type<timedDeactivate>& type);

private:
    void OnEnable() override;
    Routine CountDown();
};

/// Destroys its object so many game seconds after it is enabled. Hiding the object calls that off; disabling the
/// component does not.
class timedDestroy : public Component {
public:
    float time = 0;

    static void Describe(Type<timedDestroy>& type);

private:
    void OnEnable() override;
    Routine CountDown();
};

/// Starts its object's audio source so many seconds after its first frame.
class playAudioDelayed : public Component {
public:
    float timer = 0;

    static void Describe(Type<playAudioDelayed>& type);

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
