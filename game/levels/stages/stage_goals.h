#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "game/enemies/framework/stats.h"

namespace tessera {

// The goals that guided stages wait for. A stage's lists are level data, so each test reads every entry in turn.

/// Whether every enemy of the group has died and been removed. One still in the scene holds the stage even with no
/// health left, and one removed with health left holds it for good. An empty group is done at once.
inline bool AllDiedAndRemoved(const std::vector<Ref<Stats>>& group) {
    for (const Ref<Stats>& enemy : group) {
        if (!enemy.assigned()) continue;
        if (enemy) return false;
        if (enemy->Health() > 0) return false;
    }
    return true;
}

/// Whether every object of the list has been destroyed (shot apart, or taken).
inline bool AllDestroyed(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) return false;
    }
    return true;
}

/// Destroys what is left of the list; the entries already gone are skipped.
inline void DestroyAll(const std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) Destroy(object);
    }
}

}  // namespace tessera
