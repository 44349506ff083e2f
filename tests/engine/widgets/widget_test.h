/*
 * Gives widget tests a fixture that puts up a canvas from JSON, works it by finger or key, and
 * reads back what is shown. Each input helper posts an event and then plays a frame, so the effect
 * can be checked as soon as it returns. Rectangles and texts are gathered anew at each call and do
 * not follow later changes.
 */
#pragma once

#include "engine/input/input.h"
#include "engine/widgets/screen_report.h"
#include "engine/widgets/shown_widgets.h"
#include "tests/support/scene_test.h"

namespace tessera {

/// A screen of 1280 x 720, worked through the devices. Positions are pixels from the top left.
class WidgetTest : public SceneTest {
protected:
    /// Adds a canvas with these children, and plays a frame.
    Ref<Object> Show(std::string_view children, std::string_view components = R"("Canvas": {})") {
        // Doubled braces are fmt's escape for a single one, and the innermost pair is the
        // placeholder.
        const Ref<Object> canvas =
            Build(fmt::format(R"({{"name": "Canvas", "components": {{{}}}, "children": [{}]}})", components, children));
        Step();
        return canvas;
    }

    static Ref<Object> Named(std::string_view name) { return Find::ByName(name, Search::All); }
    static Rect PixelsOf(std::string_view name) {
        const ShownWidgets shown;
        const ShownWidget* widget = shown.Find(Named(name));
        // A widget that is not shown gives an empty rectangle and no error, so CenterOf then aims
        // at the centre of that.
        return widget ? widget->pixels() : Rect();
    }
    static Vec2 CenterOf(std::string_view name) { return PixelsOf(name).center(); }
    static std::vector<std::string> ReachableTexts() {
        std::vector<std::string> texts;
        for (const auto& control : ScreenReport::Take().controls) texts.push_back(control.text);
        return texts;
    }

    void Finger(PointerPhase phase, Vec2 pixel, int finger = 0) {
        Input::Post(FingerMoved{finger, phase, pixel});
        Step();
    }
    void Tap(Vec2 pixel) {
        Finger(PointerPhase::Down, pixel);
        Finger(PointerPhase::Up, pixel);
    }
    void Hit(std::string_view key, int times = 1) {
        // Even turns press and odd ones release, with a frame each: two hits send 1, 0, 1, 0.
        for (int i = 0; i < 2 * times; ++i) {
            Input::Post(ControlMoved{Control::Named(key), i % 2 == 0 ? 1.0f : 0.0f});
            Step();
        }
    }
};

MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << "which is " << ToValue(arg).ToJson();
    // The corner and the size are compared as points, so 0.01 bounds the distance and not each
    // number by itself.
    return Distance(arg.min(), Vec2(x, y)) < 0.01f && Distance(arg.size(), Vec2(width, height)) < 0.01f;
}

}  // namespace tessera
