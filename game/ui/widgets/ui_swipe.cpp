/*
 * Compares where a drag began and ended, and signals one swipe on release if it went far enough
 * sideways.
 */
#include "game/ui/widgets/ui_swipe.h"

namespace tessera {
namespace {

int Bits(SwipeDirection direction) {
    return static_cast<int>(direction);
}

}  // namespace

void UISwipe::Describe(Type<UISwipe>& type) {
    type.State("Direction", &UISwipe::Direction).State("startPosition", &UISwipe::startPosition);
    type.Method("HorizontalAction", &UISwipe::HorizontalAction).Method("IsSwiping", &UISwipe::IsSwiping);
}
TESSERA_CLASS(UISwipe);

void UISwipe::OnRelease(const Pointer& pointer) {
    // Start minus end, so rightward is negative: from 100 to 180 gives -80, a swipe right. A drag
    // of exactly 50 is none.
    const float dx = startPosition.x - pointer.position.x;
    if (std::abs(dx) <= swipeResistanceX) return;
    const SwipeDirection added = dx < 0 ? SwipeDirection::Right : SwipeDirection::Left;
    Direction = static_cast<SwipeDirection>(Bits(Direction) | Bits(added));
    HorizontalAction();
}

void UISwipe::HorizontalAction() {
    // Equality, not a bit test: with both bits set neither signal fires.
    if (Direction == SwipeDirection::Right) onSwipeRight();
    if (Direction == SwipeDirection::Left) onSwipeLeft();
    Direction = SwipeDirection::None;
}

}  // namespace tessera
