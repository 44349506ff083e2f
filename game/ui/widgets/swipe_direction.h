#pragma once

namespace tessera {

/// Bits: the directions of a swipe that is being reported.
enum class SwipeDirection { None = 0, Left = 1, Right = 2 };

/// Whether every direction of `wanted` is in `set`; so `None` always is.
constexpr bool HasAll(SwipeDirection set, SwipeDirection wanted) {
    return (static_cast<int>(set) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

}  // namespace tessera
