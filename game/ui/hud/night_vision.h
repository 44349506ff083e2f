#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessera {

class nightVisionLocateStuff;

/// The ambient light of a dark level once its power is cut, and with the night vision off.
inline constexpr Color kPowerCutLight{15 / 255.0f, 12 / 255.0f, 15 / 255.0f, 15 / 255.0f};

/// The two buttons that switch a dark level's night vision: a green world, a green sun and the goggles' mask.
class enableNightVision : public Component {
public:
    Ref<Object> buttonOn;
    Ref<Object> buttonOff;

    static void Describe(Type<enableNightVision>& type);

    void EnableNightVision();
    void DisableNightVision();
    /// One control serves both ways: it switches on what is off, and off what is on.
    void SwitchNightVision();
    /// Whether the player has it on.
    bool NightVisionOn() const { return nightVision; }

private:
    void OnEnable() override;
    void OnFrame() override;

    bool nightVision = false;
    Ref<nightVisionLocateStuff> nightlocator;
    bool located = false;
    Ref<Object> directionalLight;
    Ref<Object> Mask;
};

}  // namespace tessera
