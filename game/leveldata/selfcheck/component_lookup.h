#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace tessera {

/// The two components of a clone check.
struct ClonedComponents {
    Ref<Component> source;
    Ref<Component> destination;
};

/// The components of the clone checks: on each object, of those of exactly the game's class named `componentName`, in
/// order, the one at `componentIndex`; empty when the object is gone or the index outside the list. A name that is no
/// component class of the game, the engine's classes included, finds neither and is warned of once.
ClonedComponents ComponentsToClone(const Ref<Object>& source, const Ref<Object>& destination,
                                   std::string_view componentName, int componentIndex);

}  // namespace tessera
