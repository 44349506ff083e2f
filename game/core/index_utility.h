#pragma once

#include <algorithm>

#include "engine/base/lists.h"

namespace tessera {

/// Index arithmetic for stepping through the weapons in hand and along the menus' rows.
class IndexUtility {
public:
    /// The last valid index; -1 for an empty list.
    static int Last(const auto& list) { return Size(list) - 1; }

    /// One step forward, and from the last to the first.
    static int Add(int index, const auto& list) { return Right(index, list) ? index + 1 : 0; }
    /// One step back, and from the first to the last.
    static int Remove(int index, const auto& list) { return Left(index) ? index - 1 : Last(list); }

    /// The nearest valid index; 0 for an empty list.
    static int Clamp(const auto& list, int value) { return std::max(0, std::min(value, Last(list))); }
    static bool OutOfBounds(const auto& list, int index) { return !InRange(list, index); }

    /// Whether the list goes on to that side of `index`.
    static bool Left(int index) { return index > 0; }
    static bool Right(int index, const auto& list) { return index < Last(list); }

    /// Whether it goes on for that many places.
    static bool Left(const auto& /*list*/, int index, int spaces) { return index - spaces >= 0; }
    static bool Right(const auto& list, int index, int spaces) { return index + spaces <= Last(list); }
};

}  // namespace tessera
