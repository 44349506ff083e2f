#pragma once

#include "game/player/input_snapshot.h"

namespace tessera {

class UIInputManager;
class UIManager;

/// The one place where the player's input is read, from keys, gamepad or touch controls alike.
class InputControl : public InputSnapshot {
public:
    /// Keys, mouse and gamepad rather than touch. It follows the device last used.
    bool keyboard = false;
    /// Its pitch slows the touch look: by the first factor beyond 30 degrees, by the second beyond 60.
    Ref<Transform> m_Camera;
    float m_XLookSlow1 = 0;
    float m_XLookSlow2 = 0;

    static void Describe(Type<InputControl>& type);

    float mouseWheel() const;
    void OnZoomButtonClick();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowLastDevice();
    void ReadTouch(UIInputManager& touch);
    void ReadShownButtons(UIInputManager& touch);
    /// Adds the HUD's carry and throw buttons to the keys for them.
    void ReadCarryButtons(const UIInputManager& touch);
    void ReadTouchLook();
    float PitchFactor() const;

    Ref<UIManager> managerUI;
    bool carryWasHeld = false;
};

/// The same snapshot for a rig that has no touch controls.
class InputControlKeyboard : public InputSnapshot {
public:
    bool exitHold = false;
    float mouseWheel = 0;

    static void Describe(Type<InputControlKeyboard>& type);

private:
    void OnFrame() override;
};

}  // namespace tessera
