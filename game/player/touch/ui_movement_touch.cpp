/*
 * Remembers which touch pressed its widget, as an index and a copy of that touch.
 */
#include "game/player/touch/ui_movement_touch.h"

namespace tessera {

void UIMovementTouch::Describe(Type<UIMovementTouch>& type) {
    type.State("pointerDown", &UIMovementTouch::pointerDown).State("touchIndex", &UIMovementTouch::touchIndex);
    type.Method("GetTouchIndex", &UIMovementTouch::GetTouchIndex);
}
TESSERA_CLASS(UIMovementTouch);

void UIMovementTouch::OnPress(const Pointer&) {
    const std::vector<Touch>& touches = Input::Touches();
    pointerDown = true;
    // With two or more touches the second is taken, even if there are three.
    touchIndex = Size(touches) > 1 ? 1 : 0;
    // An empty list leaves the earlier touch in place.
    if (!touches.empty()) touch = At(touches, touchIndex);
}

}  // namespace tessera
