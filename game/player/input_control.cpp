/*
 * Fills the player's input fields anew in each frame, and the device last used decides whether
 * keys or touch controls are read. The touch reader still takes in the gamepad, and it uses the
 * key bindings for movement, hands and weapon slots while the on-screen buttons are not active.
 * The results go into the fields inherited from InputSnapshot, ready for the components that run
 * later in the frame.
 */
#include "game/player/input_control.h"

#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/input/virtual_input.h"
#include "game/core/locator.h"
#include "game/player/touch/ui_input_manager.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

// In degrees from level, up or down.
constexpr float kModeratePitch = 30;
constexpr float kSteepPitch = 60;

}  // namespace

void InputControl::Describe(Type<InputControl>& type) {
    type.Extends<InputSnapshot>().Field("keyboard", &InputControl::keyboard).Field("m_Camera", &InputControl::m_Camera);
    type.Field("m_XLookSlow1", &InputControl::m_XLookSlow1).Field("m_XLookSlow2", &InputControl::m_XLookSlow2);
    type.State("managerUI", &InputControl::managerUI).State("mouseWheel", &InputControl::mouseWheel);
    type.Method("OnZoomButtonClick", &InputControl::OnZoomButtonClick);
    // Ahead of its readers, so that none of them answers a frame late.
    type.Runs(Order::First, Phase::Frame);
}
TESSERA_CLASS(InputControl);

float InputControl::mouseWheel() const {
    return Input::Axis("Mouse Scroll Wheel");
}

// The flip lasts only while ReadShownButtons is in use, since ReadHandButtons sets zoomHold afresh
// whenever it runs.
void InputControl::OnZoomButtonClick() {
    zoomHold = !zoomHold;
    Log::Info("zoom hold: {}", ToText(zoomHold));
}

void InputControl::OnFirstFrame() {
    managerUI = Locator::Get<UIManager>();
}

void InputControl::OnFrame() {
    FollowLastDevice();
    const Ref<UIInputManager> touch = UIInputManager::Instance();
    // Past this test managerUI is set, and ReadTouch and ReadTouchLook rely on that.
    if (keyboard || !touch || !managerUI) {
        ReadKeyboard();
    } else {
        ReadTouch(*touch);
    }
}

void InputControl::FollowLastDevice() {
    const bool touching = Input::LastDevice() == InputDevice::Touch;
    // Needs the old value of keyboard, so that it runs only in the frame that goes from keys to
    // touch.
    if (keyboard && touching) ReleaseKeys();
    keyboard = !touching;
}

void InputControl::ReadTouch(UIInputManager& touch) {
    ReadGamepad();
    if (managerUI->m_GamePlayButtons && managerUI->m_GamePlayButtons->active()) {
        ReadShownButtons(touch);
    } else {
        ReadDirectionButtons();
        ReadHandButtons();
        ReadWeaponSlots();
    }
    SumMovement();
    ReadTouchLook();

    ReadRareButtons();
    // Has to follow ReadRareButtons, which assigns moveHold, movePress and throwHold; the other
    // way round, the touch buttons' share would be lost.
    ReadCarryButtons(touch);
    reloadPress = touch.GetReload();
    jumpPress = touch.GetJump();
    crouchHold = touch.GetCrouch();
    sprintHold = touch.GetRun();
    pausePress = touch.GetPause();
    selectNextPress = touch.GetRightSwap();
    selectPrevPress = touch.GetleftSwap();
}

void InputControl::ReadShownButtons(UIInputManager& touch) {
    leftHold = touch.GetLeft();
    rightHold = touch.GetRight();
    forwardHold = touch.GetForward();
    backHold = touch.GetBack();
    fireHold = touch.GetFire();
    useHold = touch.GetPickUp();
    if (touch.GetZoom()) zoomHold = !zoomHold;
}

void InputControl::ReadCarryButtons(const UIInputManager& touch) {
    const bool carry = touch.GetCarry();
    // A carry button held for three frames gives movePress in the first alone, while moveHold
    // stays true in all three.
    movePress = movePress || (carry && !carryWasHeld);
    carryWasHeld = carry;
    moveHold = moveHold || carry;
    throwHold = throwHold || touch.GetThrow();
}

void InputControl::ReadTouchLook() {
    const Vec2 drag{VirtualInput::Axis("Mouse X"), VirtualInput::Axis("Mouse Y")};
    const Vec2 look = (drag + StickLook()) * managerUI->GetCameraSensitivity();
    const bool walking = leftHold || rightHold || forwardHold || backHold;
    lookX = look.x * PitchFactor();
    // While the player stands still, the vertical turn keeps its full speed at any pitch.
    lookY = walking ? look.y * PitchFactor() : look.y;
}

// Up and down count alike. A pitch of 30 gives 1, 45 and 60 give m_XLookSlow1, and 70 gives
// m_XLookSlow2; without a camera the factor is 1.
float InputControl::PitchFactor() const {
    const float pitch = m_Camera ? std::abs(AngleBetween(0, m_Camera->localEuler().x)) : 0;
    if (pitch > kSteepPitch) return m_XLookSlow2;
    return pitch > kModeratePitch ? m_XLookSlow1 : 1;
}

void InputControlKeyboard::Describe(Type<InputControlKeyboard>& type) {
    type.Extends<InputSnapshot>().State("exitHold", &InputControlKeyboard::exitHold);
    type.State("mouseWheel", &InputControlKeyboard::mouseWheel);
}
TESSERA_CLASS(InputControlKeyboard);

void InputControlKeyboard::OnFrame() {
    ReadKeyboard();
    mouseWheel = Input::Axis("Mouse Scroll Wheel");
}

}  // namespace tessera
