/*
 * Starts a reward calendar on a chosen day over a chosen stored chain, then checks which day it
 * gives, what it pays and what it shows. StartOn sets the clock and the stored keys first and
 * builds the calendar afterwards, because the decision is made as the component starts. The
 * results are read back from three places: the store, the analytics events in the outbox and the
 * objects below the calendar. The balance is not reset by StartOn, so a test sets it beforehand
 * and it carries over from one start to the next.
 */
#include "game/ui/menu/daily_reward_manager.h"

#include "engine/host/application.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// A calendar of rewards 10 to 70 with its tiles, started on a given local day over a given stored chain.
class DailyRewardTest : public SceneTest {
protected:
    // What is stored about the last reward: the weekday's name, the day of the year and the place
    // in the chain, 1 to 7.
    struct Chain {
        std::string weekday;
        int dayNumber = 0;
        int counter = 0;
    };

    // Without a chain the three keys stay deleted, which makes it a first start.
    Ref<DailyRewardManager> StartOn(LocalTime day, std::optional<Chain> chain = std::nullopt) {
        Application::Surroundings surroundings;
        surroundings.now = day;
        Application::SetSurroundings(surroundings);
        for (const char* key : {"rewardedDay", "rewardedDayNumber", "dayCounter"}) Store::Delete(key);
        if (chain) {
            Store::SetString("rewardedDay", chain->weekday);
            Store::SetInt("rewardedDayNumber", chain->dayNumber);
            Store::SetInt("dayCounter", chain->counter);
        }
        // Drops events from an earlier start, so that Given sees only those of this one.
        Application::TakeOutbox();
        // Removed at once and not at the end of a frame, so that searches by name cannot meet the
        // previous calendar's "Menu" or "Pop-up".
        if (calendar_) DestroyNow(calendar_);
        std::string tiles;
        std::string days, captions, amounts;
        for (int i = 1; i <= 7; ++i) {
            // In a format string a doubled brace stands for one literal brace, and {0} is the
            // day's number.
            tiles += fmt::format(R"(, {{"name": "Day {0}", "components": {{"Image": {{}}}}, "children": [
                {{"name": "Caption", "components": {{"Text": {{}}}}}}, {{"name": "Amount", "components": {{"Text": {{}}}}}}]}})",
                                 i);
            // The comma goes before every item but the first, since JSON allows none at either end
            // of a list.
            days += fmt::format(R"({}"Day {}")", i > 1 ? ", " : "", i);
            captions += fmt::format(R"({}"Day {}/Caption")", i > 1 ? ", " : "", i);
            amounts += fmt::format(R"({}"Day {}/Amount")", i > 1 ? ", " : "", i);
        }
        // "Pop-up" serves both as the pop-up and as its text, and "Menu" both as the interface
        // that gets hidden and as the line showing the balance.
        calendar_ = Build(fmt::format(R"({{"name": "Calendar", "components": {{"DailyRewardManager": {{
            "day1Reward": 10, "day2Reward": 20, "day3Reward": 30, "day4Reward": 40, "day5Reward": 50,
            "day6Reward": 60, "day7Reward": 70, "ui": "Menu", "dailyRewardPopUp": "Pop-up", "rewardText": "Pop-up",
            "earnedCubesText": "Menu", "days": [{}], "dayText": [{}], "dayAmountText": [{}],
            "dailyPrevious": "ui/button_confirm", "dailyCurrent": "ui/button_primary",
            "dailyNext": "ui/button_secondary", "dailyUpcoming": "ui/well"}}}},
          "children": [{{"name": "Menu", "components": {{"Text": {{}}}}}},
                       {{"name": "Pop-up", "active": false, "components": {{"Text": {{}}}}}}{}]}})",
                                      days, captions, amounts, tiles));
        Step();
        return calendar_->Get<DailyRewardManager>();
    }

    bool PopUpShows() { return calendar_->FindChild("Pop-up")->active(); }
    // The type is written with its namespace because inside this class the method's name hides it.
    std::string Text(const std::string& path) { return calendar_->FindChild(path)->Get<tessera::Text>()->text; }
    std::string Picture(int day) {
        return calendar_->FindChild(fmt::format("Day {}", day))->Get<Image>()->texture->assetName();
    }
    /// The day that the last start gave, or 0.
    int Given() {
        // Taking the outbox empties it, so a second call after the same start would return 0.
        const Outbox outbox = Application::TakeOutbox();
        for (const AnalyticsEvent& event : outbox.events) {
            // The prefix is 11 characters long, so "Reward Day 7" leaves "7".
            if (event.name.starts_with("Reward Day ")) return std::stoi(event.name.substr(11));
        }
        return 0;
    }

    Ref<Object> calendar_;
};

TEST_F(DailyRewardTest, TheFirstStartGivesDayOneAndPaysItIntoTheBalance) {
    Store::SetInt("CubesPickup", 5);
    StartOn({2026, 3, 2, 10, 0, 0});
    EXPECT_EQ(Given(), 1);
    EXPECT_TRUE(PopUpShows());
    // The search finds active objects only, so this says that the menu is hidden while the pop-up
    // shows.
    EXPECT_FALSE(Find::ByName("Menu"));
    EXPECT_EQ(Text("Pop-up"), "+ 10 Cubes");
    EXPECT_EQ(Store::GetInt("CubesPickup"), 15);
    EXPECT_EQ(Store::GetString("rewardedDay"), "Monday");
    // 2 March 2026 is day 31 + 28 + 2 = 61 of its year.
    EXPECT_EQ(Store::GetInt("rewardedDayNumber"), 61);
    EXPECT_EQ(Store::GetInt("dayCounter"), 1);
    EXPECT_EQ(Text("Day 7/Amount"), "70");

    Find::ByType<DailyRewardManager>()->ClosePopUp();
    EXPECT_FALSE(PopUpShows());
    EXPECT_EQ(Text("Menu"), "x 15");
}

