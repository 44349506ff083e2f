/*
 * Plays a level that ends by itself up to its result screen, then follows the count-up, the
 * payment and the ways out. PlayToTheResult comes first in the tests, and balances are read right
 * after it, before the count-up pays, so that the payment shows as a difference. The animator's
 * state names, the stored numbers and the labels on the buttons are the evidence, so renaming a
 * state or a store key has to be matched here.
 */
#include "engine/animation/animator.h"
#include "engine/base/files.h"
#include "engine/widgets/screen_report.h"
#include "engine/widgets/text/text.h"
#include "game/levels/economy/block_currency.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/player/fps_player.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

/// The development level that ends by itself, played to its result screen and out of it by the mouse.
class ResultTest : public GameTest {
protected:
    // An empty scene under this name gives the way out somewhere to arrive.
    void SetUp() override { WriteResource("scenes/LevelSelect.json", R"({"objects": []})"); }

    ResultScreenController& result() { return *The<ResultScreenController>(); }
    bool ResultShows() {
        // The screen may not be found at all; that counts as not showing, so StepUntil can ask
        // from the first frame on.
        const Ref<Object> screen = Find::ByName("Result", Search::All);
        return screen && screen->activeInScene();
    }
    // Returns void because gtest's ASSERT macros can be used only in functions that do.
    void PlayToTheResult(const std::string& scene = "Result") {
        Start(scene);
        ASSERT_TRUE(StepUntil([&] { return ResultShows(); }, 13));
    }
};

TEST_F(ResultTest, TheCountUpTakesItsStatesInTurnAndPaysOnceBeforeTheWayOutAppears) {
    PlayToTheResult();
    EXPECT_EQ(Store::GetInt("ModesFinished"), 1);
    const int balance = BlockCurrency::Balance();
    const int overall = Store::GetInt("OverallScore");
    const PointSystemManager& scores = *The<PointSystemManager>();

    // Holds the states in the order they were met, with the number of frames seen in each: twenty
    // frames of Waiting and one of Cubes give {Waiting, 20}, {Cubes, 1}.
    std::vector<std::pair<std::string, int>> states;
    float goldAt = -1;
    float overallAt = -1;
    float buttonsAt = -1;
    ASSERT_TRUE(StepUntil(
        [&] {
            const std::string state = result().anim->stateName();
            if (states.empty() || states.back().first != state) states.emplace_back(state, 0);
            ++states.back().second;
            // A negative time means not seen yet, so just the first change is recorded.
            if (goldAt < 0 && BlockCurrency::Balance() != balance) goldAt = Time::Now();
            if (overallAt < 0 && Store::GetInt("OverallScore") != overall) overallAt = Time::Now();
            if (buttonsAt < 0 && Shows("Next")) buttonsAt = Time::Now();
            return buttonsAt >= 0;
        },
        15));

    std::vector<std::string> order;
    for (const auto& [state, frames] : states) order.push_back(state);
    EXPECT_EQ(order, (std::vector<std::string>{"Waiting", "Cubes", "Finish", "Time", "Difficulty", "Final"}));
    // The first and last states are left out: watching may begin partway through Waiting, and it
    // stops as soon as the button appears in Final. At 60 frames a second 0.2 s is 12 frames, and
    // one more makes 13.
    for (int step = 1; step + 1 < Size(states); ++step) {
        // A count-up lasts 0.2 s and a frame; a shorter state would cut it off.
        EXPECT_GT(states[step].second, 13) << states[step].first;
    }
    EXPECT_GT(goldAt, 0);
    EXPECT_GT(overallAt, goldAt + 1);
    // The way out may appear in the same frame as the overall score, but not before it.
    EXPECT_GE(buttonsAt, overallAt);
    EXPECT_EQ(BlockCurrency::Balance(), balance + scores.Gold);
    EXPECT_EQ(Store::GetInt("OverallScore"), overall + scores.TotalPoints);
    EXPECT_EQ(result().finalScore->text, std::to_string(scores.TotalPoints));

    // Read again after the payment, so that the check below catches a second one made on leaving.
    const int paid = BlockCurrency::Balance();
    // A player who has not joined the board is asked first; saying no leads on all the same.
    Click("Next");
    Click("Not now");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 5));
    EXPECT_EQ(BlockCurrency::Balance(), paid);
    // The development scene is no mission, so the level select is sent to fly to none of its platforms.
    EXPECT_LT(Store::GetInt("LevelToZoom"), 1);
}

