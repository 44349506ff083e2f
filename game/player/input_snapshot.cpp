/*
 * Turns the raw state of keys, mouse and gamepad into one frame of plain fields. ReadKeyboard runs
 * the full sequence, while a derived class can call the smaller readers and fill the rest from
 * elsewhere. ReadGamepad and the direction buttons store what SumMovement and StickLook combine,
 * so they have to run first. Presses of the d-pad are worked out here, from state kept between
 * frames, while those of the buttons come from the input system.
 */
#include "game/player/input_snapshot.h"

#include "engine/input/input.h"

namespace tessera {
namespace {

constexpr float kTriggerPoint = 0.1f;
/// The frame rate at which a stick's turn needs no scaling.
constexpr float kTunedFrameRate = 60;

// Ties a slot's field to its script name and its button, so that Describe, ReadWeaponSlots and
// ReleaseKeys can loop over one table. LetGo lists the slot fields by hand, so a new slot has to
// be added there too.
struct WeaponSlot {
    const char* field;
    const char* button;
    bool InputSnapshot::*press;
};

constexpr WeaponSlot kWeaponSlots[] = {
    {"selectWeap1Press", "Select Weapon 1", &InputSnapshot::selectWeap1Press},
    {"selectWeap2Press", "Select Weapon 2", &InputSnapshot::selectWeap2Press},
    {"selectWeap3Press", "Select Weapon 3", &InputSnapshot::selectWeap3Press},
    {"selectWeap4Press", "Select Weapon 4", &InputSnapshot::selectWeap4Press},
    {"selectWeap5Press", "Select Weapon 5", &InputSnapshot::selectWeap5Press},
    {"selectWeap6Press", "Select Weapon 6", &InputSnapshot::selectWeap6Press},
    {"selectWeap7Press", "Select Weapon 7", &InputSnapshot::selectWeap7Press},
    {"selectWeap8Press", "Select Weapon 8", &InputSnapshot::selectWeap8Press},
    {"selectWeap9Press", "Select Weapon 9", &InputSnapshot::selectWeap9Press},
    {"selectWeap0Press", "Select Weapon 0", &InputSnapshot::selectWeap0Press},
};

/// Rises from nothing at the rim of the dead zone to 1 at full tilt.
Vec2 ReadStick(std::string_view x, std::string_view y, float deadzone) {
    const Vec2 stick{Input::Axis(x), Input::Axis(y)};
    const float tilt = Length(stick);
    // This also keeps a centred stick, whose length is 0, away from Normalized.
    if (tilt <= deadzone) return Vec2(0);
    // With a dead zone of 0.25, a tilt of 0.625 gives 0.375 / 0.75 = 0.5. The dead zone has to
    // stay below 1, or the divisor is no longer positive. A corner reading of (1, 1) has length
    // 1.41 and comes out above 1.
    return Normalized(stick) * ((tilt - deadzone) / (1 - deadzone));
}

// A direction held for three frames gives press as true, false, false. The reported flag carries
// over to the next frame, so this may run only once a frame for each direction: a second call
// would turn the press off again.
void ReadDirection(bool down, bool& hold, bool& press, bool& reported) {
    hold = down;
    press = down && !reported;
    reported = down;
}

// Both held cancel out to 0; minus alone gives -1 and plus alone gives 1.
float AxisOf(bool minus, bool plus) {
    return static_cast<float>(plus) - static_cast<float>(minus);
}

}  // namespace

void InputSnapshot::Describe(Type<InputSnapshot>& type) {
    using Self = InputSnapshot;
    type.State("fireHold", &Self::fireHold).State("reloadPress", &Self::reloadPress);
    type.State("fireModePress", &Self::fireModePress);
    type.State("jumpHold", &Self::jumpHold).State("jumpPress", &Self::jumpPress);
    type.State("crouchHold", &Self::crouchHold).State("proneHold", &Self::proneHold);
    type.State("sprintHold", &Self::sprintHold).State("zoomHold", &Self::zoomHold);
    type.State("leanLeftHold", &Self::leanLeftHold).State("leanRightHold", &Self::leanRightHold);
    type.State("useHold", &Self::useHold).State("holsterPress", &Self::holsterPress);
    type.State("dropPress", &Self::dropPress).State("bulletTimePress", &Self::bulletTimePress);
    type.State("moveHold", &Self::moveHold).State("movePress", &Self::movePress).State("throwHold", &Self::throwHold);
    type.State("helpPress", &Self::helpPress).State("pausePress", &Self::pausePress);
    type.State("restartHold", &Self::restartHold);
    type.State("selectNextPress", &Self::selectNextPress).State("selectPrevPress", &Self::selectPrevPress);
    for (const WeaponSlot& slot : kWeaponSlots) type.State(slot.field, slot.press);

    type.State("leftHold", &Self::leftHold).State("rightHold", &Self::rightHold);
    type.State("forwardHold", &Self::forwardHold).State("backHold", &Self::backHold);
    type.State("moveXButton", &Self::moveXButton).State("moveYButton", &Self::moveYButton);
    type.Field("deadzone", &Self::deadzone).State("moveInput", &Self::moveInput).State("lookInput", &Self::lookInput);
    type.State("moveX", &Self::moveX).State("moveY", &Self::moveY);
    type.State("lookX", &Self::lookX).State("lookY", &Self::lookY);

    type.State("xboxDpadLeftHold", &Self::xboxDpadLeftHold).State("xboxDpadRightHold", &Self::xboxDpadRightHold);
    type.State("xboxDpadUpHold", &Self::xboxDpadUpHold).State("xboxDpadDownHold", &Self::xboxDpadDownHold);
    type.State("xboxDpadLeftPress", &Self::xboxDpadLeftPress).State("xboxDpadRightPress", &Self::xboxDpadRightPress);
    type.State("xboxDpadUpPress", &Self::xboxDpadUpPress).State("xboxDpadDownPress", &Self::xboxDpadDownPress);
    type.State("xbdpLstate", &Self::xbdpLstate).State("xbdpRstate", &Self::xbdpRstate);
    type.State("xbdpUstate", &Self::xbdpUstate).State("xbdpDstate", &Self::xbdpDstate);

    type.Method("AccelerateInput", &Self::AccelerateInput);
}

// The absolute value keeps the sign that plain squaring would lose. Half tilt gives 0.5 * 0.5 =
// 0.25 in a frame of 1/60 second and 0.5 in one of 1/30, so the turn per second does not depend on
// the frame rate.
float InputSnapshot::AccelerateInput(float input) {
    return input * std::abs(input) * Time::EvenDelta() * kTunedFrameRate;
}

void InputSnapshot::ReadKeyboard() {
    ReadGamepad();
    ReadDirectionButtons();
    SumMovement();
    // The mouse axis goes in unscaled, while the stick's share already allows for the length of
    // the frame.
    lookX = Input::Axis("Mouse X") + StickLook().x;
    lookY = Input::Axis("Mouse Y") + StickLook().y;

    ReadHandButtons();
    ReadWeaponSlots();
    ReadRareButtons();
    reloadPress = Input::Pressed("Reload");
    fireModePress = Input::Pressed("Fire Mode");
    jumpHold = Input::Held("Jump");
    jumpPress = Input::Pressed("Jump");
    crouchHold = Input::Held("Crouch");
    sprintHold = Input::Held("Sprint");
    pausePress = Input::Pressed("Pause");
    selectNextPress = Input::Pressed("Select Next Weapon");
    selectPrevPress = Input::Pressed("Select Previous Weapon");
}

void InputSnapshot::ReadGamepad() {
    moveInput = ReadStick("Joystick Move X", "Joystick Move Y", deadzone);
    lookInput = ReadStick("Joystick Look X", "Joystick Look Y", deadzone);

    // The d-pad arrives as two axes, so a diagonal holds two directions at once, but left and
    // right are never held together.
    const Vec2 dpad{Input::Axis("Xbox Dpad X"), Input::Axis("Xbox Dpad Y")};
    ReadDirection(dpad.x < 0, xboxDpadLeftHold, xboxDpadLeftPress, xbdpLstate);
    ReadDirection(dpad.x > 0, xboxDpadRightHold, xboxDpadRightPress, xbdpRstate);
    ReadDirection(dpad.y > 0, xboxDpadUpHold, xboxDpadUpPress, xbdpUstate);
    ReadDirection(dpad.y < 0, xboxDpadDownHold, xboxDpadDownPress, xbdpDstate);
}

void InputSnapshot::ReadDirectionButtons() {
    leftHold = Input::Held("Left");
    rightHold = Input::Held("Right");
    forwardHold = Input::Held("Forward");
    backHold = Input::Held("Back");
}

void InputSnapshot::ReadHandButtons() {
    // The trigger is an axis: a reading of 0.1 does not count as held, anything above it does.
    fireHold = Input::Axis("Xbox R Trigger") > kTriggerPoint || Input::Held("Fire");
    zoomHold = Input::Axis("Xbox L Trigger") > kTriggerPoint || Input::Held("Zoom");
    useHold = Input::Held("Use");
}

void InputSnapshot::ReadWeaponSlots() {
    for (const WeaponSlot& slot : kWeaponSlots) this->*slot.press = Input::Pressed(slot.button);
}

void InputSnapshot::ReadRareButtons() {
    proneHold = Input::Held("Prone");
    leanLeftHold = Input::Held("Lean Left");
    leanRightHold = Input::Held("Lean Right");
    holsterPress = Input::Pressed("Holster Weapon");
    dropPress = Input::Pressed("Drop Weapon");
    bulletTimePress = Input::Pressed("Bullet Time");
    moveHold = Input::Held("Move Object");
    movePress = Input::Pressed("Move Object");
    throwHold = Input::Held("Throw Object");
    helpPress = Input::Pressed("Help");
    restartHold = Input::Held("Restart");
}

void InputSnapshot::SumMovement() {
    moveXButton = AxisOf(leftHold, rightHold);
    moveYButton = AxisOf(backHold, forwardHold);
    // The right key with the stick fully right gives 1 + 1 = 2, and the left key with that same
    // stick gives 0.
    moveX = moveXButton + moveInput.x;
    moveY = moveYButton + moveInput.y;
}

// The effect lasts only until the next read fills the fields from the devices again. The dead zone
// is a setting and stays.
void InputSnapshot::LetGo() {
    fireHold = reloadPress = fireModePress = jumpHold = jumpPress = crouchHold = false;
    proneHold = sprintHold = zoomHold = leanLeftHold = leanRightHold = useHold = false;
    holsterPress = dropPress = bulletTimePress = moveHold = movePress = throwHold = false;
    helpPress = pausePress = restartHold = selectNextPress = selectPrevPress = selectWeap1Press = false;
    selectWeap2Press = selectWeap3Press = selectWeap4Press = selectWeap5Press = selectWeap6Press = selectWeap7Press =
        false;
    selectWeap8Press = selectWeap9Press = selectWeap0Press = leftHold = rightHold = forwardHold = false;
    backHold = xboxDpadLeftHold = xboxDpadRightHold = xboxDpadUpHold = xboxDpadDownHold = xboxDpadLeftPress = false;
    xboxDpadRightPress = xboxDpadUpPress = xboxDpadDownPress = false;
    moveXButton = moveYButton = moveX = moveY = lookX = lookY = 0;
    moveInput = lookInput = Vec2(0);
    // With these cleared, a d-pad direction that is still down counts as a new press at the next
    // read.
    xbdpLstate = xbdpRstate = xbdpUstate = xbdpDstate = false;
}

// With the on-screen buttons active, the touch reading does not assign jumpHold, fireModePress or
// the weapon slots, and it only flips zoomHold. Without this, a zoom key held at the change would
// leave the zoom on, and the first tap would turn it off.
void InputSnapshot::ReleaseKeys() {
    jumpHold = fireModePress = zoomHold = false;
    for (const WeaponSlot& slot : kWeaponSlots) this->*slot.press = false;
}

}  // namespace tessera
