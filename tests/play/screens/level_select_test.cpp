#include <filesystem>

#include "engine/assets/texture.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/ui/level_select/new_level_select_manager.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/shell/ui_loading.h"
#include "tests/driver/game_test.h"

namespace tessera {
namespace {

/// The level select as the player finds it: through the menu, with a mouse.
class LevelSelectTest : public GameTest {
protected:
    void SetUp() override {
        // The missions themselves are built elsewhere; an empty scene stands in for each.
        for (int level = 1; level <= 6; ++level) {
            WriteResource("scenes/Level" + std::to_string(level) + ".json", R"({"objects": []})");
        }
        WriteResource("settings/scenes.json",
                      R"({"scenes": ["Splash", "Menu", "LevelSelect", "Level1", "Level2", "Level3", "Level4",
                          "Level5", "Level6"]})");
    }

    NewLevelSelectManager& screen() { return *NewLevelSelectManager::instance; }
    void EnterFromMenu() {
        Start("Menu");
        Click("PLAY");
        Click("level3");
        ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 2));
        StepSeconds(0.5f);
        DeclineTheOffer();
    }
    /// The day's power-up is offered over the platforms, when there is one to offer.
    void DeclineTheOffer() {
        if (!Shows("No thanks")) return;
        Click("No thanks");
        StepSeconds(0.5f);
    }
    /// Presses the platform where the camera shows it.
    void ClickPlatform(int level) {
        const Ref<Object> platform = ObjectNamed("Platform " + std::to_string(level));
        const Vec3 pixel = Camera::Main()->ToScreen(platform->transform().position() + Vec3(0, 1, 0));
        ClickAt(Vec2(pixel));
        StepSeconds(1.5f);
    }
    bool PanelOffersStart() { return IsReachable("Start mission"); }
    bool IsReachable(std::string_view text) {
        for (const auto& control : ScreenReport::Take().controls) {
            if (control.text == text) return true;
        }
        return false;
    }
};

TEST_F(LevelSelectTest, APressedPlatformShowsItsMissionAndStartLoadsItWithTheChosenDifficulty) {
    EnterFromMenu();
    EXPECT_TRUE(Shows("Pick a platform"));
    ClickPlatform(1);
    EXPECT_TRUE(Shows("Woodland Village"));
    EXPECT_TRUE(Shows("Defeat 12 enemies"));
    EXPECT_TRUE(Shows("within 4:40 minutes"));
    ASSERT_TRUE(PanelOffersStart());

    Click("Hard");
    EXPECT_EQ(screen().selectedDifficulty, 2);
    Click("Start mission");
    EXPECT_EQ(DynamicDifficultyManager::Instance()->GetDifficultyHighlight(), 2);
    StepSeconds(0.8f);
    EXPECT_EQ(Scene(), "LevelSelect");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 3));
    EXPECT_TRUE(Loading());
}

/// A second mission that the player cannot enter: locked, or open but not built yet, as in the game as it ships.
struct ShutMission {
    const char* why;
    bool open;
    bool built;
};

class ShutMissionTest : public LevelSelectTest, public testing::WithParamInterface<ShutMission> {
protected:
    void SetUp() override {
        if (GetParam().built) {
            LevelSelectTest::SetUp();
            return;
        }
        // Mission 2 as it stood before it was built: listed nowhere, with no scene of its own.
        WriteResource("settings/scenes.json", R"({"scenes": ["Splash", "Menu", "LevelSelect", "Level1"]})");
        std::filesystem::remove(options.resourceFolder / "scenes" / "Level2.json");
    }
};

TEST_P(ShutMissionTest, ItsPlatformOffersNoStartAndAStartByNameIsRefused) {
    driver();
    Store::SetInt("levelUnlocked2", GetParam().open ? 1 : 0);
    EnterFromMenu();
    ClickPlatform(2);
    EXPECT_TRUE(Shows("Saltmouth Harbour - Locked"));
    EXPECT_FALSE(PanelOffersStart());
    screen().StartLevel();
    StepSeconds(1.5f);
    EXPECT_EQ(Scene(), "LevelSelect");
}

