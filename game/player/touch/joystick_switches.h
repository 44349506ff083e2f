#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Image;
class Joystick;
class TimeManager;
class UIGamePlay;

/// Enables the HUD's stick again whenever something has disabled it.
class JoystickCheck : public Component {
public:
    static void Describe(Type<JoystickCheck>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<UIGamePlay> UIG;
    Ref<Joystick> joystick;
};

/// Takes the stick away for as long as it is enabled. It belongs in the sniper scenes, where the player stays put.
class HideJoystick : public Component {
public:
    /// The knob and the base.
    std::vector<Ref<Object>> joystick = std::vector<Ref<Object>>(2);
    Ref<Image> joystickArea;
    /// Whether a sniper scene also hides the stick's pictures; its touch area is switched off either way.
    bool hideJoystick = false;
    Ref<TimeManager> timeLevelManager;

    static void Describe(Type<HideJoystick>& type);

    /// The first object of that name, active or not.
    static Ref<Object> FindObject(const std::string& name);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    bool ShouldHide() const;
    void ShowStick(bool shown) const;
};

}  // namespace tessera
