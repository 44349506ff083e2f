/*
 * Checks that the sandbox scene keeps a quiet log, repeats its picture for one seed and has a
 * camera that obeys the mouse and the W key.
 */
#include <set>

#include "game/sandbox/fly_camera.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

using SandboxTest = GameTest;

TEST_F(SandboxTest, PlaysAMinuteWithoutAWarning) {
    Start("Sandbox");
    StepSeconds(60);
    for (const LogLine& line : driver().TakeLog()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST_F(SandboxTest, OneSeedGivesOnePictureWhetherOrNotEachFrameIsDrawn) {
    const auto picture = [&](bool draw) {
        // The options are set before Restart so that they hold for the new run; size, seed and
        // input stay the same and only draw varies.
        options.size = {320, 180};
        options.seed = 7;
        options.draw = draw;
        Restart();
        Start("Sandbox");
        Hold("W", 0.2f);
        StepSeconds(3);
        return driver().TakeScreenshot().pixels;
    };
    const std::vector<std::uint8_t> first = picture(false);
    EXPECT_TRUE(first == picture(false));
    EXPECT_TRUE(first == picture(true));
    // Blank pictures would also equal each other, so this asks for more than 100 of the 256
    // possible byte values.
    EXPECT_GT(std::set(first.begin(), first.end()).size(), 100u) << "the picture is blank";
}

TEST_F(SandboxTest, TheCameraTurnsOnlyInARightDragAndFliesWhereItLooks) {
    Start("Sandbox");
    Transform& camera = The<FlyCamera>()->transform();
    const Vec3 start = camera.position();
    const Vec3 ahead = camera.forward();
    driver().MoveMouseBy({300, 0});
    Step();
    EXPECT_EQ(camera.forward(), ahead);

    driver().SetMouseButton(MouseButton::Right, true);
    Step();
    EXPECT_TRUE(driver().mouseCaptured());
    driver().MoveMouseBy({300, -200});
    Hold("W", 1);
    EXPECT_GT(camera.forward().x, ahead.x + 0.3f);
    EXPECT_GT(camera.forward().y, ahead.y + 0.3f);
    // One second of W covers one times the speed along the turned view, to within 0.5.
    EXPECT_THAT(camera.position(), IsNear(start + camera.forward() * The<FlyCamera>()->speed, 0.5f));
}

}  // namespace
}  // namespace tessera
