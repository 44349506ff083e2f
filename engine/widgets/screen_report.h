#pragma once

#include <string>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/object.h"

namespace tessera {

/// What a player could read and press at this moment, back to front. Rectangles are in pixels from the top left.
struct ScreenReport {
    struct ShownText {
        /// Without its tags.
        std::string text;
        /// Round the letters, not round the widget.
        Rect rect;
    };

    /// A widget that a press at the centre of `rect` would reach.
    struct ReachableControl {
        Ref<Object> object;
        /// The visible texts on and below it, joined by spaces.
        std::string text;
        Rect rect;
        /// Its scene bindings, as "Class.Method(argument)".
        std::vector<std::string> calls;
    };

    std::vector<ShownText> texts;
    std::vector<ReachableControl> controls;

    static ScreenReport Take();
};

/// Whether the last frame ended with a control within reach that is not part of the HUD, so that the mouse is needed.
bool MenuIsUp();

}  // namespace tessera
