#pragma once

#include <functional>
#include <string>

#include "engine/online/adverts.h"
#include "engine/scene/component.h"

namespace tessera {

class UIManager;

/// Where a rewarded video was asked for. It decides what the game shows when there is no network.
enum class RewardPlace { SaveMe = 0, EarnAmmo = 1, FreeCubes = 2, powerUp = 3 };

/// The game's one way to a rewarded video. It keeps one loaded, shows it when asked, and turns what becomes of it into
/// the asker's two actions: the reward, and a second action that follows whether or not the reward does. When there
/// is no video to show the reward comes at once; when there is no network at all, a pop-up says so and it does not.
class MaxAds : public Component {
public:
    /// The first copy, which lives for the whole run; later copies come and go with their scene.
    static inline Ref<MaxAds> instance;

    /// The advert network's account key.
    std::string MAX_key;
    std::string rewardedAdUnitId = "<YOUR_REWARDED_AD_UNIT_ID>";
    /// The latest request's actions, which each replaces. They belong to the asker, and may be empty.
    std::function<void()> giveReward;
    std::function<void()> secundaryAction;
    Ref<UIManager> uiManager;
    RewardPlace rewardPlace = RewardPlace::SaveMe;

    static void Describe(Type<MaxAds>& type);

    void ShowAd(std::function<void()> action, RewardPlace place, std::function<void()> otherAction);
    /// Shows a ready video, or gives what the latest request asked for. It does not look at the network.
    void ShowAd();
    void LoadAd() { LoadRewardedAd(); }
    void Debugger();
    void InitializeRewardedAds();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void LoadRewardedAd();
    /// Keeps one retry waiting at most for the whole game, however many copies hear of the failure.
    void RetryLoad();
    void ShowNoInternetPanel();
    /// No video to show: the reward comes at once, and another video is asked for.
    void RewardWithoutVideo();
    bool Connected() const;
    void Log(const std::string& msg) const;

    void OnSdkInitialized();
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const AdvertReward& reward);
};

}  // namespace tessera
