/*
 * Runs the engine's frames against a steady clock. Each turn of the loop plays a frame with the
 * time since the last start, delivers the outbox, and sleeps until the moment NextFrameDue gives.
 */
#include "engine/host/real_time.h"

#include <chrono>
#include <thread>

#include "engine/scene/time.h"

namespace tessera {
namespace {

using Seconds = std::chrono::duration<double>;

double WallClock() {
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double NextFrameDue(double lastDue, double now, int framesPerSecond) {
    const double period = 1.0 / std::max(framesPerSecond, 1);
    const double due = lastDue + period;
    // At 50 frames a second, up to 0.01 s late keeps the schedule; later than that restarts it
    // from now.
    return now - due > period / 2 ? now : due;
}

void PlayInRealTime(Engine& engine, Desktop& desktop) {
    double due = WallClock();
    double lastStart = due - 1.0 / Time::FrameRateCap();
    while (!desktop.closed() && !Application::Quitting()) {
        const double start = WallClock();
        engine.Frame(start - std::exchange(lastStart, start), true);
        desktop.Deliver(Application::TakeOutbox());

        due = NextFrameDue(due, WallClock(), Time::FrameRateCap());
        // A due time already past gives a negative sleep, which returns at once.
        std::this_thread::sleep_for(Seconds(due - WallClock()));
    }
}

}  // namespace tessera
