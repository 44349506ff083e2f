/*
 * Opens the panels that lie over play in the firing range and checks what they do to the clock,
 * the back-key stack and the weapon in hand. The time scale is the state they share: pause,
 * settings and the save-me popup hold it at 0, and the last one to close has to give back 1. The
 * later fixtures write a small level of their own and enter it under a chosen scene name, because
 * the radar needs a known roster and the time target depends on that name.
 */
#include "engine/assets/texture.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/killstreak.h"
#include "game/ui/panels/pause_manager.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

class PanelsTest : public RangeTest {
protected:
    UIManager& ui() { return *The<UIManager>(); }
    bool Paused() { return ui().pausePanel->activeInScene(); }
    std::string Text(std::string_view name) { return ObjectNamed(name)->Get<tessera::Text>()->text; }
    std::string MiddleName() { return Text("Weapon name"); }
    std::string Countdown() { return Text("Countdown"); }
};

TEST_F(PanelsTest, PauseStopsTimeAndTheMiddleWeaponIsTakenUpOnResuming) {
    std::vector<std::string> offered;
    // A slot may be empty, hence the null check. Bare fists and locked weapons are left out, and
    // the inventory's order is kept because the picker is checked against positions in this list.
    for (const Ref<Weapon>& weapon : inventory().Weapons()) {
        if (weapon && weapon->id != WeaponID::Unarmed && weapon->unlocked)
            offered.push_back(WeaponDisplayName(*weapon));
    }
    // With three or more, the first, the last and the last but one are different weapons, so the
    // checks below can tell them apart.
    ASSERT_GE(Size(offered), 3);
    ASSERT_EQ(weapon().id, WeaponID::Unarmed);
    // The picker names a weapon as its object is named, whatever the player's language.
    EXPECT_THAT(offered, testing::Contains("SwatRifle"));

    Press("Escape");
    ASSERT_TRUE(Paused());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(ObjectNamed("Other game")->activeInScene());
    // With bare fists, the last weapon carried is offered first.
    EXPECT_EQ(MiddleName(), offered.back());
    EXPECT_THAT(ObjectNamed("Middle slot")->FindChild("Rounds")->Get<tessera::Text>()->text,
                testing::MatchesRegex("[0-9]+/[0-9]+"));
    // The picker runs in a ring. With three weapons it starts at index 2, goes right to 0, then
    // left to 2 and left again to 1, which is the last but one.
    Click("PauseManager.RightWeaponButton()");
    EXPECT_EQ(MiddleName(), offered.front());
    Click("PauseManager.LeftWeaponButton()");
    Click("PauseManager.LeftWeaponButton()");
    EXPECT_EQ(MiddleName(), offered[offered.size() - 2]);

    Press("Escape");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(BackButton::StackSize(), 0);
    // The weapon in hand is read after two seconds of play, which leaves time for the change to
    // finish.
    StepSeconds(2);
    EXPECT_EQ(WeaponDisplayName(weapon()), offered[offered.size() - 2]);
}

TEST_F(PanelsTest, SettingsTakeThePlaceOfThePauseAndCloseBackToIt) {
    Press("Escape");
    Click("Settings");
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(ui().object().FindBelow("Settings")->activeInScene());
    EXPECT_EQ(Time::Scale(), 0);
    // The first press closes the settings alone; the pause comes back with the clock still
    // stopped, and it takes Resume to set it going.
    Press("Escape");
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Time::Scale(), 0);
    Click("Resume");
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PanelsTest, SaveMeCountsDownInRealTimeAndDeclinesASecondAfterZero) {
    // Read beforehand, so that the check below counts one death more than whatever the store held.
    const int deaths = Store::GetInt("Deaths");
    const Ref<Object> popup = &ui().saveMe->object();
    // Where the play-tester looks for it.
    EXPECT_EQ(popup->parent(), ui().object().Child(0));
    // The position is fixed: a sibling put in ahead of the popup shifts the index and breaks this
    // lookup.
    EXPECT_EQ(ui().object().Child(0)->Child(10), popup);
    popup->SetActive(true);
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Countdown(), "This message will self-destruct in 15 Seconds");
    EXPECT_EQ(Store::GetInt("Deaths"), deaths + 1);
    // The field is looked up by its name as text, so renaming it breaks this line when the test
    // runs, not when it compiles.
    EXPECT_EQ(Instance(*DynamicDifficultyManager::Instance()).Get("m_MediumDeaths").AsInt(), 1);
    // The time scale is 0 here, so the count can go down only if it ignores the scale.
    StepSeconds(1);
    EXPECT_EQ(Countdown(), "This message will self-destruct in 14 Seconds");

    // Held while the player is sent elsewhere, and one second later for it.
    ui().saveMe->PauseCounter(true);
    StepSeconds(3);
    EXPECT_EQ(Countdown(), "This message will self-destruct in 14 Seconds");
    ui().saveMe->PauseCounter(false);
    StepSeconds(1);
    EXPECT_EQ(Countdown(), "This message will self-destruct in 13 Seconds");

    StepSeconds(13);
    EXPECT_EQ(Countdown(), "This message will self-destruct in 0 Seconds");
    EXPECT_TRUE(popup->activeInScene());
    // The popup stays up for a second at zero; the extra tenth keeps the check clear of the exact
    // frame.
    StepSeconds(1.1f);
    EXPECT_FALSE(popup->activeInScene());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PanelsTest, APlayerDeathRestartsTheKillStreakButNotItsTicks) {
    const Ref<killstreak> streak = Object::Create("Kill streak counter")->Add<killstreak>();
    Step();
    streak->enemiesKilled = 3;
    StepSeconds(1);
    player().hitPoints = -1;
    Step();
    EXPECT_EQ(streak->enemiesKilled, 0);
    // The death clears the count but leaves the repeating call in place, which the rest of the
    // test relies on.
    EXPECT_TRUE(streak->HasPendingCall("StreakTimer"));
    player().hitPoints = 100;
    streak->enemiesKilled = 2;
    // The test starts no timer itself: the two kills set by hand turn into a banner if the ticks
    // outlived the death.
    StepSeconds(4.1f);
    EXPECT_EQ(ObjectNamed("Banner text")->Get<tessera::Text>()->text, "double kill!");
}

}  // namespace
}  // namespace tessera

