#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// One frame of the player's input as plain fields: a hold is true while its control is down, a press for one frame.
class InputSnapshot : public Component {
public:
    bool fireHold = false;
    bool reloadPress = false;
    bool fireModePress = false;
    bool jumpHold = false;
    bool jumpPress = false;
    bool crouchHold = false;
    bool proneHold = false;
    bool sprintHold = false;
    /// On the touch screen it stays on from one tap to the next.
    bool zoomHold = false;
    bool leanLeftHold = false;
    bool leanRightHold = false;
    bool useHold = false;
    bool holsterPress = false;
    bool dropPress = false;
    bool bulletTimePress = false;
    bool moveHold = false;
    bool movePress = false;
    bool throwHold = false;
    bool helpPress = false;
    bool pausePress = false;
    bool restartHold = false;
    bool selectNextPress = false;
    bool selectPrevPress = false;
    bool selectWeap1Press = false;
    bool selectWeap2Press = false;
    bool selectWeap3Press = false;
    bool selectWeap4Press = false;
    bool selectWeap5Press = false;
    bool selectWeap6Press = false;
    bool selectWeap7Press = false;
    bool selectWeap8Press = false;
    bool selectWeap9Press = false;
    bool selectWeap0Press = false;

    bool leftHold = false;
    bool rightHold = false;
    bool forwardHold = false;
    bool backHold = false;
    float moveXButton = 0;
    float moveYButton = 0;
    /// Of the gamepad's sticks.
    float deadzone = 0.25f;
    /// Right and forward are positive. Buttons and stick add up, so these can pass 1.
    float moveX = 0;
    float moveY = 0;
    /// This frame's turn; right and up are positive.
    float lookX = 0;
    float lookY = 0;

    bool xboxDpadLeftHold = false;
    bool xboxDpadRightHold = false;
    bool xboxDpadUpHold = false;
    bool xboxDpadDownHold = false;
    bool xboxDpadLeftPress = false;
    bool xboxDpadRightPress = false;
    bool xboxDpadUpPress = false;
    bool xboxDpadDownPress = false;

    static void Describe(Type<InputSnapshot>& type);

    /// Lets go of every control at once, as if the player had let go of them all.
    void LetGo();

    /// A stick's quadratic response, as a turn for this frame.
    static float AccelerateInput(float input);

protected:
    /// Fills every field from keys, mouse and gamepad.
    void ReadKeyboard();

    void ReadGamepad();
    void ReadDirectionButtons();
    void ReadHandButtons();
    void ReadWeaponSlots();
    /// Those that have no control of their own on the touch screen.
    void ReadRareButtons();
    void SumMovement();
    /// This frame's turn by the gamepad.
    Vec2 StickLook() const { return {AccelerateInput(lookInput.x), AccelerateInput(lookInput.y)}; }
    /// Lets go of what the touch controls would not overwrite.
    void ReleaseKeys();

private:
    Vec2 moveInput{0};
    Vec2 lookInput{0};
    // Whether each direction of the d-pad has been reported as pressed.
    bool xbdpLstate = false;
    bool xbdpRstate = false;
    bool xbdpUstate = false;
    bool xbdpDstate = false;
};

}  // namespace tessera
