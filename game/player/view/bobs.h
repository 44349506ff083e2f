#pragma once

#include "engine/scene/component.h"

namespace tessera {

class CameraKick;
class Footsteps;
class FPSRigidBodyWalker;
class Ironsights;

/// A sine wave that runs while the player walks, and moves the camera along one axis.
class CameraBob : public Component {
public:
    /// The sights hand their amounts over multiplied by the frame's length in these ticks.
    static constexpr float kTicksPerSecond = 100;

    /// Its own object when empty.
    Ref<Object> playerObj;

    // Written by the sights in every frame.
    float bobbingSpeed = 0;
    float bobbingAmount = 0;

    /// The wave's height, which is 0 when the player is not walking.
    float waveslice = 0;
    /// The camera's offset, smoothed.
    float dampOrg = 0;

    static void Describe(Type<CameraBob>& type);

    /// The offset that the wave asks for, in units.
    float Swing() const { return swing_; }

protected:
    void FindPeers();
    bool CanBob() const;
    bool IsWalking() const;
    /// Moves the wave on by one frame, and tells whether that ended a cycle.
    bool Advance();

    Ref<FPSRigidBodyWalker> walker_;
    Ref<CameraKick> kick_;

    /// In radians.
    float timer = 0;
    float horizontal = 0;
    float vertical = 0;
    float inputSpeed = 0;
    /// How far the stick is pushed, up to 1.
    float totalAxes = 0;
    float translateChange = 0;
    float dampTo = 0;
    float dampVelocity = 0;

private:
    float swing_ = 0;
};

/// Sways the camera from side to side with the steps.
class HorizontalBob : public CameraBob {
public:
    static void Describe(Type<HorizontalBob>& type);

private:
    void OnFirstFrame() override { FindPeers(); }
    void OnFrame() override;
};

/// Keeps the camera at eye height, nods it with the steps and sounds each of them; at rest it breathes.
class VerticalBob : public CameraBob {
public:
    // Written by the sights in every frame.
    float rollingAmount = 0;
    float yawingAmount = 0;
    float pitchingAmount = 0;

    static void Describe(Type<VerticalBob>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Nod();
    void Breathe();

    Ref<Ironsights> ironsights_;
    Ref<Footsteps> footsteps_;

    /// Runs at half the pace: one cycle for a left and a right step.
    float timerRoll = 0;
    float wavesliceRoll = 0;
    float translateChangePitch = 0;
    float translateChangeYaw = 0;
    float translateChangeRoll = 0;
    Vec3 tempLocalEulerAngles;
    Vec3 dampVelocity2;
    float midpoint = 0;
    float idleYBob = 0;
};

}  // namespace tessera
