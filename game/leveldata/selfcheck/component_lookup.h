#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace tessera {

/// The component of the clone checks: of those of the class named `componentName` on the object, in order, the one at
/// `componentIndex`. Empty when the object is gone, the class unknown or the index outside the list.
Ref<Component> ComponentNamed(const Ref<Object>& object, std::string_view componentName, int componentIndex);

}  // namespace tessera
