#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tessera {

/// Settings for its object and all below it on the same canvas.
class WidgetGroup : public Component {
public:
    float alpha = 1;
    /// Off, presses pass through all of it.
    bool catchesPointers = true;
    /// Hides, also from pointers, what reaches outside its rectangle.
    bool clip = false;
    /// Puts it in front of the rest of the canvas, free of any clipping.
    bool onTop = false;
    /// The controls of a HUD are for fingers: they neither free the mouse nor take the focus. Unset, it is inherited.
    std::optional<bool> hud;

    static void Describe(Type<WidgetGroup>& type);
};

}  // namespace tessera
