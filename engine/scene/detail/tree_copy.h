#pragma once

#include <unordered_map>

#include "engine/scene/component.h"

namespace tessera {

/// A copy of an object with all below it, asleep and in no scene.
class TreeCopy : private Reader {
public:
    explicit TreeCopy(const Object& original);

    /// The counterpart of an object or component of the original; anything else stands for itself.
    Ref<Entity> CopyOf(const Ref<Entity>& original) const;

private:
    Ref<Entity> Resolve(const Value& source, const Wanted& wanted) override;
    Ref<Object> CopyShape(const Object& original, const Ref<Object>& parent);

    std::unordered_map<int, Ref<Entity>> copies_;
    std::vector<Ref<Component>> originals_;
};

/// Copies a destroyed component's declared data members, emptying its references to what is destroyed.
void CopyRemains(Component& dead, Component& blank);

}  // namespace tessera
