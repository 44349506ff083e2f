#pragma once

#include <vector>

#include "engine/math/color.h"

namespace tessera {

/// Thin lines that show what the rules are looking at. They are dropped unless a developer has asked to see them.
class DebugLines {
public:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        /// The game time after which it is gone.
        double until = 0;
    };

    static void SetShown(bool shown);
    /// It lasts for this frame, and then for `seconds` of game time.
    static void Add(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);
    static const std::vector<Line>& All();
};

}  // namespace tessera
