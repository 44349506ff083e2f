/*
 * Decides which canvases are visible after each scene load and passes values from the game to the
 * HUD. The first root to be created registers itself, survives scene changes and listens for
 * loads; SwitchCanvases then compares the scene's name and calls the matching Show method. The two
 * sensitivities live in the store as whole numbers, are copied to the sliders at creation, and are
 * read from the sliders afterwards. Bars receive a share of their maximum, not the raw amount.
 */
#include "game/ui/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/storage/store.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kFirstTimeKey = "FirstTime";
constexpr std::string_view kMovementKey = "Movement";
constexpr std::string_view kCameraKey = "Camera";
constexpr int kDefaultSensitivity = 10;
constexpr float kSensitivityPerStep = 0.1f;

void SetSlider(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

// Slider value 10 gives 1 and 25 gives 2.5. The store is not read here, so the sliders have to be
// filled by InitSensitivity before the result matches what was saved. Without a slider the default
// keeps the result at 1 instead of 0.
float SensitivityOf(const Ref<Slider>& slider) {
    return (slider ? slider->value() : kDefaultSensitivity) * kSensitivityPerStep;
}

/// A bar without a maximum is empty.
float Share(float current, float max) {
    return max == 0 ? 0 : current / max;
}

}  // namespace

void UIManager::OnCreate() {
    // A second root, such as one that comes with a scene loaded again, goes before it registers
    // anything, so `instance`, the Locator and the load signal keep pointing at the first.
    if (instance) return DestroyNow(object());
    if (gameplay) Locator::Add(gameplay);
    Locator::Add(this);
    instance = this;
    object().KeepAcrossScenes();
    Scenes::Loaded().Add(this, &UIManager::SwitchCanvases);
    if (gameplay && gameplay->joystick()) gameplay->joystick()->CreateVirtualAxes();

    RestoreSensitivities();
    if (invulnerabilityPanel) {
        invulnerabilityCountText = invulnerabilityPanel->GetBelow<Text>(Search::All);
        invulnerabilityPanel->SetActive(false);
    }
}

void UIManager::LoadScene(const std::string& name, std::function<void()> onLoaded) {
    // Static, so it can be called before a root exists; the plain load covers that case as well as
    // a root without a loading screen.
    if (instance && instance->loader) {
        instance->loader->LoadAsync(name, std::move(onLoaded));
    } else {
        SceneManagement::LoadAsync(name);
    }
}

void UIManager::SwitchCanvases() {
    // A scene that matches none of these names leaves the canvases as the previous scene had them.
    const std::string scene = SceneManagement::Name();
    if (IsCampaignLevel(scene)) ShowLevelHud();
    if (scene == SceneName::kLevelSelect) ShowLevelSelect();
    if (scene == SceneName::kMenu) ShowMenu();
}

bool UIManager::IsCampaignLevel(const std::string& scene) {
    // Looked up at the first need and then kept. While none is found, no scene counts as a level
    // and the next load tries again.
    if (!launchController) launchController = Locator::Get<LaunchController>();
    for (int level = 1; launchController && level <= launchController->levelCount(); ++level) {
        // The whole name has to match: with 12 levels, "Level12" is found in the last round and
        // "Level13" is not found at all.
        if (scene == fmt::format("Level{}", level)) return true;
    }
    return false;
}

void UIManager::ShowLevelHud() {
    SetShown(m_PowerUpCanvas, false);
    SetShown(m_GamePlayCanvas, true);
    if (gameplay && gameplay->joystick()) gameplay->joystick()->SetEnabled(true);
    // Puts the crosshairs back if the last level was left while the tap prompt was up. If the
    // prompt is not visible, the crosshairs are left alone.
    if (gameplay && IsShown(gameplay->tapIcon())) {
        SetShown(gameplay->tapIcon(), false);
        SetShown(gameplay->tapLabel(), false);
        SetShown(gameplay->crosshairs(), true);
    }
    SetShown(invulnerabilityPanel, false);
}

void UIManager::ShowLevelSelect() {
    SetShown(m_MenuCanvas, false);
    SetShown(m_GamePlayCanvas, false);
    // While the loading screen is up, the power-up screen waits for it to close; otherwise it
    // opens at once.
    if (IsShown(loader)) {
        loader->AddOnClose([self = Ref(this)] { self->OpenPowerUpScreen(); });
    } else {
        OpenPowerUpScreen();
    }
}

