#pragma once

#include "engine/scene/signal.h"
#include "engine/widgets/pointers/pointer_listener.h"
#include "game/ui/widgets/swipe_direction.h"

namespace tessera {

/// Turns a sideways drag over its widget into a swipe to the left or to the right. Up and down are ignored.
class UISwipe : public Component, public PointerListener {
public:
    /// In pixels: a shorter drag is no swipe.
    static constexpr float swipeResistanceX = 50;

    Signal<> onSwipeLeft;
    Signal<> onSwipeRight;
    SwipeDirection Direction = SwipeDirection::None;

    static void Describe(Type<UISwipe>& type);

    /// Reports the swipe in `Direction`, if it is just one, and forgets it.
    void HorizontalAction();
    /// Every bit of `dir` is set; so `None` always is.
    bool IsSwiping(SwipeDirection dir) const { return HasAll(Direction, dir); }

    void OnPress(const Pointer& pointer) override { startPosition = pointer.position; }
    void OnRelease(const Pointer& pointer) override;

private:
    void OnFirstFrame() override { Direction = SwipeDirection::None; }

    Vec2 startPosition;
};

}  // namespace tessera
