/*
 * Checks what the engine does around a frame: when it saves, how its clock runs, and when it
 * draws. Options are set before the first step, since that step launches the game with them.
 * Restarting ends one run and begins another, which shows what reached the disk.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/driver/probe.h"

namespace tessera {
namespace {

class EngineTest : public ProbeGameTest {
protected:
    /// What a kill at this moment would leave under that key. It ends the run.
    int SavedValue(std::string_view key) {
        const TempFolder copy;
        // Copied while the run is still alive, so that whatever it saves on its way out goes to
        // its own folder and not into the copy.
        std::filesystem::copy(options.dataFolder, copy.path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path own = std::exchange(options.dataFolder, copy.path());
        Restart();
        const int value = Store::GetInt(key);
        // The test goes on with its own folder, and the run on the copy ends before the copy is
        // deleted.
        options.dataFolder = own;
        Restart();
        return value;
    }
};

TEST_F(EngineTest, SavesOnASceneChangeOnLossOfFocusAndOnNoOtherFrame) {
    const auto savedAfter = [&](int gold, const std::function<void()>& event) {
        Step();
        Store::SetInt("Gold", gold);
        event();
        Step();
        return SavedValue("Gold");
    };
    // Each line uses a different amount, so one left on disk by an earlier line cannot pass for
    // the new one.
    EXPECT_EQ(savedAfter(1, [] {}), 0);
    EXPECT_EQ(savedAfter(2, [] { Scenes::Load("Second"); }), 2);
    EXPECT_EQ(savedAfter(3, [&] { driver().LoseFocus(); }), 3);
}

TEST_F(EngineTest, QuittingSavesWhatComponentsWriteAsTheyGo) {
    Step();
    Restart();
    EXPECT_EQ(Store::GetInt("Destroyed"), 1);
}

TEST_F(EngineTest, TheClockRunsOnFromTheGivenDateEvenInAPause) {
    options.now = {2028, 12, 31, 23, 59, 58};
    Step();
    // 2028 is a leap year, so its last day is number 366. Three more seconds from 23:59:58 cross
    // into the new year, with the time scale at 0.
    EXPECT_EQ(Application::Now().dayOfYear(), 366);
    Time::SetScale(0);
    StepSeconds(3);
    EXPECT_EQ(Application::Now(), (LocalTime{2029, 1, 1, 0, 0, 1}));
    EXPECT_EQ(Application::Now().weekday(), Weekday::Monday);
}

TEST_F(EngineTest, GraphicsStartForACameraCaptureAndFollowAResize) {
    Step();
    Scenes::Load("Second");
    Step();
    EXPECT_EQ(The<Camera>()->Capture({4, 4})->Pixel(1, 1), (Color{1, 0, 0, 1}));

    driver().Resize({64, 48});
    Step();
    const Screenshot shot = driver().TakeScreenshot();
    EXPECT_EQ(shot.size, Int2(64, 48));
    // The top row comes first, so the last four bytes are the bottom right pixel, here opaque red.
    EXPECT_THAT(std::span(shot.pixels).last(4), testing::ElementsAre(255, 0, 0, 255));
}

TEST_F(EngineTest, TheRendererWarmsUpOnceAfterThePictureThatFollowsTheAsking) {
    Step();
    const auto drawsSent = [&] {
        driver().Draw();
        return driver().drawCounts().draws;
    };
    const int plain = drawsSent();
    Renderer::AskToWarmUp();
    EXPECT_GT(drawsSent(), plain);
    Renderer::AskToWarmUp();
    // A second asking must add no draws, so the count is back at the plain one.
    EXPECT_EQ(drawsSent(), plain);
}

}  // namespace
}  // namespace tessera
