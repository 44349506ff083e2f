#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace tessera {

/// The game's own component class of that name, never the engine's; null when there is none.
const TypeInfo* GameComponentClass(std::string_view name);

/// The component of the clone checks: of those of exactly the game's class named `componentName` on the object, in
/// order, the one at `componentIndex`. Empty when the object is gone, the class unknown or the engine's, or the index
/// outside the list.
Ref<Component> ComponentNamed(const Ref<Object>& object, std::string_view componentName, int componentIndex);

}  // namespace tessera
