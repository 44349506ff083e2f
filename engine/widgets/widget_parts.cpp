#include "engine/widgets/widget_parts.h"

#include <array>
#include <typeinfo>
#include <unordered_map>

#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/layout/canvas.h"
#include "engine/widgets/layout/layout.h"
#include "engine/widgets/layout/widget_group.h"

namespace tessera {
namespace {

/// Which of the kinds a component's class is, in their order; it depends on nothing but the class, so each class is
/// asked once.
template <class... Kind>
const std::array<bool, sizeof...(Kind)>& KindsOf(const Component& component, const std::tuple<Ref<Kind>...>&) {
    thread_local std::unordered_map<const std::type_info*, std::array<bool, sizeof...(Kind)>> known;
    const auto [found, added] = known.try_emplace(&typeid(component));
    if (added) found->second = {(dynamic_cast<const Kind*>(&component) != nullptr)...};
    return found->second;
}

/// Keeps the component in `part` if it is of that kind and `part` holds none yet. The kinds are component classes,
/// so a known one is reached without a cast that looks again.
template <class Kind>
void KeepIfFirst(Ref<Kind>& part, bool ofKind, Component& component) {
    static_assert(std::derived_from<Kind, Component>);
    if (ofKind && !part) part = static_cast<Kind*>(&component);
}

}  // namespace

WidgetParts::WidgetParts(const Object& object) {
    for (const Ref<Component>& component : object.components()) {
        const auto& kinds = KindsOf(*component, parts_);
        std::apply(
            [&](auto&... part) {
                size_t kind = 0;
                (KeepIfFirst(part, kinds[kind++], *component), ...);
            },
            parts_);
    }
}

}  // namespace tessera
