/*
 * Holds requests for the game services until the player has agreed. GPSCheckSource stores the
 * request's number in source; with consent it goes straight on to CarryOnWithTheEventThen,
 * otherwise the window opens and the number waits until PermissionGranted or CloseWindow picks it
 * up. Since source is shared between these steps, it has to be set before they run. A level's end
 * finishes in a routine that hides the window, waits briefly and hands over to the EnemyCounter.
 */
#include "game/services/gps_checker.h"

#include "engine/scene/find.h"
#include "game/core/launch_controller.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/levels/enemy_counter.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/services/consent.h"
#include "game/services/consent_buttons.h"
#include "game/ui/leaderboards/all_leaderboards_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

enum Source { kLeaderboardScreen = 0, kLevelEnd = 1, kResultScreenPost = 2 };

/// Real seconds, so that a paused level's end still gets there.
constexpr float kResultScreenDelay = 0.1f;

}  // namespace

void GPSChecker::Describe(Type<GPSChecker>& type) {
    type.Field("GPSWindow", &GPSChecker::GPSWindow)
        .Field("AllLeaderboardPanel", &GPSChecker::AllLeaderboardPanel)
        .Field("RSLeaderboardButton", &GPSChecker::RSLeaderboardButton)
        .Field("source", &GPSChecker::source);
    type.Method("GPSCheckSource", &GPSChecker::GPSCheckSource)
        .Method("CheckGPSFlag", &GPSChecker::CheckGPSFlag)
        .Method("PermissionGranted", static_cast<void (GPSChecker::*)()>(&GPSChecker::PermissionGranted))
        .Method("PermissionGranted", static_cast<void (GPSChecker::*)(int)>(&GPSChecker::PermissionGranted))
        .Method("CarryOnWithTheEventThen", &GPSChecker::CarryOnWithTheEventThen)
        .Method("StartResultScreen", &GPSChecker::StartResultScreen)
        .Method("ResultScreenCall", &GPSChecker::ResultScreenCall)
        .Method("CloseWindow", &GPSChecker::CloseWindow);
}
TESSERA_CLASS(GPSChecker);

void GPSChecker::GPSCheckSource(int newSource) {
    // Stored even when the window opens, because its buttons come back later without a number of
    // their own.
    source = newSource;
    CheckGPSFlag();
}

void GPSChecker::CheckGPSFlag() {
    if (Consent::Given()) return CarryOnWithTheEventThen();
    SetShown(GPSWindow, true);
}

void GPSChecker::PermissionGranted() {
    Consent::Give();
    // Without a launch controller no sign-in starts, but the consent stays stored and the request
    // still goes on.
    if (LaunchController::Instance) LaunchController::Instance->GooglePlayLogIn();
    CarryOnWithTheEventThen();
}

void GPSChecker::PermissionGranted(int newSource) {
    source = newSource;
    PermissionGranted();
}

void GPSChecker::CarryOnWithTheEventThen() {
    Log::Info("GPS Event: {}", source);
    switch (source) {
        case kLeaderboardScreen: {
            SetShown(AllLeaderboardPanel, true);
            const auto screen = AllLeaderboardPanel ? AllLeaderboardPanel->Get<AllLeaderboardsManager>()
                                                    : Ref<AllLeaderboardsManager>();
            if (screen) screen->LogIn();
            break;
        }
        case kLevelEnd: StartResultScreen(); break;
        case kResultScreenPost: {
            // Searched for when no button was assigned, and then kept for the next post.
            if (!RSLeaderboardButton) {
                if (const auto button = Find::ByType<GPSLeaderboardButton>()) RSLeaderboardButton = button->object();
            }
            // Hides the button's parent, so whatever else sits under that parent goes with it.
            if (RSLeaderboardButton) SetShown(RSLeaderboardButton->parent(), false);
            if (const auto resultScreen = Find::ByType<ResultScreenController>()) resultScreen->UpdateLeaderboard();
            Log::Info("Loggin into the leaderboard-------------------------------");
            break;
        }
        default: break;
    }
}

void GPSChecker::StartResultScreen() {
    StartRoutine("ResultScreenCall", ResultScreenCall());
}

Routine GPSChecker::ResultScreenCall() {
    SetShown(GPSWindow, false);
    Log::Info("Closing window");
    // The window is already hidden during this wait, and the counter is looked up after it, so one
    // that appears meanwhile is still found.
    co_await WaitForRealSeconds(kResultScreenDelay);
    if (const auto counter = Find::ByType<EnemyCounter>()) counter->StartResultScreen();
}

void GPSChecker::CloseWindow() {
    SetShown(GPSWindow, false);
    // Declining sources 0 and 2 just closes the window.
    if (source == kLevelEnd) StartResultScreen();
}

}  // namespace tessera
