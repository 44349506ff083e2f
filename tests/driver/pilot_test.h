#pragma once

#include "tests/driver/range_test.h"

namespace tessera {

class Stats;

/// A player who finds the way and fights, by keys and mouse alone. It reads the scene only to know where to go and what
/// to aim at, as a person reads the screen. It does not start a scene by itself.
class PilotTest : public RangeTest {
protected:
    void SetUp() override {}

    /// Walks there along the navigation mesh (or straight, where the scene has none), jumping where it is held up, and
    /// stops early once `until` comes true. Whether the feet came within `within` of the goal, over the ground, in that
    /// many seconds.
    bool WalkTo(Vec3 goal, float within = 1, float seconds = 60, const std::function<bool()>& until = {});
    /// Turns the view to that point, a little at a time, as one does while walking.
    void TurnToward(Vec3 point, float share = 0.5f);
    /// Aims at it and fires in bursts, reloading when the clip is empty, until it dies or the time runs out. It gives
    /// up on a target that it cannot see for that long.
    bool Defeat(const Ref<Stats>& target, float seconds = 20);
    /// Whether nothing solid stands between the eyes and that point.
    bool InSight(Vec3 point);

    Vec3 feet() { return position() - kUp * kCentreHeight; }

private:
    static constexpr float kCentreHeight = 1.1f;
    bool FollowLeg(Vec3 corner, float within, double deadline, const std::function<bool()>& until);
};

}  // namespace tessera
