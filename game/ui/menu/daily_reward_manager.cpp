/*
 * Decides on the first frame whether a reward is due, and pays it into the store. Three stored
 * values carry the chain between runs: the weekday and the day of the year of the last reward, and
 * the number of the chain's day last paid. OnFirstFrame compares them with the clock and then
 * shows the balance, restarts the chain or moves it on by a day; the last two lay out the tiles
 * before they pay. PlayAnimation works the gift box and ends in ClosePopUp after a wait.
 */
#include "game/ui/menu/daily_reward_manager.h"

#include "engine/animation/animator.h"
#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/ui/texts.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

// These names find the values saved by earlier runs; changing one would leave the player's
// progress or cubes behind under the former name.
constexpr std::string_view kRewardedDayKey = "rewardedDay";
constexpr std::string_view kRewardedDayNumberKey = "rewardedDayNumber";
constexpr std::string_view kDayCounterKey = "dayCounter";
constexpr std::string_view kCubesKey = "CubesPickup";

// Places in dailyWords. XLocalize fills that list from its Key followed by 0, 1 and 2, so the
// numbered words must keep this order.
enum Word { kToday, kDay, kCubes };

}  // namespace

void DailyRewardManager::Describe(Type<DailyRewardManager>& type) {
    type.Field("day1Reward", &DailyRewardManager::day1Reward)
        .Field("day2Reward", &DailyRewardManager::day2Reward)
        .Field("day3Reward", &DailyRewardManager::day3Reward)
        .Field("day4Reward", &DailyRewardManager::day4Reward)
        .Field("day5Reward", &DailyRewardManager::day5Reward)
        .Field("day6Reward", &DailyRewardManager::day6Reward)
        .Field("day7Reward", &DailyRewardManager::day7Reward)
        .Field("ui", &DailyRewardManager::ui)
        .Field("dailyRewardPopUp", &DailyRewardManager::dailyRewardPopUp)
        .Field("rewardText", &DailyRewardManager::rewardText)
        .Field("earnedCubesText", &DailyRewardManager::earnedCubesText)
        .Field("days", &DailyRewardManager::days)
        .Field("dayText", &DailyRewardManager::dayText)
        .Field("dayAmountText", &DailyRewardManager::dayAmountText)
        .Field("dailyPrevious", &DailyRewardManager::dailyPrevious)
        .Field("dailyCurrent", &DailyRewardManager::dailyCurrent)
        .Field("dailyNext", &DailyRewardManager::dailyNext)
        .Field("dailyUpcoming", &DailyRewardManager::dailyUpcoming)
        .Field("dailyWords", &DailyRewardManager::dailyWords);
    type.State("totalCubes", &DailyRewardManager::totalCubes);
    type.Method("ClosePopUp", &DailyRewardManager::ClosePopUp).Method("RewardOf", &DailyRewardManager::RewardOf);
}
TESSERA_CLASS(DailyRewardManager);

int DailyRewardManager::RewardOf(int day) const {
    // Must hold kDays entries, since the check below lets day run up to kDays. Day 1 reads place
    // 0.
    const std::array rewards = {day1Reward, day2Reward, day3Reward, day4Reward, day5Reward, day6Reward, day7Reward};
    return day >= 1 && day <= kDays ? rewards[day - 1] : 0;
}

void DailyRewardManager::OnFirstFrame() {
    if (!Store::Has(kRewardedDayKey)) Store::SetString(kRewardedDayKey, "");
    // Zero stands for no reward yet: the test of last further down lets it pass, so a first run
    // goes on to day 1 without a restart.
    if (!Store::Has(kRewardedDayNumberKey)) Store::SetInt(kRewardedDayNumberKey, 0);
    if (!Store::Has(kDayCounterKey)) Store::SetInt(kDayCounterKey, 0);
    // Written ahead of the returns below, so the amounts are there on each path. Label 0 carries
    // the reward of day 1.
    for (int i = 0; i < kDays; ++i) SetText(AtOrEmpty(dayAmountText, i), std::to_string(RewardOf(i + 1)));

    const LocalTime now = Application::Now();
    const std::string weekday = EnumName(now.weekday());
    const int today = now.dayOfYear();
    const int last = Store::GetInt(kRewardedDayNumberKey);
    // The counter holds the day last paid, so 7 means that the whole chain has been paid.
    const bool chainEnded = Store::GetInt(kDayCounterKey) == kDays;
    // By the weekday alone: a return a week later, on the same weekday, counts as the same day.
    if (Store::GetString(kRewardedDayKey) == weekday) {
        if (chainEnded) return RestartChain(weekday, today);
        // Nothing to give today: the balance shows at once.
        return ClosePopUp();
    }
    Store::SetString(kRewardedDayKey, weekday);
    // The first of January does not follow the last day of the year before: a new year starts the chain again.
    if ((today != last + 1 && last != 0) || chainEnded) return RestartChain(weekday, today);
    // Say the last reward came on day 41 of the year with the counter at 3. On day 42 the counter
    // becomes 4 and the fourth reward is paid; on day 43 the test above has already restarted the
    // chain.
    Store::SetInt(kRewardedDayNumberKey, today);
    const int day = Store::GetInt(kDayCounterKey) + 1;
    Store::SetInt(kDayCounterKey, day);
    LayOutTiles(day);
    GiveReward(day);
}

