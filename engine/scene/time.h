#pragma once

namespace tessera {

/// The clocks, in seconds. They stand still within a frame. Game time follows the time scale; real time does not.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A frame that took longer counts as this long in game time.
    static constexpr double kLongestFrame = 0.1;

    /// Game time that this frame covers; inside a physics step, that step.
    static float Delta();
    /// `Delta` with the jitter of the last few frames evened out.
    static float EvenDelta();
    static float RealDelta();
    static float Now() { return static_cast<float>(Exact()); }
    static float Real() { return static_cast<float>(ExactReal()); }
    static float SinceSceneLoad();
    /// The clocks as they are kept, for what must work at any time scale and after hours of play.
    static double Exact();
    static double ExactReal();
    /// Counts from 1.
    static int Frame();

    static float Scale();
    /// Takes effect with the next frame. Below zero counts as zero.
    static void SetScale(float scale);

    static int FrameRateCap();
    static void SetFrameRateCap(int framesPerSecond);

    static bool InPhysicsStep();
    /// How far game time has run past the last physics step, from 0 to 1 of a step.
    static float StepFraction();
};

}  // namespace tessera