namespace tessera {
namespace {

/// A level with the player, its time targets and a roster of three, one of them high on a tower.
constexpr std::string_view kLevel = R"({"objects": [
          {"name": "World", "components": {"BlockWorld": {"world": "dev/range"}, "BlockCollider": {}}},
          {"extends": "player/rig"},
          {"name": "Missions", "components": {"TimeManager": {"m_MinutesToBeat": [4, 4, 2, 5, 6, 7], "m_SecondsToBeat": [0, 30, 7, 30, 0, 0]}}},
          {"name": "Roster", "components": {"EnemyManager": {}}, "children": [
            {"name": "Near", "position": [10, 0, 20]},
            {"name": "Far", "position": [0, 0, 300]},
            {"name": "High", "position": [-5, 30, 5]}
          ]}
        ]})";

// Runs its tests in the level above instead of the firing range. EnterLevel takes the scene name,
// so a derived fixture can play the same content under another name.
class LevelTest : public RangeTest {
protected:
    // Does not call the base class's SetUp, so the level entered here is the one the test runs in.
    void SetUp() override { EnterLevel("Level3"); }
    void EnterLevel(const std::string& scene) {
        // The scene and the list that names it are both written before Enter, so the game finds
        // them when it loads the level.
        WriteResource("scenes/" + scene + ".json", kLevel);
        WriteResource("settings/scenes.json", R"({"scenes": ["Splash", "Menu", ")" + scene + R"("]})");
        Enter(scene);
    }
    std::vector<Ref<Object>> Dots() { return ObjectNamed("Radar")->children(); }
};

TEST_F(LevelTest, TheRadarShowsTheEnemiesOfTheRosterAsItWasBuiltAndFollowsThem) {
    ASSERT_EQ(Size(Dots()), 3);
    // Held from here on, so that the same dot can be checked after its enemy is gone.
    const Ref<Object> near = Dots()[0];
    const Vec3 offset = ObjectNamed("Near")->transform().position() - player().transform().position();
    EXPECT_TRUE(near->activeInScene());
    // World x and z become the dot's x and y, one unit to one.
    EXPECT_THAT(Vec2(near->transform().localPosition()), IsNear(Vec2(offset.x, offset.z), 0.01f));
    // Beyond the range it waits on the rim.
    EXPECT_NEAR(Length(Vec2(Dots()[1]->transform().localPosition())), 80, 0.01f);
    // Well above the player an arrow stands in for the dot.
    EXPECT_TRUE(Dots()[2]->Child(0)->activeInScene());
    EXPECT_FALSE(Dots()[2]->Get<Image>()->enabled());

    // An enemy added after the radar was built gets no dot, even this close to the player, and the
    // dot of a destroyed one is hidden rather than removed. The count therefore stays at three.
    Object::Create("Late", ObjectNamed("Roster"))->transform().SetPosition({2, 0, 2});
    DestroyNow(ObjectNamed("Near"));
    StepSeconds(0.5f);
    EXPECT_EQ(Size(Dots()), 3);
    EXPECT_FALSE(near->activeInScene());
}

TEST_F(LevelTest, ThePauseNamesTheTimeTargetAndTheWeaponItEarns) {
    Press("Escape");
    // Level3 takes the third entry of both tables, 2 minutes and 7 seconds, with the seconds
    // padded to two digits.
    EXPECT_TRUE(Shows("Finish mission within 2:07 to win"));
    const Ref<Image> reward = ObjectNamed("Target")->FindChild("Reward")->Get<Image>();
    ASSERT_TRUE(reward->texture);
    EXPECT_THAT(reward->texture->assetName(), testing::EndsWith("crossbow"));
}

// Their name carries a 1 and they hold the tables, but their clock gives a quarter of an hour and no weapon.
class ModeSceneTest : public LevelTest, public testing::WithParamInterface<const char*> {
protected:
    // Takes the place of the set-up in LevelTest, so Level3 is not entered first.
    void SetUp() override { EnterLevel(GetParam()); }
};

TEST_P(ModeSceneTest, ThePauseNamesNoTimeTarget) {
    Press("Escape");
    ASSERT_TRUE(ObjectNamed("Pause")->activeInScene());
    EXPECT_FALSE(ObjectNamed("Target")->activeInScene());
    // The text is checked apart from the panel: a target line that was filled in and then hidden
    // would fail here.
    EXPECT_EQ(ObjectNamed("Target")->FindChild("Line")->Get<Text>()->text, "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ModeSceneTest,
                         testing::Values("Level1_Horde_Woods", "Level1SniperDefence", "Level1Linear"));

}  // namespace
}  // namespace tessera
