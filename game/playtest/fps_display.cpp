#include "game/playtest/fps_display.h"

#include "engine/render/screen.h"

namespace tessera {
namespace {

/// The share of the way from the smoothed time to the frame's own that each frame goes.
constexpr float kSmoothing = 0.1f;
/// Below this a time shows as "0.0 ms", and counts as none.
constexpr float kShortestShown = 0.00005f;
constexpr Color kInk{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.State("deltaTime", &FPSDisplay::deltaTime);
}
TESSERA_CLASS(FPSDisplay);

std::string FPSDisplay::Label(float seconds) {
    // Only before the first frame has the smoothed time not left zero, and a rate would then grow without bound.
    const float rate = seconds >= kShortestShown ? 1 / seconds : 0;
    return fmt::format("{:.1f} ms ({:.0f} fps)", seconds * 1000, rate);
}

void FPSDisplay::OnFrame() {
    // The time the frame took to draw, not the game time it covers: in a pause the game stands still, but frames go on
    // being drawn, and their cost is what this is for.
    deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
}

void FPSDisplay::OnGuiPass(Gui& gui) {
    const int width = Screen::Width();
    const int height = Screen::Height();
    GuiLook look;
    look.fontSize = height * 2 / 25;
    look.color = kInk;
    // The letters are four times the height of their rectangle, and run over it downwards.
    gui.Write(Rect::Between({0, 0}, Vec2(width, height * 2 / 100)), Label(deltaTime), look);
}

}  // namespace tessera
