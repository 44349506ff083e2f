/*
 * Moves values between a proxy and its component by name, guided by the proxy type's own field
 * list. Copy and Paste share one walk that picks the fields, so both directions cover the same
 * fields in the same order.
 */
#include "game/leveldata/proxies/proxy_of.h"

#include <algorithm>

namespace tessera {
namespace {

/// The mirrored fields of the proxy, each with the name of its counterpart on the component.
template <class Action>
void ForEachMirrored(const FieldMirror& mirror, const Instance& proxy, Action&& action) {
    for (const auto& field : proxy.type().fields()) {
        if (!field->stored || std::ranges::find(mirror.byHand, field->name) != mirror.byHand.end()) continue;
        // Aliases are searched by the proxy's spelling. The action still gets the proxy's own
        // field, and an alias changes just the component-side name.
        const auto alias = std::ranges::find(mirror.aliases, field->name, &FieldAlias::proxy);
        action(*field, alias == mirror.aliases.end() ? std::string_view(field->name) : alias->component);
    }
}

}  // namespace

void FieldMirror::Copy(const Instance& proxy, Component& component) const {
    ForEachMirrored(*this, proxy, [&](const FieldInfo& field, std::string_view name) {
        proxy.Set(field, ComponentProxy::GetFieldValue(component, name));
    });
}

void FieldMirror::Paste(const Instance& proxy, Component& component) const {
    ForEachMirrored(*this, proxy, [&](const FieldInfo& field, std::string_view name) {
        ComponentProxy::SetFieldValue(component, name, proxy.Get(field));
    });
}

}  // namespace tessera
