/*
 * Tracks one press through m_Status and tells both the code's signals and the bound scene events
 * about it.
 */
#include "game/player/touch/ui_button.h"

namespace tessera {

void UIButton::Describe(Type<UIButton>& type) {
    type.State("m_Status", &UIButton::m_Status);
    type.Field("onDown", &UIButton::onDown).Field("onUp", &UIButton::onUp);
    type.Method("ClearOnDown", &UIButton::ClearOnDown).Method("ClearOnUp", &UIButton::ClearOnUp);
}
TESSERA_CLASS(UIButton);

void UIButton::OnPress(const Pointer&) {
    m_Status = true;
    down();
    onDown();
}

void UIButton::OnRelease(const Pointer&) {
    if (!m_Status) return;
    up();
    onUp();
    m_Status = false;
}

void UIButton::OnLeave(const Pointer&) {
    // Cleared here, so that lifting the finger outside the button raises no up.
    m_Status = false;
    exit();
}

}  // namespace tessera