TEST_F(ResultTest, BehindTheScreenThePlayerStandsStillAndTheBackKeyDoesNotPauseItsPayment) {
    // As a mission, where the back key would otherwise pause.
    WriteResource("scenes/Level2.json", ReadFile(SourceResources() / "scenes/dev/Result.json").value());
    PlayToTheResult("Level2");
    // The key is held while the position is compared, so standing still means that the screen
    // blocks the walking.
    driver().SetKey("W", true);
    const Vec3 standing = The<FPSPlayer>()->transform().position();
    const int balance = BlockCurrency::Balance();
    Press("Escape");
    StepSeconds(1.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("PAUSED"));
    EXPECT_LT(Distance(The<FPSPlayer>()->transform().position(), standing), 0.05f);
    driver().SetKey("W", false);
    ASSERT_TRUE(StepUntil([&] { return Shows("Next"); }, 15));
    EXPECT_GT(BlockCurrency::Balance(), balance);
}

TEST_F(ResultTest, NextLeadsToTheLevelSelectZoomedOnTheNextLevelAndAfterTheLastToTheMenu) {
    struct Way {
        std::string level, scene;
        int zoom, finished;
    };
    const std::string level = ReadFile(SourceResources() / "scenes/dev/Result.json").value();
    // The zoom is the finished level plus one, even after the last: Level2 stores 3 and Level6
    // stores 7. What sets the last level apart is its way to the menu and the GameFinished flag.
    for (const Way& way : {Way{"Level2", "LevelSelect", 3, 0}, Way{"Level6", "Menu", 7, 1}}) {
        SCOPED_TRACE(way.level);
        WriteResource("scenes/" + way.level + ".json", level);
        Restart();
        PlayToTheResult(way.level);
        ASSERT_TRUE(StepUntil([&] { return Shows("Next"); }, 15));
        Click("Next");
        Click("Not now");
        ASSERT_TRUE(StepUntil([&] { return Scene() == way.scene; }, 5));
        EXPECT_EQ(Store::GetInt("LevelToZoom"), way.zoom);
        EXPECT_EQ(Store::GetInt("ComesFromMenu"), 1);
        EXPECT_EQ(Store::GetInt("GameFinished"), way.finished);
    }
}

TEST_F(ResultTest, AClickAtOnceSkipsTheCountUpToItsTotal) {
    PlayToTheResult();
    ClickAt({40, 40});
    // Half a second is too short for a watched count-up, where the overall score is paid more than
    // a second after the gold.
    StepSeconds(0.5f);
    EXPECT_EQ(result().finalScore->text, std::to_string(The<PointSystemManager>()->TotalPoints));
    EXPECT_TRUE(StepUntil([&] { return Shows("Next"); }, 4)) << "well before a watched count-up ends";
}

TEST_F(ResultTest, TheScreenFitsFromFourByThreeToTwentyOneByNine) {
    // 960 by 720 is 4:3 and 1680 by 720 is 21:9. The height stays the same, so only the width puts
    // the layout to the test.
    for (const Int2& size : {Int2{960, 720}, Int2{1680, 720}}) {
        options.size = size;
        Restart();
        PlayToTheResult();
        ASSERT_TRUE(StepUntil([&] { return Shows("Next"); }, 15));
        for (const ScreenReport::ShownText& text : ScreenReport::Take().texts) {
            // A text that just touches an edge still counts as inside.
            const bool inside = text.rect.x >= 0 && text.rect.y >= 0 &&
                                text.rect.max().x <= static_cast<float>(size.x) &&
                                text.rect.max().y <= static_cast<float>(size.y);
            EXPECT_TRUE(inside) << text.text << " at " << size.x << "x" << size.y;
        }
        for (const char* button : {"Retry", "Menu", "Next"}) EXPECT_EQ(ControlNamed(button).text, button);
    }
}

}  // namespace
}  // namespace tessera
