#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class ParticleEmitter;

/// Rolls a vehicle's wheels with the ground that it covers, the two sides against each other as it turns on the spot,
/// and raises dust behind it while it moves.
class TrackWheels : public Component {
public:
    std::vector<Ref<Transform>> leftWheels;
    std::vector<Ref<Transform>> rightWheels;
    /// Of the wheels, and from the middle to each track, in units.
    float wheelRadius = 0.3f;
    float trackGauge = 1.2f;
    Ref<ParticleEmitter> dust;
    /// Units a second above which the dust rises.
    float dustSpeed = 1;

    static void Describe(Type<TrackWheels>& type);

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    static void Roll(const std::vector<Ref<Transform>>& wheels, float distance, float radius);

    Vec3 lastPosition;
    float lastYaw = 0;
    bool dusting = false;
};

}  // namespace tessera
