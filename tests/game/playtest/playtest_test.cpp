#include "engine/render/screen.h"
#include "game/playtest/fps_display.h"
#include "game/playtest/playtest_markers.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using PlaytestTest = SceneTest;

TEST_F(PlaytestTest, TheFrameTimeFollowsATenthOfEachFrameAndGoesOnThroughAPause) {
    const Ref<FPSDisplay> display = Build(R"({"name": "App", "components": {"FPSDisplay": {}}})")->Get<FPSDisplay>();
    Step(120);
    EXPECT_EQ(FPSDisplay::Label(display->deltaTime), "16.7 ms (60 fps)");

    const float before = display->deltaTime;
    Step(1, 0.1);
    EXPECT_NEAR(display->deltaTime, before + (0.1f - before) * 0.1f, 1e-6f);

    // Game time stands still, but the frames are drawn as before.
    Time::SetScale(0);
    Step(600);
    EXPECT_EQ(FPSDisplay::Label(display->deltaTime), "16.7 ms (60 fps)");
    EXPECT_EQ(FPSDisplay::Label(0), "0.0 ms (0 fps)");
    EXPECT_EQ(FPSDisplay::Label(-1), "-1000.0 ms (0 fps)");
    Time::SetScale(1);
}

TEST_F(PlaytestTest, TheFrameTimeIsWrittenInTheTopLeftCornerAtTwoTwentyFifthsOfTheScreensHeight) {
    Screen::SetSize({1920, 1080});
    Build(R"({"name": "App", "components": {"FPSDisplay": {}}})");
    Step();
    Gui::Run();
    ASSERT_EQ(Gui::Last().items().size(), 1u);
    const Gui::Item& label = Gui::Last().items().front();
    EXPECT_EQ(label.area, Rect::Between({0, 0}, {1920, 21}));
    GuiLook look;
    look.fontSize = 86;
    EXPECT_EQ(label.text.bounds().height, TextLayout(label.text.plain(), look, {1920, 21}).bounds().height);
    EXPECT_GT(label.text.bounds().height, 21 * 3);
}

TEST_F(PlaytestTest, TheTestButtonSaysThatItWorks) {
    Build(R"({"name": "Button", "components": {"TestButtonScript": {}}})")->Get<TestButtonScript>()->TestButton();
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("BUTTON WORKS"));
}

}  // namespace
}  // namespace tessera
