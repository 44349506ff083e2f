#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class Text;

/// Takes the hand-over from its first stage to the reward panel.
class TransitionAnimationsManager2 : public Component {
public:
    Ref<Object> etherObject;
    Ref<Object> transitionCanvas;
    Ref<Object> parentCanvas;

    static void Describe(Type<TransitionAnimationsManager2>& type);

    void ShowEther();
    void ShowRewards();

private:
    void OnFirstFrame() override;
};

/// The reward panel: it turns the cube balance into medals and coins for the sibling game, counts them up, counts down
/// the time left, saves them through the bridge and leads to the sibling game's page in the store. Its clip sets the
/// order, by the events that call these operations, and pauses at each reward until the next is due.
class TransitionAnimationsManager : public Component {
public:
    /// Counting steps, each of `kStepSeconds` of game time.
    static constexpr int kCountingSteps = 20;
    static constexpr float kStepSeconds = 0.01f;

    Ref<Animator> panelAnimator;
    Ref<Text> generalCurrencyText;
    Ref<Text> cubesText;
    Ref<Text> secondCubesText;
    Ref<Text> medalsText;
    Ref<Text> containerMedalsText;
    Ref<Text> coinsText;
    Ref<Text> containerCoinsText;
    Ref<Text> timerText;
    /// Their "{0}" becomes `medalsDivider` and `coinsMultiplier`, so that each says the rate in use.
    Ref<Text> medalRateText;
    Ref<Text> coinRateText;
    /// Seconds that the clip waits at each reward.
    float timeForNextReward = 1;
    /// Cubes to a medal; with 0 there are no medals.
    int medalsDivider = 1;
    /// Coins to a cube.
    int coinsMultiplier = 1;
    std::string finalChest;
    Ref<Object> continueButton;
    Ref<Object> openURLButton;
    /// Where the countdown starts, in seconds.
    int secondsToEnd = 0;
    /// One effect for each reward, hidden in order.
    std::vector<Ref<Object>> particles;

    static void Describe(Type<TransitionAnimationsManager>& type);

    /// Minutes and seconds, both without leading zeros: 65 is "1:5".
    static std::string TimeText(int seconds);

    void PauseAnimation();
    void ResumeAnimation();
    void HideParticles();
    void CubesCounter();
    void SecondCubesCounter();
    void ChangeButtons();
    void StartCounting();
    void SaveData();
    void OpenGameURL();

private:
    void OnFirstFrame() override;

    Routine AutomaticRewards();
    /// 0 counts toward the medals, 1 toward the coins.
    Routine CounterAnimation(int currentText);
    Routine RemainingTime();

    int currentReward = 0;
    int cubesAmt = 0;
    int finalMedals = 0;
    int finalCoins = 0;
};

}  // namespace tessera
