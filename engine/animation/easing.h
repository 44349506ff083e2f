#pragma once

namespace tessera {

/// How a value travels from one key to the next.
enum class Easing {
    Linear,
    /// Starts and ends at rest.
    Smooth,
    /// Starts at rest.
    In,
    /// Ends at rest.
    Out,
    /// Overshoots a little and settles.
    Back,
    /// Falls onto its goal and bounces.
    Bounce,
    /// Stays, and jumps at the end.
    Step,
    /// Flows through a track's keys without halting; between two values alone it is `Smooth`.
    Spline,
};

/// The share of the way that is covered at `t`, which is clamped to 0..1.
float Ease(Easing easing, float t);

}  // namespace tessera
