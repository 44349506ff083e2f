#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace tessera {

/// For a component of which the first copy serves for the whole run: `self` becomes `instance` when there is none yet,
/// and otherwise its object goes at the end of the frame. Whether `self` is the one kept.
template <class T>
bool KeepFirst(Ref<T>& instance, T& self) {
    if (!instance) instance = self;
    if (instance == self) return true;
    Destroy(self.object());
    return false;
}

}  // namespace tessera
