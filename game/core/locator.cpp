/*
 * Keeps one list of components and finds them by exact type. Add and Provide put entries in; Get
 * and IndexOf walk from the front and skip destroyed entries, so the oldest living match wins. All
 * the static methods work on the list of the one stored instance, which has to exist before
 * anything is added.
 */
#include "game/core/locator.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "game/core/exact_type.h"

namespace tessera {
namespace {

std::string LabelOf(const Ref<Entity>& entity) {
    return entity ? entity->Label() : "null";
}

}  // namespace

void Locator::Describe(Type<Locator>& type) {
    type.State("service", &Locator::service_);
    // Managers register as they wake, so the registry has to be there before any of them.
    type.Runs(Order::First, Phase::Create);
}
TESSERA_CLASS(Locator);

void Locator::OnCreate() {
    // The menu brings another one each time it is loaded.
    if (Exists()) {
        // The extra copy leaves without calling SetInstance, so the first registry and its entries
        // stay in use.
        Destroy(object());
        return;
    }
    SetInstance();
    object().KeepAcrossScenes();
}

void Locator::Add(const Ref<Component>& value, bool /*overwrite*/) {
    // Erasing moves later entries forward, so an index from IndexOf holds only until the next Add.
    std::erase_if(Service(), [](const Ref<Component>& entry) { return !entry; });
    Service().push_back(value);
}

void Locator::PrintAllServices(const Ref<Entity>& requestedBy) {
    if (!Exists()) {
        Log::Info("<color=cyan>I.PrintAllServices().services: EMPTY</color>\n");
        return;
    }
    Log::Info("<color=cyan>I.PrintAllServices().requestedBy: {}</color>\n", LabelOf(requestedBy));
    for (const Ref<Component>& entry : Service()) {
        Log::Info("<color=blue>I.PrintAllServices().services: {}</color>\n", LabelOf(entry));
    }
}

std::vector<Ref<Component>>& Locator::Service() {
    // Count and ContainsTypeOf ask Exists first, so that lookups without a registry find nothing,
    // while adding to it raises this error.
    if (!Exists()) throw Error("there is no Locator to register with");
    return I()->service_;
}

int Locator::Count() {
    return Exists() ? Size(Service()) : 0;
}

Ref<Component> Locator::Get(const std::type_info& type) {
    const int index = IndexOf(type);
    // Without a registry IndexOf gives -1, and Service, which would throw, is not reached.
    return index >= 0 ? Service()[index] : nullptr;
}

bool Locator::ContainsTypeOf(const std::type_info& type) {
    return Exists() && std::ranges::any_of(Service(), [&](const auto& entry) { return IsExactly(entry, type); });
}

int Locator::IndexOf(const std::type_info& type) {
    for (int index = 0; index < Count(); ++index) {
        const Ref<Component>& entry = Service()[index];
        if (entry && IsExactly(entry, type)) return index;
    }
    return -1;
}

void Locator::Provide(const Ref<Component>& service, const std::type_info& type, bool overwrite) {
    if (overwrite) {
        Overwrite(service, type);
    } else if (!tessera::Contains(Service(), service) && !ContainsTypeOf(type)) {
        Service().push_back(service);
    }
}

void Locator::Overwrite(const Ref<Component>& service, const std::type_info& type) {
    if (!ContainsTypeOf(type)) {
        Service().push_back(service);
    } else if (const int index = IndexOf(type); index >= 0) {
        // The new service takes the old one's place in the list, so a lookup finds it ahead of
        // later entries of that type, provided that it is exactly of that type itself.
        Service()[index] = service;
    }
}

}  // namespace tessera
