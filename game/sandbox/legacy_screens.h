#pragma once

#include "engine/scene/component.h"

namespace tessera {

class AmmoText;
class HealthText;
class HungerText;
class Text;
class ThirstText;
class UISwipe;

/// Says which way the last swipe over `swipe` went, and how many there have been.
class SwipeReadout : public Component {
public:
    Ref<UISwipe> swipe;
    Ref<Text> text;

    static void Describe(Type<SwipeReadout>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Swiped(std::string_view direction);

    int swipes_ = 0;
};

/// Buttons that change what the older screen texts show, as the player would.
class ScreenTextsPanel : public Component {
public:
    Ref<HealthText> health;
    Ref<AmmoText> ammo;
    Ref<HungerText> hunger;
    Ref<ThirstText> thirst;
    int clip = 30;

    static void Describe(Type<ScreenTextsPanel>& type);

    void Hurt();
    void Heal();
    void Shoot();
    void Reload();
    void Starve();

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