INSTANTIATE_TEST_SUITE_P(Missions, ShutMissionTest,
                         testing::Values(ShutMission{"Locked", false, true}, ShutMission{"NotBuiltYet", true, false}),
                         [](const testing::TestParamInfo<ShutMission>& info) { return info.param.why; });

TEST_F(LevelSelectTest, ArrowsAroundStartCannotSneakALockedLevelIn) {
    EnterFromMenu();
    ClickPlatform(2);
    Click("NewLevelSelectManager.PreviousLevel()");
    StepSeconds(1);
    ASSERT_TRUE(PanelOffersStart());
    // An arrow just before the start: the panel still shows level 1, but level 2 is the one chosen.
    Click("NewLevelSelectManager.NextLevel()");
    Click("Start mission");
    StepSeconds(1.5f);
    EXPECT_EQ(Scene(), "LevelSelect");

    Click("NewLevelSelectManager.PreviousLevel()");
    StepSeconds(1);
    Click("Start mission");
    // And just after it, while the panel slides away, as a gamepad could; a second start queues nothing.
    screen().NextLevel();
    screen().StartLevel();
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 3));
    StepSeconds(2);
    EXPECT_EQ(Scene(), "Level1");
}

/// The presses that step from the locked level to the open one before it, on each device.
struct WayBack {
    const char* name;
    enum Device { kMouse, kKeys, kPad } device;
    std::vector<std::string> presses;
};

class WayBackTest : public LevelSelectTest, public testing::WithParamInterface<WayBack> {};

TEST_P(WayBackTest, AfterAWaveModeTheLockedNextLevelLeadsBackToAnOpenOne) {
    driver();
    // As a wave mode's result screen leaves it: a wave mode counts as level 1, so the zoom goes to locked level 2.
    Store::SetInt("ModesFinished", 1);
    Store::SetInt("ComesFromMenu", 1);
    Store::SetInt("LevelToZoom", 2);
    Start("LevelSelect");
    StepSeconds(0.5f);
    DeclineTheOffer();
    ASSERT_TRUE(Shows("Saltmouth Harbour - Locked"));
    EXPECT_FALSE(PanelOffersStart());

    for (const std::string& press : GetParam().presses) {
        switch (GetParam().device) {
            case WayBack::kMouse: Click(press); break;
            case WayBack::kKeys: Press(press); break;
            case WayBack::kPad: PressPad(press); break;
        }
    }
    // The camera takes the overview for a moment before it flies to the level stepped to.
    ASSERT_TRUE(StepUntil([&] { return Shows("Woodland Village"); }, 1.5f));
    EXPECT_EQ(screen().level, 1);
    ASSERT_TRUE(PanelOffersStart());
    Click("Start mission");
    EXPECT_TRUE(StepUntil([&] { return Scene() == "Level1"; }, 3));
}

// Start is not shown on a locked level, so the focus starts on the first control, the way back to the menu.
INSTANTIATE_TEST_SUITE_P(Devices, WayBackTest,
                         testing::Values(WayBack{"Mouse", WayBack::kMouse, {"Previous level"}},
                                         WayBack{"Keys", WayBack::kKeys, {"Right", "Right", "Return"}},
                                         WayBack{"Pad", WayBack::kPad, {"dpright", "dpright", "a"}}),
                         [](const testing::TestParamInfo<WayBack>& info) { return info.param.name; });

TEST_F(LevelSelectTest, EveryPlatformTakesAPressWhereItIsSeen) {
    EnterFromMenu();
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        ClickPlatform(level);
        EXPECT_EQ(screen().level, level);
        Click("All missions");
        StepSeconds(1.5f);
    }
}

TEST_F(LevelSelectTest, ArrowsGoRoundAndClosingBringsTheOverviewBack) {
    EnterFromMenu();
    ClickPlatform(1);
    Click("Hard");
    Click("NewLevelSelectManager.PreviousLevel()");
    StepSeconds(1);
    EXPECT_EQ(screen().level, 6);
    EXPECT_TRUE(Shows("Duskhold Citadel - Locked"));
    EXPECT_EQ(screen().selectedDifficulty, 1);
    Click("NewLevelSelectManager.NextLevel()");
    StepSeconds(1);
    EXPECT_EQ(screen().level, 1);

    Click("All missions");
    StepSeconds(1.5f);
    EXPECT_FALSE(IsReachable("All missions"));
    EXPECT_EQ(BackButton::StackSize(), 0);
    ClickPlatform(3);
    EXPECT_TRUE(Shows("Sunstone Fort - Locked"));
}