void UIManager::ShowMenu() {
    // However the last scene was left: the loading screen needs game time to close.
    Time::SetScale(1);
    SetShown(m_MenuCanvas, true);
    SetShown(m_GamePlayCanvas, false);
    SetShown(m_PowerUpCanvas, false);
}

void UIManager::OpenPowerUpScreen() {
    if (!m_PowerUpCanvas) return;
    m_PowerUpCanvas->SetActive(true);
    // The first child is switched on by itself, since showing the canvas does not bring back a
    // child that was hidden separately. The order below the canvas therefore matters.
    SetShown(m_PowerUpCanvas->Child(0), true);
}

void UIManager::CheckIfReturningFromLevel() {
    Log::Info("Is returning from level? {}", returnFromLevel);
    // Works once per return: the field goes back to 0 below, so a second call does nothing until
    // it is set to 1 again.
    if (returnFromLevel != 1) return;
    SetShown(modeSelectPopup, true);
    returnFromLevel = 0;
    Store::SetInt("ReturnToMenuFromLevelFinished", 0);
}

void UIManager::RestoreSensitivities() {
    // Any value but 1 counts as a first run, and the defaults are then written before
    // InitSensitivity reads them. Later runs keep what the player chose.
    if (Store::GetInt(kFirstTimeKey) != 1) {
        Store::SetInt(kFirstTimeKey, 1);
        Store::SetInt(kMovementKey, kDefaultSensitivity);
        Store::SetInt(kCameraKey, kDefaultSensitivity);
    }
    InitSensitivity();
}

// Moves the sliders only; the store changes when MovementChange and CameraChange run.
void UIManager::RestoreDefaults() {
    SetSlider(m_MovementSlider, kDefaultSensitivity);
    SetSlider(m_CameraSlider, kDefaultSensitivity);
}

void UIManager::InitSensitivity() {
    SetSlider(m_MovementSlider, static_cast<float>(Store::GetInt(kMovementKey, kDefaultSensitivity)));
    SetSlider(m_CameraSlider, static_cast<float>(Store::GetInt(kCameraKey, kDefaultSensitivity)));
}

void UIManager::CameraChange() {
    // Stored as a whole number, so a fraction in the slider's position is not kept for the next
    // run.
    if (m_CameraSlider) Store::SetInt(kCameraKey, ToInt(m_CameraSlider->value()));
}

void UIManager::MovementChange() {
    if (m_MovementSlider) Store::SetInt(kMovementKey, ToInt(m_MovementSlider->value()));
}

float UIManager::GetMovementSensitivity() const {
    return SensitivityOf(m_MovementSlider);
}

float UIManager::GetCameraSensitivity() const {
    return SensitivityOf(m_CameraSlider);
}

void UIManager::SetHealth(float current, float healthMax) {
    // Health above the maximum fills the bar and no more: 120 of 100 gives 1, while 30 of 120
    // gives 0.25.
    SetSlider(m_HealthBar, current > healthMax ? 1 : Share(current, healthMax));
}

void UIManager::SetStamina(float current, float max) {
    SetSlider(m_StaminaBar, Share(current, max));
}

void UIManager::SetAmmo(float current, float clipMax) {
    SetSlider(m_AmmoBar, Share(current, clipMax));
}

void UIManager::SetInvulnerabilityPanelStatus(bool invulnerabilityShield) {
    if (!invulnerabilityPanel) return;
    if (invulnerabilityShield) {
        // Showing it anew restarts its opening clip.
        invulnerabilityPanel->SetActive(false);
        invulnerabilityPanel->SetActive(true);
    } else if (const Ref<Animator> animator = invulnerabilityPanel->Get<Animator>()) {
        // This only starts the closing. The panel stays active until
        // DisableInvulnerabilityPanelEvent hides it, so that the clip can be seen.
        animator->Cue("CloseShieldTrigger");
    }
}

void UIManager::UpdateInvulnerabilityShieldText(const std::string& text) {
    if (invulnerabilityCountText) invulnerabilityCountText->text = text;
}

void UIManager::DisableInvulnerabilityPanelEvent() {
    SetShown(invulnerabilityPanel, false);
}

}  // namespace tessera
