#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

class Text;
class Widget;

/// The HUD's count of cubes. It counts toward the balance, speeding up as it goes, green and swelling while it earns,
/// red and shrinking while it spends.
class CubePickupUI : public Component {
public:
    Ref<Text> label;
    /// The part that swells and shrinks.
    Ref<Widget> panel;
    Shared<Sound> EarningSound;
    Shared<Sound> SpendingSound;
    /// Cubes per second, each second.
    float Acceleration = 50;
    float scaleSpeed = 2.5f;
    float textNormalScale = 1;
    float textLargeScale = 2;
    float textSmallScale = 0.5f;
    Color EarningColor{0, 1, 0, 1};
    Color SpendingColor{1, 0, 0, 1};

    static void Describe(Type<CubePickupUI>& type);

    /// What it shows now.
    float CurrentBalance() const { return currentBalance; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Count();
    void Scale();
    void PlayOnce(const Shared<Sound>& sound);

    bool playingSound = false;
    float currentBalance = 0;
    float velocity = 0;
    /// +1 counting up, -1 counting down.
    float direction = 1;
    float targetBalance = 0;
    float textCurrentScale = 1;
    Color regularColor;
};

/// Shows the balance as it is stored, each time it is shown.
class CubesAmountText : public Component {
public:
    static void Describe(Type<CubesAmountText>& type);

private:
    void OnEnable() override;

    Ref<Text> MyText;
};

/// Plays its object's clip "CubesAmount" once.
class CurrencyScaleAnimation : public Component {
public:
    static void Describe(Type<CurrencyScaleAnimation>&);

private:
    void OnCreate() override;
};

}  // namespace tessera
