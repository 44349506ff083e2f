#include "game/playtest/fps_display.h"

#include "engine/render/screen.h"

namespace tessera {
namespace {

/// The share of the way from the smoothed time to the frame's own that each frame goes.
constexpr float kSmoothing = 0.1f;
constexpr Color kInk{0, 0, 0.5f, 1};

}  // namespace

void FPSDisplay::Describe(Type<FPSDisplay>& type) {
    type.State("deltaTime", &FPSDisplay::deltaTime);
}
TESSERA_CLASS(FPSDisplay);

std::string FPSDisplay::Label(float seconds) {
    return fmt::format("{:.1f} ms ({:.0f} fps)", seconds * 1000, 1 / seconds);
}

void FPSDisplay::OnFrame() {
    // The game time that the frame covers: in a pause it is none, and the rate shown grows without bound.
    deltaTime += (Time::Delta() - deltaTime) * kSmoothing;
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
