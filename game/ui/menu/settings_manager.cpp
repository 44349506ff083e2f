/*
 * Runs the settings pop-up from opening to closing, with its FPS switch, and shows a slider's
 * value as a percentage. OnEnable and OnDisable form a pair: the first gives the back button a way
 * to close the pop-up and hides m_CameraMoveTouch, the second undoes both. CloseButtonClicked
 * switches the object off and then decides whether the pause panel returns. SensitivityPercentage
 * works apart from this and follows its slider's change event.
 */
#include "game/ui/menu/settings_manager.h"

#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/studio_settings.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/playtest/fps_display.h"
#include "game/services/rate_us_manager.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/visibility.h"

namespace tessera {

void SettingsManager::ToggleButton::Describe(Type<ToggleButton>& type) {
    type.Field("on", &ToggleButton::on)
        .Field("left", &ToggleButton::left)
        .Field("right", &ToggleButton::right)
        .Field("onSprite", &ToggleButton::onSprite)
        .Field("offSprite", &ToggleButton::offSprite);
}

// The two halves show opposite sprites: on gives left onSprite and right offSprite, and off swaps
// them. A missing half is skipped, and the state is kept all the same.
void SettingsManager::ToggleButton::TurnOn(bool value) {
    on = value;
    if (left) left->texture = on ? onSprite : offSprite;
    if (right) right->texture = on ? offSprite : onSprite;
}

void SettingsManager::Describe(Type<SettingsManager>& type) {
    type.Field("m_CameraMoveTouch", &SettingsManager::m_CameraMoveTouch)
        .Field("MyPauseCanvas", &SettingsManager::MyPauseCanvas)
        .Field("rateUsButton", &SettingsManager::rateUsButton)
        .Field("privacyPolicyButton", &SettingsManager::privacyPolicyButton)
        .Field("m_SettingsText", &SettingsManager::m_SettingsText)
        .Field("m_FpsText", &SettingsManager::m_FpsText)
        .Field("toggleButton", &SettingsManager::toggleButton);
    type.State("m_RateUsClicked", &SettingsManager::m_RateUsClicked);
    type.Method("CloseButtonClicked", &SettingsManager::CloseButtonClicked)
        .Method("RemovePopup", &SettingsManager::RemovePopup)
        .Method("RateUsClicked", &SettingsManager::RateUsClicked)
        .Method("ToggleFPS", &SettingsManager::ToggleFPS);
}
TESSERA_CLASS(SettingsManager);

void SettingsManager::OnFirstFrame() {
    toggleButton.Initialize();
}

void SettingsManager::OnEnable() {
    // Back runs the same method as the close button, so the pause panel returns that way too.
    BackButton::AddPopUpFunctionality([self = Ref(this)] { self->CloseButtonClicked(); });
    // Cleared at each opening, so that a click from an earlier visit does not keep OnDisable from
    // restarting the clock.
    m_RateUsClicked = false;
    SetShown(m_CameraMoveTouch, false);
    SetShown(rateUsButton, RateUsManager::LeadsAnywhere());
}

void SettingsManager::OnDisable() {
    BackButton::CloseCurrentPopUp();
    // In a level too, or the view could no longer be turned by touch.
    SetShown(m_CameraMoveTouch, true);
    // Outside the menu the clock is left alone, so closing the settings over a paused level does
    // not set it running.
    if (SceneManagement::Name() != SceneName::kMenu) return;
    // Acts on a stopped clock alone; any other speed is kept.
    if (Time::Scale() == 0 && !m_RateUsClicked) Time::SetScale(1);
}

void SettingsManager::CloseButtonClicked() {
    object().SetActive(false);
    // The firing range pauses as a level does, and its pause panel opened these settings.
    SetShown(MyPauseCanvas, SceneManagement::IsLevel() || SceneManagement::Name() == SceneName::kRange);
}

void SettingsManager::ToggleFPS() {
    const Ref<LaunchController> controller = Locator::Get<LaunchController>();
    // The overlay is looked for on the launch controller's object. When it is missing the switch
    // is not pressed either, so the two do not drift apart.
    const Ref<FPSDisplay> overlay = controller ? controller->Get<FPSDisplay>() : Ref<FPSDisplay>();
    if (!overlay) return;
    toggleButton.Press();
    overlay->SetEnabled(toggleButton.On());
}

void SensitivityPercentage::Describe(Type<SensitivityPercentage>& type) {
    type.Field("m_Slider", &SensitivityPercentage::m_Slider);
    type.State("m_Text", &SensitivityPercentage::m_Text);
}
TESSERA_CLASS(SensitivityPercentage);

std::string SensitivityPercentage::Label(float value) {
    // A slider value of 2.5 gives "25%" and 7.25 gives "72.5%": the g format keeps up to seven
    // significant digits and drops closing zeros.
    return fmt::format("{:.7g}%", value * 10);
}

void SensitivityPercentage::OnFirstFrame() {
    m_Text = Get<Text>();
    // The event tells of later changes, so the starting value is written by hand, once m_Text has
    // been found.
    Write();
    if (m_Slider) m_Slider->changed.Add(this, &SensitivityPercentage::Write);
}

void SensitivityPercentage::Write() {
    if (m_Text && m_Slider) m_Text->text = Label(m_Slider->value());
}

}  // namespace tessera
