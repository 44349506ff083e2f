/*
 * Exercises older interface components: swipes, texts scaled to the screen, health and ammo lines,
 * a list of levels with its locks, and a screen drawn in immediate mode. Each test builds only the
 * objects its component needs, steps a frame or two so that they start, and then reads texts,
 * stored keys or the name of the current scene. Screen size, resources and unlocked levels are
 * global, so they are set before the component that reads them has its turn.
 */
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "engine/widgets/immediate/gui.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/text/text.h"
#include "game/core/scene_management.h"
#include "game/ui/hud/new_radar_script.h"
#include "game/ui/hud/text_scaling_script.h"
#include "game/ui/level_select/level_button.h"
#include "game/ui/panels/gui_temp.h"
#include "game/ui/screen_texts/meter_text.h"
#include "game/ui/widgets/ui_swipe.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using LegacyScreensTest = SceneTest;

TEST_F(LegacyScreensTest, ASwipeIsMoreThanFiftyPixelsSidewaysAndOneDirectionAtATime) {
    const Ref<UISwipe> swipe = Object::Create("Pad")->Add<UISwipe>();
    std::vector<std::string> heard;
    swipe->onSwipeLeft.Add(nullptr, [&] { heard.push_back("left"); });
    swipe->onSwipeRight.Add(nullptr, [&] { heard.push_back("right"); });
    Step();

    struct Case {
        float from, to;
        SwipeDirection before;
        std::vector<std::string> heard;
    };
    // The distance must be more than 50: 300 to 350 is exactly 50 and is not heard, while 351 is.
    // In the last case the drag covers 200 pixels, but the direction set beforehand keeps both
    // listeners silent.
    for (const Case& c : std::vector<Case>{{300, 200, SwipeDirection::None, {"left"}},
                                           {300, 350, SwipeDirection::None, {}},
                                           {300, 351, SwipeDirection::None, {"right"}},
                                           {300, 100, static_cast<SwipeDirection>(3), {}}}) {
        heard.clear();
        swipe->Direction = c.before;
        // The finger also travels 490 pixels vertically in every case, which must not count
        // towards a swipe.
        swipe->OnPress({.position = {c.from, 500}});
        swipe->OnRelease({.position = {c.to, 10}});
        EXPECT_EQ(heard, c.heard) << c.from << " to " << c.to;
        // Releasing clears the direction even when nothing was heard, so one press cannot
        // influence the next.
        EXPECT_EQ(swipe->Direction, SwipeDirection::None);
    }
    EXPECT_TRUE(swipe->IsSwiping(SwipeDirection::None));
    swipe->Direction = SwipeDirection::Left;
    EXPECT_FALSE(swipe->IsSwiping(SwipeDirection::Right));
}

TEST_F(LegacyScreensTest, HudTextsGrowInTenthsOfTheDesignWidthOnce) {
    struct Case {
        int width;
        int zoom, health, distance;
    };
    // The factor is the width over 414, cut to tenths. 1080 gives 2.6, hence 78, 39 and 130. 320
    // gives 0.7, hence 21, 10 and 35, where the health size of 10.5 loses its half.
    for (const Case& c :
         std::vector<Case>{{414, 30, 15, 50}, {828, 60, 30, 100}, {1080, 78, 39, 130}, {320, 21, 10, 35}}) {
        Screen::SetSize({c.width, 720});
        const Ref<Object> hud = Build(R"({"name": "HUD", "components": {
            "TextScalingScript": {"m_ZoomText": "Zoom", "m_HealthText": "Health", "m_RadarDistance": "Radar"}},
            "children": [{"name": "Zoom", "components": {"Text": {"fontSize": 30}}},
                         {"name": "Health", "components": {"Text": {"fontSize": 15}}},
                         {"name": "Radar", "components": {"NewRadarScript": {"distance": 50}}}]})");
        // The second frame checks that the growth is not applied again, which at width 828 would
        // give 120 in place of 60.
        Step(2);
        EXPECT_EQ(hud->FindChild("Zoom")->Get<Text>()->fontSize, c.zoom) << c.width;
        EXPECT_EQ(hud->FindChild("Health")->Get<Text>()->fontSize, c.health) << c.width;
        EXPECT_EQ(hud->FindChild("Radar")->Get<NewRadarScript>()->Distance(), c.distance) << c.width;
        // Removed at once, so that the next width starts from a new HUD with unscaled sizes.
        DestroyNow(hud);
    }
    // The log holds the full ratio 1080 / 414, before it is cut to 2.6.
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("2.6086957 FIX"));
}

TEST_F(LegacyScreensTest, HealthAndAmmoTextsWriteOnlyWhatChanged) {
    const Ref<Object> texts = Build(R"([
        {"name": "Health", "components": {"ScreenText": {}, "HealthText": {}}},
        {"name": "Ammo", "components": {"ScreenText": {}, "AmmoText": {}}}])");
    const Ref<HealthText> health = Find::ByType<HealthText>();
    const Ref<AmmoText> ammo = Find::ByType<AmmoText>();
    const auto shown = [](std::string_view name) { return Find::ByName(name)->Get<ScreenText>()->text; };
    health->healthGui = -5;
    ammo->ammoGui = 30;
    ammo->ammoGui2 = 90;
    Step();
    EXPECT_EQ(shown("Health"), "Health : -5");
    EXPECT_EQ(shown("Ammo"), "Ammo : 30 / 90");

    // Writing over the text by hand makes a needless rewrite visible: the ammo has not changed, so
    // this must survive the next step.
    Find::ByName("Ammo")->Get<ScreenText>()->text = "left alone";
    Step();
    EXPECT_EQ(shown("Ammo"), "left alone");

    health->showNegativeHP = false;
    // With negatives switched off, anything below zero is written as 0, while the fraction of 87.5
    // further down is kept.
    health->healthGui = -7.5f;
    Step();
    EXPECT_EQ(shown("Health"), "Health : 0");
    health->healthGui = 87.5f;
    Step();
    EXPECT_EQ(shown("Health"), "Health : 87.5");
}

