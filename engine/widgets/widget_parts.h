#pragma once

#include "engine/scene/object.h"

namespace tessera {

class Canvas;
class Graphic;
class Layout;
class Widget;
class WidgetControl;
class WidgetGroup;

/// The first component of each kind that the widgets' passes ask of an object, found in one look along its
/// components with one look-up of each one's class: the passes visit every object on every canvas several times a
/// frame, and most of what they ask about is not there.
struct WidgetParts {
    Ref<Canvas> canvas;
    Ref<Widget> widget;
    Ref<Layout> layout;
    Ref<WidgetGroup> group;
    Ref<WidgetControl> control;
    Ref<Graphic> graphic;

    explicit WidgetParts(const Object& object);
};

}  // namespace tessera
