#pragma once

#include "engine/scene/component.h"

namespace tessera {

class ScreenText;

/// Shows a named number in the screen text beside it. Offsets and the font's size are shares of the screen.
class MeterText : public Component {
public:
    Color textColor;
    float horizontalOffset = 0.0425f;
    float verticalOffset = 0.075f;
    float fontScale = 0.032f;

    static void Describe(Type<MeterText>& type);

protected:
    static constexpr float kNeverShown = -512;

    /// Does nothing while `value` is the one that was `shown` last.
    void Show(std::string_view label, float value, float& shown);

private:
    void OnFirstFrame() override;

    Ref<ScreenText> text_;
};

class HungerText : public MeterText {
public:
    float hungerGui = 0;

    static void Describe(Type<HungerText>& type);

private:
    void OnFrame() override { Show("Hunger : ", hungerGui, oldHungerGui); }

    float oldHungerGui = kNeverShown;
};

class ThirstText : public MeterText {
public:
    float thirstGui = 0;

    static void Describe(Type<ThirstText>& type);

private:
    void OnFrame() override { Show("Thirst : ", thirstGui, oldThirstGui); }

    float oldThirstGui = kNeverShown;
};

}  // namespace tessera
