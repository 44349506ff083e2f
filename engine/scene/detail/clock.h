#pragma once

namespace tessera {

/// The state behind `Time`, which only the frame loop advances.
struct Clock {
    double game = 0;
    double real = 0;
    double sceneLoadedAt = 0;
    /// Game time that physics has not yet stepped through.
    double unstepped = 0;
    /// The running average of a frame, before the time scale.
    double usualFrame = 0;
    float delta = 0;
    float evenDelta = 0;
    float realDelta = 0;
    float scale = 1;
    int frame = 0;
    int frameRateCap = 60;
    bool inPhysicsStep = false;

    void BeginFrame(double realSeconds);
    /// Takes one physics step's worth of time, if that much is owed.
    bool TakePhysicsStep();
};

/// The reading of a clock, now at `now`, at which `seconds` have passed. It forgives the rounding of a float, so that
/// a tenth of a second is six frames and not seven.
inline double After(double now, float seconds) {
    return now + seconds * (1 - 1e-6);
}

}  // namespace tessera
