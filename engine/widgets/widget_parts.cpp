#include "engine/widgets/widget_parts.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/layout/canvas.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/layout/widget_group.h"

namespace tessera {
namespace {

/// Which of the kinds a class is; it depends on nothing but the class.
struct Kinds {
    bool canvas = false;
    bool widget = false;
    bool layout = false;
    bool group = false;
    bool control = false;
    bool graphic = false;
};

const Kinds& KindsOf(Component& component) {
    thread_local std::unordered_map<const std::type_info*, Kinds> known;
    const auto [found, added] = known.try_emplace(&typeid(component));
    if (added) {
        found->second = {.canvas = detail::Cast<Canvas>(&component) != nullptr,
                         .widget = detail::Cast<Widget>(&component) != nullptr,
                         .layout = detail::Cast<Layout>(&component) != nullptr,
                         .group = detail::Cast<WidgetGroup>(&component) != nullptr,
                         .control = detail::Cast<WidgetControl>(&component) != nullptr,
                         .graphic = detail::Cast<Graphic>(&component) != nullptr};
    }
    return found->second;
}

template <class T>
void TakeFirst(Ref<T>& part, bool is, const Ref<Component>& component) {
    if (is && !part) part = component.As<T>();
}

}  // namespace

WidgetParts::WidgetParts(const Object& object) {
    for (const Ref<Component>& component : object.components()) {
        const Kinds& kinds = KindsOf(*component);
        TakeFirst(canvas, kinds.canvas, component);
        TakeFirst(widget, kinds.widget, component);
        TakeFirst(layout, kinds.layout, component);
        TakeFirst(group, kinds.group, component);
        TakeFirst(control, kinds.control, component);
        TakeFirst(graphic, kinds.graphic, component);
    }
}

}  // namespace tessera
