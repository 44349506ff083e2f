#pragma once

#include "engine/reflect/type.h"

namespace tessera {

/// A delay in game time, or in frames, whose owner keeps asking whether it is over. One that was never set is over.
class Timer {
public:
    /// It has been started, and has not yet been found to be over.
    bool set = false;
    /// The delay, in seconds.
    float time = 0;
    /// The delay, in frames.
    int frame = 0;

    static void Describe(Type<Timer>& type);

    Timer() = default;
    Timer(float timeDelayed, int frameDelayed) : time(timeDelayed), frame(frameDelayed) {}

    /// Starts the delay again from now.
    void Set();
    void Set(float seconds);
    /// Finding it over clears `set`. It stays over until it is set again.
    bool Over();

    /// Starts the delay in frames, and leaves `set` as it is.
    void SetFrame();
    bool FrameOver();
    /// How many frames are left; negative once it is overdue.
    int frames() const;

private:
    // The game time and the frame at which it ends.
    float time_ = 0;
    int frame_ = 0;
};

}  // namespace tessera
