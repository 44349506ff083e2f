#pragma once

#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

/// A drag area that notes whether it is pressed, and by which touch.
class UIMovementTouch : public Component, public PointerListener {
public:
    static void Describe(Type<UIMovementTouch>& type);

    /// 1 when another finger was down at the press, otherwise 0.
    int GetTouchIndex() const { return touchIndex; }

    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override { pointerDown = false; }

private:
    Touch touch{};
    bool pointerDown = false;
    int touchIndex = 0;
};

}  // namespace tessera
