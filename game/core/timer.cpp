/*
 * Stores the end of a delay as a game time or frame number and compares it with the clock when
 * asked, so nothing has to tick.
 */
#include "game/core/timer.h"

#include "engine/scene/time.h"

namespace tessera {

void Timer::Describe(Type<Timer>& type) {
    type.Field("_time", &Timer::time_).Field("_frame", &Timer::frame_);
    type.Field("set", &Timer::set).Field("time", &Timer::time).Field("frame", &Timer::frame);
}

void Timer::Set() {
    time_ = Time::Now() + time;
    set = true;
}

void Timer::Set(float seconds) {
    time = seconds;
    Set();
}

bool Timer::Over() {
    const bool over = Time::Now() >= time_;
    if (over) set = false;
    return over;
}

void Timer::SetFrame() {
    frame_ = Time::Frame() + frame;
}

bool Timer::FrameOver() {
    // With frame = 3, started in frame 100, one frame is left in 102 and none in 103, when it is
    // over.
    const bool over = frames() <= 0;
    if (over) set = false;
    return over;
}

int Timer::frames() const {
    return frame_ - Time::Frame();
}

}  // namespace tessera
