#pragma once

#include <deque>

#include "engine/scene/component.h"

namespace tessera {

/// Keeps dropping tumbling crates from around its own position, and shrinks the oldest away.
class CrateRain : public Component {
public:
    Ref<Object> crate;
    /// Seconds between two crates.
    float interval = 1.1f;
    /// How many may lie about.
    int limit = 7;
    /// How far to the side a crate may start.
    float scatter = 1.2f;

    static void Describe(Type<CrateRain>& type);

private:
    void OnEnable() override { StartRoutine(Rain()); }
    Routine Rain();
    void Drop();
    static Routine ShrinkAway(Ref<Object> old);

    std::deque<Ref<Object>> dropped_;
};

}  // namespace tessera
