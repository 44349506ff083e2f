/*
 * Connects requests for a rewarded video to the advert service's events. A request stores its two
 * actions and then takes one of three ways: the no-network pop-up, a ready video, or the reward at
 * once. Once a video is asked to show, the event handlers finish the request by running the stored
 * actions. Dismissal, a display failure and a reward without video each ask for the next video,
 * while a failed load waits for a retry.
 */
#include "game/services/adverts/max_ads.h"

#include "engine/host/application.h"
#include "engine/scene/time.h"
#include "game/core/locator.h"
#include "game/services/online/internet_connection.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// In seconds of game time: a failed load is asked again once the game runs on.
constexpr float kRetrySeconds = 3;
// This matches the name that Describe registers, because the delayed call is made by name.
constexpr std::string_view kLoad = "LoadRewardedAd";

void Run(const std::function<void()>& action) {
    // Calling an empty std::function throws, and a request may leave either action out.
    if (action) action();
}

}  // namespace

void MaxAds::Describe(Type<MaxAds>& type) {
    type.Field("MAX_key", &MaxAds::MAX_key).Field("rewardedAdUnitId", &MaxAds::rewardedAdUnitId);
    type.State("uiManager", &MaxAds::uiManager).State("rewardPlace", &MaxAds::rewardPlace);
    // The cast picks the overload without arguments, as the name alone is ambiguous.
    type.Method("ShowAd", static_cast<void (MaxAds::*)()>(&MaxAds::ShowAd))
        .Method("LoadAd", &MaxAds::LoadAd)
        .Method("Debugger", &MaxAds::Debugger)
        .Method("InitializeRewardedAds", &MaxAds::InitializeRewardedAds)
        .Method("LoadRewardedAd", &MaxAds::LoadRewardedAd);
}
TESSERA_CLASS(MaxAds);

void MaxAds::OnCreate() {
    // Each return to the menu brings another copy, which stays with its scene.
    if (instance) return;
    instance = this;
    object().KeepAcrossScenes();
}

void MaxAds::OnFirstFrame() {
    AdvertEvents& events = Adverts::Events();
    // Listening comes before the start, so that the started event cannot be missed.
    events.started.Add(this, &MaxAds::OnSdkInitialized);
    Adverts::SetKey(MAX_key);
    Adverts::Start();
    InitializeRewardedAds();
}

void MaxAds::InitializeRewardedAds() {
    AdvertEvents& events = Adverts::Events();
    events.loaded.Add(this, &MaxAds::OnRewardedAdLoadedEvent);
    events.loadFailed.Add(this, &MaxAds::OnRewardedAdFailedEvent);
    events.displayFailed.Add(this, &MaxAds::OnRewardedAdFailedToDisplayEvent);
    events.displayed.Add(this, &MaxAds::OnRewardedAdDisplayedEvent);
    events.clicked.Add(this, &MaxAds::OnRewardedAdClickedEvent);
    events.hidden.Add(this, &MaxAds::OnRewardedAdDismissedEvent);
    events.rewarded.Add(this, &MaxAds::OnRewardedAdReceivedRewardEvent);
    // The load comes last, once the handlers that hear its outcome are in place.
    LoadRewardedAd();
}

void MaxAds::LoadRewardedAd() {
    Adverts::Load(rewardedAdUnitId);
}

void MaxAds::RetryLoad() {
    // The first copy keeps the retry while it lives; every copy hears each failure, and would otherwise add its own.
    MaxAds& keeper = instance ? *instance : *this;
    // With three copies alive, the first to hear a failure queues the call and the other two find
    // it pending.
    if (!keeper.HasPendingCall(kLoad)) keeper.CallAfter(kRetrySeconds, kLoad);
}

void MaxAds::ShowAd(std::function<void()> action, RewardPlace place, std::function<void()> otherAction) {
    // The request is stored before any of the ways out, since the pop-up, the immediate reward and
    // the event handlers all read it from these fields.
    rewardPlace = place;
    giveReward = std::move(action);
    secundaryAction = std::move(otherAction);
    Log("Request MAX reward");
    if (!uiManager) uiManager = Locator::Get<UIManager>();
    // The network is checked before the video, so even a loaded one is not shown offline.
    if (!Connected()) return ShowNoInternetPanel();
    if (Adverts::Ready(rewardedAdUnitId)) return Adverts::Show(rewardedAdUnitId);
    Log("No fill, give reward");
    RewardWithoutVideo();
}

void MaxAds::ShowAd() {
    Log("SHOWING AD SIMPLE?");
    if (Adverts::Ready(rewardedAdUnitId)) return Adverts::Show(rewardedAdUnitId);
    RewardWithoutVideo();
}

void MaxAds::RewardWithoutVideo() {
    // Here the reward runs before the second action. With a video the second action already runs
    // when the video is displayed.
    Run(giveReward);
    Run(secundaryAction);
    LoadRewardedAd();
}

void MaxAds::Debugger() {
    Adverts::ShowDebugger();
}

bool MaxAds::Connected() const {
    // Without a connection checker in the game, the device's own answer is the one it would give.
    return InternetConnection::instance ? InternetConnection::instance->HasConnection() : Application::Online();
}

void MaxAds::ShowNoInternetPanel() {
    UIManager* ui = uiManager.get();
    const Ref<Object> popUp = ui ? ui->noInternetPopUp : Ref<Object>();
    switch (rewardPlace) {
        case RewardPlace::SaveMe:
            // The offer's countdown is paused while the pop-up is up.
            if (ui && ui->saveMe) ui->saveMe->PauseCounter(true);
            SetShown(popUp, true);
            break;
        case RewardPlace::EarnAmmo:
            if (ui) SetShown(ui->pausePanel, true);
            // Game time stops here, so a retry that is waiting for a load waits too.
            Time::SetScale(0);
            SetShown(popUp, true);
            break;
        case RewardPlace::FreeCubes:
            if (ui) ui->object().SetActive(true);
            SetShown(popUp, true);
            break;
        case RewardPlace::powerUp: SetShown(popUp, true); break;
    }
    // Only the second action runs; giveReward stays stored and is not called here.
    Run(secundaryAction);
}

void MaxAds::Log(const std::string& msg) const {
    tessera::Log::Info("MAX {}", msg);
}

void MaxAds::OnSdkInitialized() {
    Log("SDK is initialized!");
}

void MaxAds::OnRewardedAdLoadedEvent(const std::string&) {
    Log("The ad is loaded!");
}

void MaxAds::OnRewardedAdFailedEvent(const std::string&, int) {
    Log("The ad failed");
    // A failed load waits for the delay instead of loading at once, which could repeat without
    // pause while loads keep failing.
    RetryLoad();
}

void MaxAds::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    Log("The ad failed to display");
    LoadRewardedAd();
    // The display event's handler would have run this action; running it here lets the asker go
    // on, without the reward.
    Run(secundaryAction);
}

void MaxAds::OnRewardedAdDisplayedEvent(const std::string&) {
    Log("The ad is shown");
    Run(secundaryAction);
}

void MaxAds::OnRewardedAdClickedEvent(const std::string&) {}

void MaxAds::OnRewardedAdDismissedEvent(const std::string&) {
    Log("The ad was dismissed");
    // A shown video is used up, so the next one is requested as soon as this one closes.
    LoadRewardedAd();
}

void MaxAds::OnRewardedAdReceivedRewardEvent(const std::string&, const AdvertReward&) {
    Log("Give the reward!");
    Run(giveReward);
}

}  // namespace tessera