TEST_F(LevelSelectTest, TheBackKeyAndTheBackButtonLeaveForTheMenu) {
    EnterFromMenu();
    ClickPlatform(1);
    Press("Escape");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 2));

    Click("PLAY");
    Click("level3");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 2));
    StepSeconds(0.5f);
    DeclineTheOffer();
    Click("Back");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 2));
}

TEST_F(LevelSelectTest, OpenLevelsAreLitAndTheirStarsShown) {
    driver();
    Store::SetInt("levelUnlocked2", 1);
    Store::SetInt("levelStars1", 3);
    Store::SetInt("levelStars2", 1);
    EnterFromMenu();
    const LayerMask lit = screen().sceneLight->cullingMask;
    for (int level = 1; level <= 6; ++level) {
        SCOPED_TRACE(level);
        // Level 1 has no key of its own, so one key lights two platforms.
        EXPECT_EQ(lit.Has(ObjectNamed("Platform " + std::to_string(level))->layer()), level <= 2);
    }
    EXPECT_TRUE(ObjectNamed("Platform 2")->FindChild("Newly open")->activeInScene());
    const std::string earned = "ui/icons/star";
    const auto star = [&](int level, int place) {
        const Ref<Image> image = ObjectNamed("Platform " + std::to_string(level))
                                     ->FindChild("Plate/Stars/Star " + std::to_string(place))
                                     ->Get<Image>();
        return image->texture && image->texture->assetName() == earned;
    };
    EXPECT_TRUE(star(1, 3));
    EXPECT_TRUE(star(2, 1) && !star(2, 2));
    EXPECT_FALSE(star(3, 1));
    EXPECT_EQ(Store::GetInt("UnlockedLevel6", -1), 0);
}

struct UnlockCase {
    const char* why;
    std::vector<int> open;
    bool gameFinished;
    /// The entry of the unlock animations that plays, or -1 for none.
    int plays;
};

class UnlockAnimationTest : public LevelSelectTest, public testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockAnimationTest, TheHighestOpenLevelChoosesTheOneAnimationThatPlays) {
    driver();
    for (const int level : GetParam().open) Store::SetInt("levelUnlocked" + std::to_string(level), 1);
    if (GetParam().gameFinished) Store::SetInt("GameFinished", 1);
    EnterFromMenu();
    const std::vector<Ref<Object>>& animations = screen().unlockedAnimations;
    ASSERT_EQ(Size(animations), 6);
    for (int entry = 0; entry < 6; ++entry) {
        EXPECT_EQ(animations[entry]->activeInScene(), entry == GetParam().plays) << entry;
    }
    EXPECT_EQ(Store::GetInt("GameFinished", -1), GetParam().gameFinished ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, UnlockAnimationTest,
                         testing::Values(UnlockCase{"FreshInstall", {}, false, 0},
                                         UnlockCase{"LevelsTwoAndThree", {2, 3}, false, 2},
                                         UnlockCase{"LevelSix", {6}, false, 5},
                                         UnlockCase{"LevelSixWithTheGameFinished", {6}, true, -1}),
                         [](const testing::TestParamInfo<UnlockCase>& info) { return info.param.why; });

TEST_F(LevelSelectTest, BackFromAFinishedLevelItFliesToTheNextByItself) {
    driver();
    Store::SetInt("ComesFromMenu", 1);
    Store::SetInt("LevelToZoom", 4);
    // As the result screen sends the player: the menu's own way in clears the flag.
    Start("LevelSelect");
    StepSeconds(0.5f);
    EXPECT_EQ(screen().level, 4);
    EXPECT_TRUE(Shows("Greyhollow Mine - Locked"));

    // Out of range, nothing moves.
    Store::SetInt("LevelToZoom", 7);
    Start("LevelSelect");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shows("Pick a platform"));
    EXPECT_TRUE(ObjectNamed("Platform 1")->Get<BoxCollider>()->enabled());
}

}  // namespace
}  // namespace tessera
