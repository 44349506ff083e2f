#pragma once

#include "engine/scene/component.h"

namespace tessera {

class InputControl;
class Joystick;
class WidgetGroup;

/// Fits the HUD and the player's input to the device last used, and holds the mouse for as long as there is play.
class ControlScheme : public Component {
public:
    /// Drawn for fingers only. They stay in reach while unseen, so that the first touch already counts.
    Ref<WidgetGroup> touchControls;
    /// While it is out of use, the keys and the gamepad cannot walk either.
    Ref<Joystick> stick;
    /// The end of a level hides it; each new scene gets it back.
    Ref<Object> lookZone;

    static void Describe(Type<ControlScheme>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void ShowLookZone();
    void FollowDevice();
    bool StickInUse() const;
    Routine HoldMouseDuringPlay();

    Ref<InputControl> player_;
};

}  // namespace tessera
