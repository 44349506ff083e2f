#pragma once

#include <typeinfo>

#include "engine/reflect/ref.h"

namespace tessera {

/// Whether `entry`, living or destroyed, is of that very class and not of an heir.
inline bool IsExactly(const Ref<Entity>& entry, const std::type_info& type) {
    if (!entry.assigned()) return false;
    const Entity& target = *entry;
    return typeid(target) == type;
}

}  // namespace tessera
