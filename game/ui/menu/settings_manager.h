#pragma once

#include "engine/assets/texture.h"
#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Image;
class Slider;
class Text;

/// The settings panel, from the menu or from a level's pause panel: it takes part in the back key, hides the look area
/// while it is open, and switches the frame-time overlay.
class SettingsManager : public Component, public IPopup {
public:
    /// The on and off switch of two halves, the lit one showing the state.
    struct ToggleButton {
        bool on = false;
        Ref<Image> left;
        Ref<Image> right;
        Shared<Texture> onSprite;
        Shared<Texture> offSprite;

        static void Describe(Type<ToggleButton>& type);

        void TurnOn(bool value);
        void Initialize() { TurnOn(false); }
        void Press() { TurnOn(!on); }
        bool On() const { return on; }
    };

    /// Rate-us was pressed while the panel was open.
    bool m_RateUsClicked = false;
    Ref<Object> m_CameraMoveTouch;
    /// Where a level returns to.
    Ref<Object> MyPauseCanvas;
    /// Hidden while the game has neither a store page nor a feedback address to lead to.
    Ref<Object> rateUsButton;
    Ref<Object> privacyPolicyButton;
    Ref<Text> m_SettingsText;
    Ref<Text> m_FpsText;

    static void Describe(Type<SettingsManager>& type);

    void CloseButtonClicked();
    void RemovePopup() override { CloseButtonClicked(); }
    void RateUsClicked() { m_RateUsClicked = true; }
    /// Only where the app controller carries the overlay; elsewhere the switch does not move.
    void ToggleFPS();
    const ToggleButton& Switch() const { return toggleButton; }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    ToggleButton toggleButton;
};

/// Writes its slider's value as a percentage, 10 being the whole.
class SensitivityPercentage : public Component {
public:
    Ref<Slider> m_Slider;

    static void Describe(Type<SensitivityPercentage>& type);

    /// "75%" for 7.5.
    static std::string Label(float value);

private:
    void OnFirstFrame() override;

    void Write();

    Ref<Text> m_Text;
};

}  // namespace tessera
