#pragma once

#include "engine/scene/component.h"

namespace tessera {

class WidgetPainter;

/// What a widget looks like; one to an object. Disabled, it is neither drawn nor pressed.
class Graphic : public Component {
public:
    Color color;
    /// Whether a press on it stops here, to go to the nearest listener on or above its object.
    bool catchesPointers = true;
    /// A line round it, when not transparent.
    Color outline = kTransparent;
    float outlineWidth = 2;

    static void Describe(Type<Graphic>& type);

    virtual void Paint(WidgetPainter& painter, const Rect& area) const = 0;
};

}  // namespace tessera