/// The older list of levels, with the app controller and a scene to load.
class LevelListTest : public SceneTest {
protected:
    // The target scene is written first so that a press has something to load, and the locator and
    // controller are built before the button that depends on them.
    void Open(std::string_view entry) {
        WriteResource("scenes/Target.json", R"({"objects": []})");
        Build(R"([{"name": "Locator", "components": {"Locator": {}}},
                  {"name": "App", "components": {"LaunchController": {"_levels": 6, "OrvelPro": false}}}])");
        button = Build(fmt::format(R"({{"name": "{}", "components": {{"LevelButton": {{"LevelToLoad": "Target"}}}}}})",
                                   entry))
                     ->Get<LevelButton>();
        Step();
    }

    // Gives the name of the current scene two steps after the press, so an entry that stayed shut
    // shows as any name but "Target".
    std::string Pressed() {
        button->Press();
        Step(2);
        return SceneManagement::Name();
    }

    Ref<LevelButton> button;
};

TEST_F(LevelListTest, AnEntryOpensWithItsLevelsKeyAndTheFirstAlways) {
    Open("Level3");
    ASSERT_EQ(SceneManagement::MenuIndex(), -1);
    EXPECT_NE(Pressed(), "Target");
    // The key is stored after the button has started and has already refused one press, so the
    // lock must be looked up at each press.
    Store::SetInt("levelUnlocked3", 1);
    EXPECT_EQ(Pressed(), "Target");
}

TEST_F(LevelListTest, TheFirstEntryAlwaysOpens) {
    Open("Level1");
    EXPECT_EQ(Pressed(), "Target");
}

TEST_F(LevelListTest, LocksOfOpenLevelsGoWheneverALevelsEndAsks) {
    Build(R"([{"name": "Locator", "components": {"Locator": {}}},
              {"name": "App", "components": {"LaunchController": {"_levels": 6}}},
              {"name": "List", "components": {"LevelLockControl": {"locks": ["Lock 1", "Lock 2", "Lock 3"]}},
               "children": [{"name": "Lock 1"}, {"name": "Lock 2"}, {"name": "Lock 3"}]}])");
    // True means that the lock still shows, so that level is closed.
    const auto locked = [] {
        std::vector<bool> shown;
        for (const std::string_view name : {"Lock 1", "Lock 2", "Lock 3"}) {
            shown.push_back(Find::ByName(name, Search::All)->active());
        }
        return shown;
    };
    Store::SetInt("levelUnlocked2", 1);
    Step(2);
    // The first lock goes without any key, the second because its key was stored before the first
    // step.
    EXPECT_THAT(locked(), testing::ElementsAre(false, false, true));
    EXPECT_EQ(Store::GetInt("locksChanged"), 0);

    // A new key alone changes nothing while the list is running. Only locksChanged set to 1 makes
    // it read the keys again.
    Store::SetInt("levelUnlocked3", 1);
    Step();
    EXPECT_THAT(locked(), testing::ElementsAre(false, false, true));
    Store::SetInt("locksChanged", 1);
    Step();
    EXPECT_THAT(locked(), testing::ElementsAre(false, false, false));
}

TEST_F(LegacyScreensTest, TheOlderScreenLaysItselfOutByTheScreenItWasMadeOn) {
    Screen::SetSize({1080, 1920});
    const Ref<GuiTemp> screen = Build(R"({"name": "Score screen", "components": {"GuiTemp": {
        "level": "Settings", "imgs": ["ui/icons/back"]}}})")
                                    ->Get<GuiTemp>();
    Step(2);
    EXPECT_EQ(screen->GameStyle.fontSize, 36);
    EXPECT_FLOAT_EQ(Store::GetFloat("Sensitivity"), 3);
    const std::vector<Gui::Item>& items = Gui::Last().items();
    ASSERT_FALSE(items.empty());
    const Rect header = items[0].area;
    // With a tenth of the width (108) and an eighth of the height (240) as units, the header
    // starts at 1 and 0.1 and measures 8 by 0.9.
    EXPECT_EQ(std::vector<float>({header.x, header.y, header.width, header.height}),
              std::vector<float>({108, 24, 864, 216}));

    // On the settings screen the header leads nowhere, and its one button to the menu.
    WriteResource("scenes/Menu.json", R"({"objects": []})");
    // This point lies inside the header, which spans 108 to 972 across and 24 to 240 down. The
    // empty scene name afterwards shows that the tap loaded nothing.
    Gui::NoteTap({540, 100}, {540, 100});
    Step(2);
    EXPECT_EQ(SceneManagement::Name(), "");
    // Uses the same units of 108 and 240, and the added 10 puts the tap a few pixels inside the
    // button's corner, at about (355.6, 1030).
    const Vec2 back{3.2f * 108 + 10, 4.25f * 240 + 10};
    Gui::NoteTap(back, back);
    Step(2);
    EXPECT_EQ(SceneManagement::Name(), "Menu");
}

}  // namespace
}  // namespace tessera
