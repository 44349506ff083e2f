#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

// Each skips what is not there. A component stands for its object.

inline void SetShown(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const Ref<Component>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

inline void SetShown(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) SetShown(object, shown);
}

inline bool IsShown(const Ref<Component>& component) {
    return component && component->object().activeInScene();
}

}  // namespace tessera
