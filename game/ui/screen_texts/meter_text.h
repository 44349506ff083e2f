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
    /// Writes `written` for `value`.
    void Show(std::string_view label, float written, float& shown, float value);

private:
    void OnFirstFrame() override;

    Ref<ScreenText> text_;
};

class HealthText : public MeterText {
public:
    float healthGui = 0;
    /// Off, a health below 0 shows as 0.
    bool showNegativeHP = true;

    static void Describe(Type<HealthText>& type);

private:
    void OnFrame() override;

    float oldHealthGui = kNeverShown;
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

/// "Ammo : " with the rounds in the clip and those carried.
class AmmoText : public Component {
public:
    int ammoGui = 0;
    int ammoGui2 = 0;
    Color textColor;
    // Shares of the screen.
    float horizontalOffset = 0.95f;
    float verticalOffset = 0.075f;
    float horizontalOffsetAmt = 0.78f;
    float verticalOffsetAmt = 0.1f;
    float fontScale = 0.032f;

    static void Describe(Type<AmmoText>& type);

private:
    void OnEnable() override;
    void OnFrame() override;

    static constexpr int kNeverShown = -512;
    int oldAmmo = kNeverShown;
    int oldAmmo2 = kNeverShown;
};

}  // namespace tessera
