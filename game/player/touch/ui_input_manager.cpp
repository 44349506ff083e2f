/*
 * Answers gameplay's questions about the touch buttons from each button's m_Status. Some queries
 * only read that flag and stay true for the whole hold, while others clear it and so report a
 * press once. A press held over three frames thus gives three true answers from GetFire, but one
 * from GetReload. Callers reach the manager through a shared instance that OnCreate fills.
 */
#include "game/player/touch/ui_input_manager.h"

#include <utility>

#include "game/player/touch/ui_button.h"
#include "game/player/touch/ui_movement_touch.h"

namespace tessera {
namespace {

// A button that is not set counts as not held, so a HUD may lack some of them.
bool IsHeld(const Ref<UIButton>& button) {
    return button && button->m_Status;
}

// Clearing m_Status also ends the press for the button itself: UIButton::OnRelease then returns
// early and raises neither up nor onUp. Listeners that need the release should not sit on a button
// queried this way.
bool TakePress(const Ref<UIButton>& button) {
    return button && std::exchange(button->m_Status, false);
}

}  // namespace

void UIInputManager::Describe(Type<UIInputManager>& type) {
    using Self = UIInputManager;
    type.Field("m_RightSwapButton", &Self::m_RightSwapButton).Field("m_LeftSwapButton", &Self::m_LeftSwapButton);
    type.Field("m_FireButton", &Self::m_FireButton).Field("m_ReloadButton", &Self::m_ReloadButton);
    type.Field("m_ZoomButton", &Self::m_ZoomButton).Field("m_JumpButton", &Self::m_JumpButton);
    type.Field("m_RunButton", &Self::m_RunButton).Field("m_CrouchButton", &Self::m_CrouchButton);
    type.Field("m_PauseButton", &Self::m_PauseButton).Field("m_PickUpButton", &Self::m_PickUpButton);
    type.Field("m_CarryButton", &Self::m_CarryButton).Field("m_ThrowButton", &Self::m_ThrowButton);
    type.Field("m_MoveCamera", &Self::m_MoveCamera).State("Instance", &Self::Instance);
    type.State("getLeft", &Self::getLeft).State("getRight", &Self::getRight);
    type.State("getForward", &Self::getForward).State("getBack", &Self::getBack);
    type.Method("GetFire", &Self::GetFire).Method("GetRun", &Self::GetRun).Method("GetCrouch", &Self::GetCrouch);
    type.Method("GetCarry", &Self::GetCarry).Method("GetThrow", &Self::GetThrow);
    type.Method("GetPickUp", &Self::GetPickUp).Method("GetFastWalk", &Self::GetFastWalk);
    type.Method("GetRightSwap", &Self::GetRightSwap).Method("GetleftSwap", &Self::GetleftSwap);
    type.Method("GetReload", &Self::GetReload).Method("GetZoom", &Self::GetZoom);
    type.Method("GetJump", &Self::GetJump).Method("GetPause", &Self::GetPause);
    type.Method("GetForward", &Self::GetForward).Method("GetBack", &Self::GetBack);
    type.Method("GetLeft", &Self::GetLeft).Method("GetRight", &Self::GetRight);
}
TESSERA_CLASS(UIInputManager);

Ref<UIInputManager>& UIInputManager::instance() {
    return PerRun<Ref<UIInputManager>>();
}

void UIInputManager::OnCreate() {
    // A second manager created while the first lives does not take its place, so its buttons are
    // not the ones that Instance gives access to.
    if (!instance()) instance() = *this;
}

bool UIInputManager::GetFire() const {
    return IsHeld(m_FireButton);
}

bool UIInputManager::GetRun() const {
    return IsHeld(m_RunButton);
}

bool UIInputManager::GetCrouch() const {
    return IsHeld(m_CrouchButton);
}

bool UIInputManager::GetPickUp() const {
    return IsHeld(m_PickUpButton);
}

bool UIInputManager::GetCarry() const {
    return IsHeld(m_CarryButton);
}

bool UIInputManager::GetThrow() const {
    return IsHeld(m_ThrowButton);
}

// True on every frame of the hold, so a caller that wants one swap per press must watch for the
// change itself.
bool UIInputManager::GetRightSwap() const {
    return IsHeld(m_RightSwapButton);
}

bool UIInputManager::GetleftSwap() const {
    return IsHeld(m_LeftSwapButton);
}

bool UIInputManager::GetReload() {
    return TakePress(m_ReloadButton);
}

bool UIInputManager::GetZoom() {
    return TakePress(m_ZoomButton);
}

// Uses the press up: a second caller in the same frame gets false, and holding on does not give
// another true until the button is pressed anew.
bool UIInputManager::GetJump() {
    return TakePress(m_JumpButton);
}

bool UIInputManager::GetPause() {
    return TakePress(m_PauseButton);
}

}  // namespace tessera
