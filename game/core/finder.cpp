/*
 * Keeps the newest finder in a per-run slot and searches its list by exact class. It wakes early,
 * so that the components it lists can already use it in their own creation.
 */
#include "game/core/finder.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "game/core/exact_type.h"

namespace tessera {
namespace {

struct CurrentFinder {
    Ref<Finder> instance;
};

}  // namespace

void Finder::Describe(Type<Finder>& type) {
    type.Field("item", &Finder::item);
    // What it lists may look one another up as they wake.
    type.Runs(Order::Early, Phase::Create);
}
TESSERA_CLASS(Finder);

void Finder::OnCreate() {
    // This must come before the slot is overwritten, or the new finder would destroy itself.
    if (Exists()) Destroy(Instance());
    PerRun<CurrentFinder>().instance = this;
}

Ref<Finder> Finder::Instance() {
    return PerRun<CurrentFinder>().instance;
}

void Finder::Remove(const Ref<Component>& value) {
    const auto found = std::ranges::find(Item(), value);
    if (found != Item().end()) Item().erase(found);
}

Ref<Component> Finder::Get(const std::type_info& type) {
    // Asks only whether a finder was ever set, so the list of a destroyed one is still searched.
    if (!Instance().assigned()) return {};
    const auto found =
        std::ranges::find_if(Item(), [&](const Ref<Component>& entry) { return IsExactly(entry, type); });
    return found != Item().end() ? *found : nullptr;
}

void Finder::RemoveAbsent() {
    // Otherwise a destroyed entry would still match its type, and Add would refuse the
    // replacement.
    std::erase_if(Item(), [](const Ref<Component>& entry) { return !entry; });
}

}  // namespace tessera