void DailyRewardManager::RestartChain(const std::string& weekday, int dayOfYear) {
    Store::SetString(kRewardedDayKey, weekday);
    Store::SetInt(kRewardedDayNumberKey, dayOfYear);
    // One and not zero, because the first reward is given right here; the next day in a row then
    // counts as 2.
    Store::SetInt(kDayCounterKey, 1);
    LayOutTiles(1);
    GiveReward(1);
}

// Tiles count from 0 and days from 1, hence day - 1. With seven tiles and day 4, tiles 0 to 2 are
// previous, 3 is current, 4 is next, and 5 and 6 are upcoming; on day 7 no tile is next.
void DailyRewardManager::LayOutTiles(int day) {
    const std::string& dayWord = AtOrEmpty(dailyWords, kDay);
    for (int i = 0; i < Size(days); ++i) {
        const Shared<Texture>& picture = i < day - 1    ? dailyPrevious
                                         : i == day - 1 ? dailyCurrent
                                         : i == day     ? dailyNext
                                                        : dailyUpcoming;
        if (days[i]) days[i]->texture = picture;
        // In the default words, day 4 labels the tiles "Day 1" to "Day 3", then "Today", then "Day
        // 5" and on.
        SetText(AtOrEmpty(dayText, i),
                i == day - 1 ? AtOrEmpty(dailyWords, kToday) : dayWord + " " + std::to_string(i + 1));
    }
}

void DailyRewardManager::GiveReward(int day) {
    // Read afresh from the store, so the reward is added to the latest balance: with 120 there and
    // a reward of 50, 170 is written back below.
    totalCubes = Store::GetInt(kCubesKey);
    if (day >= 1 && day <= kDays) {
        SetText(rewardText, fmt::format("+ {} {}", RewardOf(day), AtOrEmpty(dailyWords, kCubes)));
        totalCubes += RewardOf(day);
    }
    // A hidden ui is also what OnLateFrame looks for. The new balance reaches its label later, in
    // ClosePopUp.
    SetShown(ui, false);
    SetShown(dailyRewardPopUp, true);
    Analytics::Send(fmt::format("Reward Day {}", day));
    // Straight into the store: the cubes' ceiling does not hold for the calendar.
    Store::SetInt(kCubesKey, totalCubes);
}

void DailyRewardManager::OnLateFrame() {
    // Does not fire while the pop-up is open. Once it has gone, ClosePopUp shows ui again, which
    // makes the test fail from then on.
    if (ui && !ui->active() && dailyRewardPopUp && !dailyRewardPopUp->activeInScene()) ClosePopUp();
}

// May run more than once for the same pop-up, from the wait in ClosePanel and from OnLateFrame; a
// repeat sets the same state and reads the balance again.
void DailyRewardManager::ClosePopUp() {
    SetShown(ui, true);
    SetShown(dailyRewardPopUp, false);
    SetText(earnedCubesText, fmt::format("x {}", Store::GetInt(kCubesKey)));
}

void PlayAnimation::Describe(Type<PlayAnimation>& type) {
    type.Field("timeToClose", &PlayAnimation::timeToClose);
    type.State("dailyRewardManager", &PlayAnimation::dailyRewardManager);
    type.Method("EnableAnimation", &PlayAnimation::EnableAnimation)
        .Method("DisableAnimation", &PlayAnimation::DisableAnimation)
        .Method("EnableBox", &PlayAnimation::EnableBox)
        .Method("DisableBox", &PlayAnimation::DisableBox)
        .Method("ClosePanel", &PlayAnimation::ClosePanel);
}
TESSERA_CLASS(PlayAnimation);

void PlayAnimation::OnFirstFrame() {
    // The manager must sit on this same object, or the wait in ClosePanel ends without closing the
    // pop-up.
    dailyRewardManager = Get<DailyRewardManager>();
}

// "GiftOpen" here and "Open" for the box must match the parameter names in the animators that are
// passed in.
void PlayAnimation::EnableAnimation(const Ref<Animator>& animator) {
    Log::Info("PlayAnimation.EnableAnimation");
    if (animator) animator->SetBool("GiftOpen", true);
}

void PlayAnimation::DisableAnimation(const Ref<Animator>& animator) {
    Log::Info("PlayAnimation.DisableAnimation");
    if (animator) animator->SetBool("GiftOpen", false);
}

void PlayAnimation::EnableBox(const Ref<Animator>& animator) {
    Log::Info("PlayAnimation.EnableBox");
    if (animator) animator->SetBool("Open", true);
    // Starts without an animator too, so the pop-up still closes when there is no box to move.
    StartRoutine("ClosePanel", ClosePanel());
}

void PlayAnimation::DisableBox(const Ref<Animator>& animator) {
    Log::Info("PlayAnimation.DisableBox");
    if (animator) animator->SetBool("Open", false);
}

// A coroutine: it gives control back during the wait and goes on timeToClose seconds later. The
// manager is tested after the wait, as it may have gone meanwhile.
Routine PlayAnimation::ClosePanel() {
    co_await Seconds(timeToClose);
    if (dailyRewardManager) dailyRewardManager->ClosePopUp();
}

}  // namespace tessera
