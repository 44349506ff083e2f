#pragma once

#include "engine/scene/component.h"

namespace tessera {

class UIInputManager;
class UIManager;

/// The one place where the player's input is read. Every frame it turns keys, gamepad or touch controls into plain
/// fields: a hold is true while its control is down, a press for one frame.
class InputControl : public Component {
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

    /// Keys, mouse and gamepad rather than touch. It follows the device last used.
    bool keyboard = false;
    /// Its pitch slows the touch look: by the first factor beyond 30 degrees, by the second beyond 60.
    Ref<Transform> m_Camera;
    float m_XLookSlow1 = 0;
    float m_XLookSlow2 = 0;

    static void Describe(Type<InputControl>& type);

    float mouseWheel() const;
    void OnZoomButtonClick();
    /// A stick's quadratic response, as a turn for this frame.
    static float AccelerateInput(float input);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowLastDevice();
    void ReadGamepad();
    void ReadKeyboard();
    void ReadTouch(UIInputManager& touch);
    void ReadTouchLook();
    void ReadCommonButtons();
    void ReadDirectionButtons();
    void ReadTriggerButtons();
    void ReadWeaponSlots();
    void SumMovement();
    float PitchFactor() const;

    Ref<UIManager> managerUI;
    Vec2 moveInput;
    Vec2 lookInput;
    // Whether each direction of the d-pad has been reported as pressed.
    bool xbdpLstate = false;
    bool xbdpRstate = false;
    bool xbdpUstate = false;
    bool xbdpDstate = false;
};

}  // namespace tessera
