#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// Frames as long as the flight's tick (`updateTime`), so that every frame is one tick of it.
constexpr double kTickFrame = 0.02;

/// A helicopter in a box that is lopsided on every axis, so that no two bounds can be mistaken for each other, with no
/// player to turn toward: it keeps its axes, and a drift can be measured along them.
class HordeHelicopterFlightTest : public SceneTest {
protected:
    HordeHelicopterFlightTest() {
        Build(R"([{"name": "ClampHelicpoterFrontPivot", "position": [-10, 3, 0]},
                  {"name": "ClampHelicpoterBackPivot", "position": [40, 9, 0]},
                  {"name": "ClampHelicpoterLeftPivot", "position": [0, 0, 25]},
                  {"name": "ClampHelicpoterRightPivot", "position": [0, 0, -5]}])");
        helicopter = Build(R"({"name": "Horde Helicopter", "position": [0, 6, 0],
            "components": {"HelicopterMovementController": {"bulletTime": 1000}}})")
                         ->Get<HelicopterMovementController>();
        Step(1, kTickFrame);
    }

    /// Sets the drift, and keeps it from changing for a while.
    void Drift(Vec3 velocity) {
        helicopter->target = velocity;
        helicopter->timer = 0;
        helicopter->sec = 100;
    }
    Vec3 At() { return helicopter->transform().position(); }

    Ref<HelicopterMovementController> helicopter;
};

TEST_F(HordeHelicopterFlightTest, ADriftMovesItTenfoldAlongItsOwnAxes) {
    helicopter->HelicopterYOffset = 30;
    const Vec3 start = At();
    Drift({2, -0.2f, 1});
    Step(50, kTickFrame);
    EXPECT_THAT(At() - start, IsNear(Vec3(20, -2, 10), 0.01f));
}

TEST_F(HordeHelicopterFlightTest, ItsBoxRunsFrontToBackRightToLeftAndUpFromTheFront) {
    struct Corner {
        Vec3 drift, expected;
    };
    for (const auto& [drift, expected] : {Corner{{-2, -2, -2}, {-10, 3, -5}}, Corner{{2, 2, 2}, {40, 18, 25}}}) {
        Drift(drift);
        Step(200, kTickFrame);
        EXPECT_THAT(At(), IsNear(expected, 0.001f));
    }
}

TEST_F(HordeHelicopterFlightTest, WithoutItsWholeBoxItHoldsItsPlace) {
    DestroyNow(Find::ByName("ClampHelicpoterLeftPivot"));
    const Vec3 start = At();
    Drift({2, 2, 2});
    Step(50, kTickFrame);
    EXPECT_EQ(At(), start);
}

}  // namespace
}  // namespace tessera
