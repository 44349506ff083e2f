/*
 * Counts a death, stops time and runs down the seconds left to accept the offer to go on. Enabling
 * the object sets all of this off: Open stores the death and starts Countdown, and the time scale
 * then goes to 0. The offer is declined either by the countdown, through the button that the UI
 * manager holds, or by RemovePopup, through the SaveLifeScript on the same object.
 */
#include "game/ui/panels/ui_save_me.h"

#include "engine/base/strings.h"
#include "engine/scene/find.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/save_life_script.h"
#include "game/player/touch/joystick.h"
#include "game/services/online/internet_ping.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kDeaths = "Deaths";
constexpr int kDefaultSeconds = 15;

}  // namespace

void UISaveMe::Describe(Type<UISaveMe>& type) {
    type.Field("saveButtonGameObject", &UISaveMe::saveButtonGameObject)
        .Field("noInternetGameObject", &UISaveMe::noInternetGameObject)
        .Field("selfDestructLabel", &UISaveMe::selfDestructLabel);
    type.State("isPaused", &UISaveMe::isPaused)
        .State("closeSeconds", &UISaveMe::closeSeconds)
        .State("deaths", &UISaveMe::deaths);
    type.Method("Open", &UISaveMe::Open)
        .Method("PauseCounter", &UISaveMe::PauseCounter)
        .Method("InternetAvailable", &UISaveMe::InternetAvailable)
        .Method("RemovePopup", &UISaveMe::RemovePopup);
}
TESSERA_CLASS(UISaveMe);

void UISaveMe::OnFirstFrame() {
    saveLife = Get<SaveLifeScript>();
    UI = Locator::Get<UIManager>();
    touchController = Find::ByType<Joystick>();
}

void UISaveMe::OnEnable() {
    Open();
    Time::SetScale(0);
}

void UISaveMe::Open() {
    SetShown(touchController, false);
    deaths = Store::GetInt(kDeaths) + 1;
    if (const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance())
        difficulty->IncrementDeath();
    // Saved at once, so the death still counts if the game is closed while the pop-up shows.
    Store::SetInt(kDeaths, deaths);
    Store::Save();
    StartRoutine(Countdown());
}

void UISaveMe::OnDisable() {
    SetShown(touchController, true);
}

// Counting from -1 makes the first label show the full time. With 15 seconds the labels run from
// 15 down to 0, and the pass after 0 declines. The test for the end comes before the pause, so
// isPaused no longer holds a countdown that has reached it.
Routine UISaveMe::Countdown() {
    closeSeconds = -1;
    const Ref<LaunchController> launch = Locator::Get<LaunchController>();
    const int closeTime = launch ? launch->autoWatchTime() : kDefaultSeconds;
    while (true) {
        if (closeSeconds >= closeTime) {
            if (UI && UI->m_SaveLifeButton) UI->m_SaveLifeButton->DontSave();
            co_return;
        }
        if (!isPaused) ++closeSeconds;
        if (selfDestructLabel) {
            selfDestructLabel->text =
                "This message will self-destruct in " + ToText(closeTime - closeSeconds) + " Seconds";
        }
        // Scaled time stands still at a scale of 0, so the wait has to run on real seconds.
        co_await WaitForRealSeconds(1);
    }
}

void UISaveMe::InternetAvailable() {
    // The probe belongs to the menu: in a level it has gone, but its last answer is still the best one there is.
    const Ref<InternetPing> probe = InternetPing::Instance();
    // Having no probe counts as being offline.
    const bool online = probe.assigned() && probe->m_InternetAvailable;
    SetShown(saveButtonGameObject, online);
    SetShown(noInternetGameObject, !online);
}

void UISaveMe::RemovePopup() {
    if (saveLife) saveLife->DontSave();
}

}  // namespace tessera
