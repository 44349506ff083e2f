/*
 * Keeps game time and real time, and deals game time out in fixed physics steps. `BeginFrame`
 * advances both clocks once and adds to the unstepped time; `TakePhysicsStep` is then called until
 * it returns false.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/detail/clock.h"

namespace tessera {
namespace {

constexpr double kStep = Time::kPhysicsStep;
constexpr float kFastestScale = 100;
constexpr double kNewestFrameWeight = 0.2;

}  // namespace

void Clock::BeginFrame(double realSeconds) {
    const double clamped = std::min(realSeconds, Time::kLongestFrame);
    const double gameSeconds = clamped * scale;
    // A moving average: from 0.016, a frame of 0.026 moves it to 0.018. The first frame is taken
    // whole, as there is nothing to average with.
    usualFrame += (clamped - usualFrame) * (frame == 0 ? 1 : kNewestFrameWeight);
    ++frame;
    // Real time takes the full length: 0.5 s at scale 2 adds 0.5 here, but 0.2 to game time.
    real += realSeconds;
    game += gameSeconds;
    unstepped += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    delta = static_cast<float>(gameSeconds);
    evenDelta = static_cast<float>(usualFrame * scale);
}

bool Clock::TakePhysicsStep() {
    // The last, failing call clears the flag, so `Delta` covers the whole frame again.
    inPhysicsStep = unstepped >= kStep;
    if (inPhysicsStep) unstepped -= kStep;
    return inPhysicsStep;
}

float Time::Delta() {
    return InPhysicsStep() ? kPhysicsStep : PerRun<Clock>().delta;
}

float Time::EvenDelta() {
    return PerRun<Clock>().evenDelta;
}

float Time::RealDelta() {
    return PerRun<Clock>().realDelta;
}

float Time::SinceSceneLoad() {
    // Subtracted as doubles, so a small difference stays exact after hours of play.
    return static_cast<float>(Exact() - PerRun<Clock>().sceneLoadedAt);
}

double Time::Exact() {
    return PerRun<Clock>().game;
}

double Time::ExactReal() {
    return PerRun<Clock>().real;
}

int Time::Frame() {
    return PerRun<Clock>().frame;
}

float Time::Scale() {
    return PerRun<Clock>().scale;
}

void Time::SetScale(float scale) {
    // A scale that is not a number fails the comparison and becomes 0 too.
    PerRun<Clock>().scale = scale > 0 ? std::min(scale, kFastestScale) : 0;
}

int Time::FrameRateCap() {
    return PerRun<Clock>().frameRateCap;
}

void Time::SetFrameRateCap(int framesPerSecond) {
    PerRun<Clock>().frameRateCap = std::max(framesPerSecond, 1);
}

bool Time::InPhysicsStep() {
    return PerRun<Clock>().inPhysicsStep;
}

float Time::StepFraction() {
    // Between steps of one frame more than a whole step can be left, hence the limit.
    return static_cast<float>(std::min(PerRun<Clock>().unstepped / kStep, 1.0));
}

}  // namespace tessera
