/*
 * Lists the members of UIManager under text names, so that they can be reached through its type
 * description, while the behaviour stays in ui_manager.cpp. Describe runs four parts in a fixed
 * order: play, panels, run-time state and methods. The includes bring the full definitions of
 * classes that the header only declares, which spares everything that includes the header from
 * pulling them in.
 */
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/levels/save_life_script.h"
#include "game/player/inventory/earn_ammo_script.h"
#include "game/player/inventory/earn_rocket_script.h"
#include "game/player/touch/ui_movement_touch.h"
#include "game/services/messages/dev_message_panel.h"
#include "game/services/rate_us_manager.h"
#include "game/ui/hud/cube_pickup_ui.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/panels/ui_difficulty_selection.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"

namespace tessera {

// The four parts are static members and not free functions because they take the addresses of
// private members such as `loader` and `gameplay`. The order of the calls is the order in which
// the members are declared to the type, so a new part belongs at the place where its entries
// should appear.
void UIManager::Describe(Type<UIManager>& type) {
    DescribeHud(type);
    DescribePanels(type);
    DescribeState(type);
    DescribeMethods(type);
}
TESSERA_CLASS(UIManager);

void UIManager::DescribeHud(Type<UIManager>& type) {
    // The names are plain strings that the compiler does not compare with the members, so renaming
    // a member leaves its text name as it was. Two pairs are easy to mix up: `m_EarnRocketButton`
    // refers to an EarnRocketScript, while `EarnRocketButton` is a plain object that can only be
    // shown or hidden as a whole.
    type.Field("m_MenuCanvas", &UIManager::m_MenuCanvas)
        .Field("m_GamePlayCanvas", &UIManager::m_GamePlayCanvas)
        .Field("m_PowerUpCanvas", &UIManager::m_PowerUpCanvas)
        .Field("m_HeadshotCanvas", &UIManager::m_HeadshotCanvas)
        .Field("m_LevelCompleteCanvas", &UIManager::m_LevelCompleteCanvas)
        .Field("saveMe", &UIManager::saveMe)
        .Field("m_SaveLifeButton", &UIManager::m_SaveLifeButton)
        .Field("m_EarnAmmoButton", &UIManager::m_EarnAmmoButton)
        .Field("m_EarnRocketButton", &UIManager::m_EarnRocketButton)
        .Field("m_HealthBar", &UIManager::m_HealthBar)
        .Field("m_AmmoBar", &UIManager::m_AmmoBar)
        .Field("m_StaminaBar", &UIManager::m_StaminaBar)
        .Field("crouchButton", &UIManager::crouchButton)
        .Field("nightVisionGoggles", &UIManager::nightVisionGoggles)
        .Field("EarnRocketButton", &UIManager::EarnRocketButton)
        .Field("ShootRocketButton", &UIManager::ShootRocketButton)
        .Field("rocketText", &UIManager::rocketText)
        .Field("killStreakText", &UIManager::killStreakText)
        .Field("m_GamePlayButtons", &UIManager::m_GamePlayButtons)
        .Field("m_CameraMovement", &UIManager::m_CameraMovement)
        .Field("m_MovementSlider", &UIManager::m_MovementSlider)
        .Field("m_CameraSlider", &UIManager::m_CameraSlider)
        .Field("m_TipSlider", &UIManager::m_TipSlider)
        .Field("m_LoadingText", &UIManager::m_LoadingText)
        .Field("m_CubeUIManager", &UIManager::m_CubeUIManager);
}

void UIManager::DescribePanels(Type<UIManager>& type) {
    // The private references in this part, such as `loader`, `gameplay` and `modeSelectPopup`,
    // have no setter and are not assigned in ui_manager.cpp. An entry dropped here would leave its
    // reference empty, and the null checks there would then skip the work without a message.
    type.Field("gameplay", &UIManager::gameplay)
        .Field("loader", &UIManager::loader)
        .Field("rateUs", &UIManager::rateUs)
        .Field("difficultySelection", &UIManager::difficultySelection)
        .Field("invulnerabilityPanel", &UIManager::invulnerabilityPanel)
        .Field("returnFromLevel", &UIManager::returnFromLevel)
        .Field("modeSelectPopup", &UIManager::modeSelectPopup)
        .Field("devMessagePanel", &UIManager::devMessagePanel)
        .Field("devMessagePanelScript", &UIManager::devMessagePanelScript)
        .Field("noInternetPopUp", &UIManager::noInternetPopUp)
        .Field("pausePanel", &UIManager::pausePanel)
        .Field("exitGamePanel", &UIManager::exitGamePanel);
}

void UIManager::DescribeState(Type<UIManager>& type) {
    // `launchController` and `invulnerabilityCountText` are found at run time, the first through
    // the Locator and the second below the panel. The accessors are listed beside the fields that
    // they read. AdsCount alone comes with a setter, so it can be written as well as read, while
    // GamePlay, Loader, RateUs and DifficultySelection are given by their getters only.
    type.State("launchController", &UIManager::launchController)
        .State("adsCount", &UIManager::adsCount)
        .State("invulnerabilityCountText", &UIManager::invulnerabilityCountText)
        .State("GamePlay", &UIManager::GamePlay)
        .State("Loader", &UIManager::Loader)
        .State("RateUs", &UIManager::RateUs)
        .State("DifficultySelection", &UIManager::DifficultySelection)
        .State("AdsCount", &UIManager::AdsCount, &UIManager::SetAdsCount);
}

void UIManager::DescribeMethods(Type<UIManager>& type) {
    // A private method can be listed too, as OpenPowerUpScreen shows, and can then be called by
    // its name from outside the class. LoadScene is static and has a second parameter, whose
    // default is not part of a function pointer, so a lambda takes the unused root and passes the
    // name alone. A load started by name therefore has no callback.
    type.Method("CheckIfReturningFromLevel", &UIManager::CheckIfReturningFromLevel)
        .Method("RestoreDefaults", &UIManager::RestoreDefaults)
        .Method("InitSensitivity", &UIManager::InitSensitivity)
        .Method("CameraChange", &UIManager::CameraChange)
        .Method("MovementChange", &UIManager::MovementChange)
        .Method("GetMovementSensitivity", &UIManager::GetMovementSensitivity)
        .Method("GetCameraSensitivity", &UIManager::GetCameraSensitivity)
        .Method("SetHealth", &UIManager::SetHealth)
        .Method("SetStamina", &UIManager::SetStamina)
        .Method("SetAmmo", &UIManager::SetAmmo)
        .Method("SetInvulnerabilityPanelStatus", &UIManager::SetInvulnerabilityPanelStatus)
        .Method("UpdateInvulnerabilityShieldText", &UIManager::UpdateInvulnerabilityShieldText)
        .Method("DisableInvulnerabilityPanelEvent", &UIManager::DisableInvulnerabilityPanelEvent)
        .Method("OpenPowerUpScreen", &UIManager::OpenPowerUpScreen)
        .Method("LoadScene", [](UIManager&, const std::string& name) { LoadScene(name); });
}

}  // namespace tessera
