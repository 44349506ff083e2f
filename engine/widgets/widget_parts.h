#pragma once

#include <tuple>

#include "engine/scene/object.h"

namespace tessera {

class Canvas;
class Layout;
class Widget;
class WidgetControl;
class WidgetGroup;

/// The first component of each kind that the widgets' passes ask of an object, found in one look along its
/// components with one look-up of each one's class: the passes visit every object on every canvas several times a
/// frame, and most of what they ask about is not there.
class WidgetParts {
public:
    explicit WidgetParts(const Object& object);

    /// One of the kinds in `parts_`; empty when the object has none.
    template <class T>
    const Ref<T>& Of() const {
        return std::get<Ref<T>>(parts_);
    }

private:
    /// The kinds, each a component class; a new one is added here alone.
    std::tuple<Ref<Canvas>, Ref<Widget>, Ref<Layout>, Ref<WidgetGroup>, Ref<WidgetControl>> parts_;
};

}  // namespace tessera
