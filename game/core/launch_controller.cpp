/*
 * Keeps one launch object alive across scenes and does the start-up work from it. OnCreate claims
 * Instance, registers with the Locator and, if consent has been given, starts a routine that signs
 * the player in after a delay; the first frame then writes two build settings to the store. The
 * sign-in signal is held per run and not in the component, so a listener can subscribe without an
 * instance.
 */
#include "game/core/launch_controller.h"

#include "engine/base/strings.h"
#include "engine/online/game_services.h"
#include "engine/storage/store.h"
#include "game/core/locator.h"
#include "game/levels/power_up.h"
#include "game/services/consent.h"
#include "game/ui/shell/back_button.h"

namespace tessera {
namespace {

constexpr float kLogInDelay = 5;

struct SignInCallbacks {
    Signal<> signal;
};

}  // namespace

void LaunchController::Describe(Type<LaunchController>& type) {
    type.Field("_studio", &LaunchController::_studio)
        .Field("OrvelPro", &LaunchController::OrvelPro)
        .Field("desktop", &LaunchController::desktop)
        .Field("nextUnlockedLevel", &LaunchController::nextUnlockedLevel)
        .Field("_levels", &LaunchController::_levels);
    type.State("_autoWatchTime", &LaunchController::_autoWatchTime)
        .State("autoWatchTime", &LaunchController::autoWatchTime)
        .State("levelCount", &LaunchController::levelCount)
        .State("studio", &LaunchController::studio)
        .State("Email", &LaunchController::Email);
    type.Method("GooglePlayLogIn", &LaunchController::GooglePlayLogIn)
        .Method("GooglePlayLogout", &LaunchController::GooglePlayLogout);
}
TESSERA_CLASS(LaunchController);

Signal<>& LaunchController::m_action() {
    return PerRun<SignInCallbacks>().signal;
}

std::string LaunchController::Email() const {
    switch (_studio) {
        case Studio::Morrowgate: return "hello@morrowgate.example";
        case Studio::Ashgrove: return "hello@ashgrove.example";
        case Studio::Kestrelmoor: return "hello@kestrelmoor.example";
        default: return "hello@fenwold.example";
    }
}

void LaunchController::OnCreate() {
    // A second copy, such as one from a reloaded scene, goes at once, before it can start another
    // sign-in, register itself or take over Instance.
    if (Instance) return DestroyNow(object());
    // Consent is read only once here, so a player who agrees later stays signed out until
    // something calls GooglePlayLogIn.
    if (Consent::Given()) StartRoutine(LogInLater());
    // Modes that start straight from the menu never show the offer, which would otherwise be the first to read them.
    PowerUp::Load();
    Instance = this;
    Locator::Add(this);
    object().KeepAcrossScenes();
}

void LaunchController::OnFirstFrame() {
    Store::SetInt("OrvelPro", OrvelPro ? 1 : 0);
    // The stored flag is the reverse of the field: desktop = false writes 1.
    Store::SetInt("MobileDevice", desktop ? 0 : 1);
    Store::Save();
}

void LaunchController::OnFrame() {
    BackButton::Update();
}

Routine LaunchController::LogInLater() {
    co_await Seconds(kLogInDelay);
    GooglePlayLogIn();
}

void LaunchController::GooglePlayLogIn() {
    GameServices::Activate();
    // An open session returns before the callback is set up, so m_action is not raised a second
    // time for it.
    if (GameServices::SignedIn()) return;
    GameServices::SignIn(this, [](bool success) {
        if (success) m_action()();
        Log::Info("GooglePlayLogin.success: {} ------------------------------------------------------",
                  ToText(success));
    });
}

void LaunchController::GooglePlayLogout() {
    GameServices::SignOut();
}

}  // namespace tessera