TEST_F(DailyRewardTest, TheBalanceShowsOnADayAlreadyRewardedAndWhenThePopUpIsClosedAnyWay) {
    Store::SetInt("CubesPickup", 5);
    StartOn({2026, 3, 2, 23, 0, 0}, Chain{"Monday", 61, 1});
    Step();
    ASSERT_TRUE(Find::ByName("Menu"));
    EXPECT_EQ(Text("Menu"), "x 5");

    StartOn({2026, 3, 3, 9, 0, 0}, Chain{"Monday", 61, 1});
    ASSERT_TRUE(PopUpShows());
    // As the back key does.
    calendar_->FindChild("Pop-up")->SetActive(false);
    // ClosePopUp has not been called: within this step the component has to notice by itself that
    // the pop-up is inactive.
    Step();
    ASSERT_TRUE(Find::ByName("Menu"));
    // The balance was still 5 from the first start, and day two adds 20.
    EXPECT_EQ(Text("Menu"), "x 25");
}

TEST_F(DailyRewardTest, EachCalendarDayInARowGivesTheNextDayAndAnythingElseStartsAgain) {
    struct Case {
        const char* what;
        LocalTime today;
        Chain stored;
        int given;
    };
    // The chain goes on when today's number is the stored one plus 1: 62 after 61 takes the
    // counter from 1 to 2, while 63 starts again at 1. The same weekday gives nothing, unless the
    // counter has reached 7, after which day 1 follows. On 1 January the number is 1 and not 366,
    // so the chain starts again. An equal number with another weekday, as in the last case, counts
    // as a new day.
    const Case cases[] = {
        {"the same day", {2026, 3, 2, 23, 0, 0}, {"Monday", 61, 1}, 0},
        {"the next day", {2026, 3, 3, 0, 5, 0}, {"Monday", 61, 1}, 2},
        {"a day skipped", {2026, 3, 4, 9, 0, 0}, {"Monday", 61, 2}, 1},
        {"a week later, on the same weekday", {2026, 3, 9, 9, 0, 0}, {"Monday", 61, 3}, 0},
        {"a week and a day later", {2026, 3, 10, 9, 0, 0}, {"Monday", 61, 3}, 1},
        {"the seventh day", {2026, 3, 8, 9, 0, 0}, {"Saturday", 66, 6}, 7},
        {"later on the seventh day", {2026, 3, 8, 20, 0, 0}, {"Sunday", 67, 7}, 1},
        {"the day after the seventh", {2026, 3, 9, 9, 0, 0}, {"Sunday", 67, 7}, 1},
        {"the new year", {2027, 1, 1, 9, 0, 0}, {"Thursday", 365, 4}, 1},
        {"the new year after a leap year", {2029, 1, 1, 9, 0, 0}, {"Sunday", 366, 2}, 1},
        {"the last day of a year, long after", {2027, 12, 31, 9, 0, 0}, {"Thursday", 365, 2}, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        StartOn(test.today, test.stored);
        EXPECT_EQ(Given(), test.given);
        EXPECT_EQ(PopUpShows(), test.given > 0);
        if (test.given == 0) {
            // Nothing was given, so the stored counter must be unchanged, and the checks of a new
            // reward do not apply.
            EXPECT_EQ(Store::GetInt("dayCounter"), test.stored.counter);
            continue;
        }
        EXPECT_EQ(Store::GetInt("dayCounter"), test.given);
        EXPECT_EQ(Store::GetInt("rewardedDayNumber"), test.today.dayOfYear());
        EXPECT_EQ(Store::GetString("rewardedDay"), EnumName(test.today.weekday()));
    }
}

TEST_F(DailyRewardTest, TheTilesShowWhatHasBeenGivenTodayTomorrowAndLater) {
    // Day 62 follows the stored 61, so day two is today's: one tile lies behind it, one is next
    // and four are further off.
    StartOn({2026, 3, 3, 9, 0, 0}, Chain{"Monday", 61, 1});
    EXPECT_EQ(Given(), 2);
    EXPECT_EQ(Picture(1), "ui/button_confirm");
    EXPECT_EQ(Picture(2), "ui/button_primary");
    EXPECT_EQ(Picture(3), "ui/button_secondary");
    for (int day = 4; day <= 7; ++day) EXPECT_EQ(Picture(day), "ui/well") << day;
    EXPECT_EQ(Text("Day 1/Caption"), "Day 1");
    EXPECT_EQ(Text("Day 2/Caption"), "Today");
    EXPECT_EQ(Text("Day 3/Caption"), "Day 3");
    EXPECT_EQ(Text("Pop-up"), "+ 20 Cubes");
}

TEST_F(DailyRewardTest, TheCalendarPaysPastTheCeilingOfTheCubes) {
    Store::SetInt("CubesPickup", 9990);
    StartOn({2026, 3, 8, 9, 0, 0}, Chain{"Saturday", 66, 6});
    EXPECT_EQ(Given(), 7);
    // 9990 + 70 is stored in full, without being cut to a limit.
    EXPECT_EQ(Store::GetInt("CubesPickup"), 10060);
}

}  // namespace
}  // namespace tessera
