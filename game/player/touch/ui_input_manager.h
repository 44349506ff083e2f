#pragma once

#include "engine/scene/component.h"

namespace tessera {

class UIButton;
class UIMovementTouch;

/// Holds the HUD's gameplay buttons and the stick's directions, with one query for each.
class UIInputManager : public Component {
public:
    Ref<UIButton> m_RightSwapButton;
    Ref<UIButton> m_LeftSwapButton;
    Ref<UIButton> m_FireButton;
    Ref<UIButton> m_ReloadButton;
    Ref<UIButton> m_ZoomButton;
    Ref<UIButton> m_JumpButton;
    Ref<UIButton> m_RunButton;
    Ref<UIButton> m_CrouchButton;
    Ref<UIButton> m_PauseButton;
    Ref<UIButton> m_PickUpButton;
    /// Held to carry a crate, and pressed while carrying to throw it. Shown only while they have a use.
    Ref<UIButton> m_CarryButton;
    Ref<UIButton> m_ThrowButton;
    Ref<UIMovementTouch> m_MoveCamera;
    /// `Movement` writes these four every frame.
    bool getLeft = false;
    bool getRight = false;
    bool getForward = false;
    bool getBack = false;

    static void Describe(Type<UIInputManager>& type);

    /// The first living one; empty until a HUD has been shown.
    static Ref<UIInputManager> Instance() { return instance(); }

    // True while the button is held.
    bool GetFire() const;
    bool GetRun() const;
    bool GetCrouch() const;
    bool GetPickUp() const;
    bool GetCarry() const;
    bool GetThrow() const;
    bool GetRightSwap() const;
    bool GetleftSwap() const;

    // True once for each press, for whoever asks first.
    bool GetReload();
    bool GetZoom();
    bool GetJump();
    bool GetPause();

    bool GetForward() const { return getForward; }
    bool GetBack() const { return getBack; }
    bool GetLeft() const { return getLeft; }
    bool GetRight() const { return getRight; }
    bool GetFastWalk() const { return true; }

private:
    static Ref<UIInputManager>& instance();

    void OnCreate() override;
};

}  // namespace tessera
