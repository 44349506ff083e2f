#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace tessera {

class Animator;
class Image;
class Text;

/// The menu's seven-day reward calendar. Each calendar day in a row pays the next day's cubes, up to the seventh; a
/// missed day, or the end of the week, starts again at the first.
class DailyRewardManager : public Component {
public:
    static constexpr int kDays = 7;

    /// "Today", "Day" and "Cubes", in the player's language.
    std::vector<std::string> dailyWords = {"Today", "Day", "Cubes"};

    static void Describe(Type<DailyRewardManager>& type);

    /// Brings back what the pop-up covered, with the new balance.
    void ClosePopUp();
    /// The cubes of a day of the chain, from 1; 0 for any other.
    int RewardOf(int day) const;

private:
    void OnFirstFrame() override;
    /// On a day already rewarded, or once the pop-up has gone by any way (the back key too), the balance shows.
    void OnLateFrame() override;

    void RestartChain(const std::string& weekday, int dayOfYear);
    void LayOutTiles(int day);
    void GiveReward(int day);

    int day1Reward = 0;
    int day2Reward = 0;
    int day3Reward = 0;
    int day4Reward = 0;
    int day5Reward = 0;
    int day6Reward = 0;
    int day7Reward = 0;
    Ref<Object> ui;
    Ref<Object> dailyRewardPopUp;
    Ref<Text> rewardText;
    Ref<Text> earnedCubesText;
    std::vector<Ref<Image>> days;
    std::vector<Ref<Text>> dayText;
    std::vector<Ref<Text>> dayAmountText;
    Shared<Texture> dailyPrevious;
    Shared<Texture> dailyCurrent;
    Shared<Texture> dailyNext;
    Shared<Texture> dailyUpcoming;
    int totalCubes = 0;
};

/// The gift box of the calendar's pop-up, which closes the pop-up a while after it has opened.
class PlayAnimation : public Component {
public:
    static void Describe(Type<PlayAnimation>& type);

    void EnableAnimation(const Ref<Animator>& animator);
    void DisableAnimation(const Ref<Animator>& animator);
    /// Opens the box, and starts the wait before the pop-up closes.
    void EnableBox(const Ref<Animator>& animator);
    void DisableBox(const Ref<Animator>& animator);

private:
    void OnFirstFrame() override;

    Routine ClosePanel();

    /// In seconds of game time.
    float timeToClose = 3;
    Ref<DailyRewardManager> dailyRewardManager;
};

}  // namespace tessera
