#include "game/enemies/body_tilt.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using BodyTiltTest = SceneTest;

TEST_F(BodyTiltTest, OnTheWayBackOnlyTheGunshipCountsAnAxisLevelOnceItWasLevel) {
    // The pitch levels at once and is leant again at once, as a tilt still under way would; the roll takes three
    // frames.
    for (const bool levelStaysLevel : {true, false}) {
        SCOPED_TRACE(levelStaysLevel ? "gunship" : "drone");
        const Ref<Object> body = Build(R"({"name": "Body", "euler": [1, 0, 3]})");
        bool front = true, back = false, left = true, right = false;
        const BodyTilt tilt{.body = [body] { return body ? Ref<Transform>(body->transform()) : Ref<Transform>(); },
                            .levelStaysLevel = levelStaysLevel};
        body->transform().StartRoutine(LevelBody(tilt, front, back, left, right));
        Step();
        body->transform().SetEuler({4, 0, body->transform().euler().z});
        for (int frame = 0; frame < 10 && front; ++frame) Step();

        EXPECT_FALSE(front || left) << "the four are cleared once it is level";
        const float pitch = body->transform().euler().x;
        // The gunship stops with the roll, and leaves the pitch where it was; the drone goes on until both are level.
        if (levelStaysLevel) {
            EXPECT_NEAR(pitch, 2, 0.5f);
        } else {
            EXPECT_EQ(pitch, 0);
        }
    }
}

}  // namespace
}  // namespace tessera
