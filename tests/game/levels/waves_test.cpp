/*
 * Plays the horde mode on a bare field: a wave counts down, sends its enemies at an interval up to
 * a total, and gives way to the next once they are gone. A test calls Arrange with the fields it
 * cares about, which fills in the defaults, builds the scene and plays one frame; from there on it
 * steps through the seconds. Soldiers are children of the roster, while helicopters fly outside it
 * and are counted by the manager in otherEnemyCounter, so the tests fell and count the two kinds
 * apart. The roster and the manager can be used once Arrange has run, but soldiers may be enlisted
 * before it.
 */
#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/widgets/off_screen_indicator.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/levels/modes/horde_mode_event_recorder.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/ui/hud/ui_game_play.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

/// Seconds from the start to a wave's first enemy: the first wait, the title and the countdown of 3 to 0.
constexpr float kFirstSpawn = 2 + 0.5f + 4;

/// A field with the player's rig, a roster, the wave HUD and a manager whose waves each test writes. Its soldiers are
/// riflemen that do no harm; its helicopters have no box, so that they hold still, and never fire.
class WavesTest : public SceneTest {
protected:
    WavesTest() {
        // The templates are written ahead of any Arrange because the wave lists name them, as in
        // @test/recruit. The damage of 0 keeps the player alive however long a wave is played.
        WriteResource("templates/test/recruit.json", R"({"extends": "enemies/rifleman", "name": "Recruit",
            "components": {"EnemyWeapon": {"properties": {"damage": 0}}}})");
        WriteResource("templates/test/chopper.json", R"({"name": "Test Helicopter", "tag": "Helicopter",
            "components": {"HelicopterMovementController": {"bulletTime": 1000}}})");
        WriteResource("templates/test/pack.json", R"({"name": "Pack"})");
    }

    /// The field and the manager, with these fields over the defaults.
    void Arrange(std::string_view fields, const std::function<void()>& beforeTheFirstFrame = {}) {
        // Adds each default whose quoted name does not occur in the test's own text, so that no
        // field is given twice. The text must not be empty: the defaults are joined to it by a
        // leading comma, which would then follow another comma and spoil the JSON.
        std::string all(fields);
        for (const auto& [name, value] : kDefaults) {
            if (!HasText(fields, fmt::format("\"{}\"", name))) all += fmt::format(", \"{}\": {}", name, value);
        }
        const Ref<Object> scene = Build(fmt::format(R"([
            {{"name": "Locator", "components": {{"Locator": {{}}}}}},
            {{"name": "Ground", "components": {{"BoxCollider": {{"size": [80, 1, 80], "center": [0, -0.5, 0]}}}}}},
            {{"extends": "player/rig"}},
            {{"name": "Enemies", "components": {{"EnemyManager": {{}}}}}},
            {{"name": "horde_wave_panel", "children": [
                {{"name": "wave_number_text", "components": {{"Text": {{}}}}}},
                {{"name": "wave_timer_text", "components": {{"Text": {{}}}}}},
                {{"name": "end_wave_text", "components": {{"Text": {{}}}}}}]}},
            {{"name": "radar_panel"}},
            {{"name": "enemy_counter_text", "components": {{"Text": {{}}}}}},
            {{"name": "Markers", "components": {{"OffScreenIndicator": {{}}}}}},
            {{"name": "Spawn", "position": [0, 0, 25]}},
            {{"name": "Drop", "position": [4, 0, 4]}},
            {{"name": "Waves", "components": {{"ABTest_HordeModeManager": {{
                "enemyManagerObject": "/Enemies", "spawnPoints": ["/Spawn"], "objectsSpawnPoints": ["/Drop"], {}}}}}}}])",
                                                    all));
        roster = Find::ByName("Enemies");
        // Soldiers enlisted before there was a roster join it now, ahead of the first frame, so
        // that the manager finds them from the start. The exchange leaves the waiting list empty.
        for (const Ref<Object>& soldier : std::exchange(enlisted, {})) soldier->SetParent(roster);
        waves = Find::ByType<ABTest_HordeModeManager>();
        // The scene exists here but has not played. The sniper test adds its HUD at this point,
        // because the Locator is built by this very method and the manager needs the HUD in its
        // first frame.
        if (beforeTheFirstFrame) beforeTheFirstFrame();
        Step();
    }

    /// Joins the roster, now or as it is made.
    void Enlist(const Ref<Object>& soldier) {
        if (roster)
            soldier->SetParent(roster);
        else
            enlisted.push_back(soldier);
    }
    std::string TextOf(std::string_view name) { return Find::ByName(name)->Get<Text>()->text; }
    // Counts the children of the roster, which takes in enlisted soldiers and bodies not yet
    // removed, but no helicopters.
    int Spawned() { return static_cast<int>(roster->children().size()); }
    std::vector<Ref<HelicopterMovementController>> Helicopters() {
        return Find::AllByType<HelicopterMovementController>();
    }
    void Shoot(const Ref<HelicopterMovementController>& helicopter, int hits) {
        // Each hit takes 5, and a test helicopter falls at the twentieth, so after 100 in all.
        for (int hit = 0; hit < hits; ++hit) helicopter->TakeDamage(5);
    }
    /// Plays on until the wave after this one is under way, or for at most that long.
    bool WaveEnds(float seconds) {
        // The wave is remembered first and then watched for a change, so the result is false when
        // the time runs out with the same wave still on.
        const int wave = waves->currentWave;
        return StepUntil([&] { return waves->currentWave != wave; }, seconds);
    }

    /// One enemy a wave, one a second, a short end-of-wave banner and no drops, unless a test says otherwise.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kDefaults = {
        {{"wavesSpawnRate", "[1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"},
         {"wavesNumberOfTotalEnemies", "[1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"},
         {"timeToWaitBetweenWaves", "0.5"},
         {"objectSpawnRate", "1000"}}};

    // Null until Arrange has built the scene, which is how Enlist knows whether a soldier has to
    // wait in the list below.
    Ref<Object> roster;
    std::vector<Ref<Object>> enlisted;
    Ref<ABTest_HordeModeManager> waves;
};

TEST_F(WavesTest, EachWaveCountsDownThenSendsOneEnemyAnIntervalUpToItsTotal) {
    Arrange(R"("wave1Enemies": ["@test/recruit"], "wavesSpawnRate": [2], "wavesNumberOfTotalEnemies": [5])");
    EXPECT_FALSE(Find::ByName("radar_panel", Search::All)->active());
    std::vector<std::string> countdown;
    std::vector<int> spawnFrames;
    // Thirty seconds at 60 frames a second, more than the 6.5 + 8 that the five enemies need.
    for (int frame = 0; frame < 30 * 60; ++frame) {
        const std::string shown = TextOf("wave_timer_text");
        // Keeps a text once for as long as it stands and leaves out the blank before and after the
        // countdown.
        if (!shown.empty() && (countdown.empty() || countdown.back() != shown)) countdown.push_back(shown);
        const int before = Spawned();
        Step();
        if (Spawned() > before) spawnFrames.push_back(frame);
    }
    EXPECT_EQ(TextOf("wave_number_text"), "1");
    EXPECT_THAT(countdown, testing::ElementsAre("3", "2", "1", "0"));
    ASSERT_EQ(spawnFrames.size(), 5u);
    EXPECT_NEAR(spawnFrames[0] / 60.0f, kFirstSpawn, 0.1f);
    // Five enemies have four gaps between them, and 4 gaps of 2 seconds make 8.
    EXPECT_NEAR((spawnFrames[4] - spawnFrames[0]) / 60.0f, 8, 0.05f);
    EXPECT_EQ(TextOf("enemy_counter_text"), "5");
    // Nobody has been shot, so the first wave, number 0, is still on after half a minute.
    EXPECT_EQ(waves->currentWave, 0);
}

TEST_F(WavesTest, AWaveLastsWhileAHelicopterOfItFliesAndAHitOnTheWreckIsNotCountedAgain) {
    Arrange(R"("wave1Enemies": ["@test/chopper"], "wavesNumberOfTotalEnemies": [2])");
    Enlist(Build(R"({"extends": "test/recruit", "position": [5, 0, 20]})"));
    // The first helicopter is due at 6.5 seconds and the second one second later, which leaves
    // half a second to spare.
    StepSeconds(kFirstSpawn + 1.5f);
    const std::vector<Ref<HelicopterMovementController>> helicopters = Helicopters();
    ASSERT_EQ(helicopters.size(), 2u);
    EXPECT_EQ(waves->otherEnemyCounter, 2);

    // The front child is the recruit enlisted above. With him dead, the helicopters alone can keep
    // the wave open.
    roster->children().front()->Get<Stats>()->Damage(1000, kForward, {});
    const Ref<HelicopterMovementController>& first = helicopters[0];
    // Nineteen hits make 95, one short of the fall, so both helicopters still count.
    Shoot(first, 19);
    EXPECT_EQ(waves->otherEnemyCounter, 2);
    Shoot(first, 1);
    // Five more hits on the wreck. If they were counted as another fall, the counter would drop to
    // 0 and the wave would end with a helicopter in the air.
    Shoot(first, 5);
    EXPECT_EQ(waves->otherEnemyCounter, 1);
    EXPECT_FALSE(WaveEnds(10));
    EXPECT_EQ(TextOf("end_wave_text"), "");

    Shoot(helicopters[1], 20);
    EXPECT_EQ(waves->otherEnemyCounter, 0);
    EXPECT_TRUE(WaveEnds(4));
    EXPECT_EQ(TextOf("end_wave_text"), "End of wave 1");
    EXPECT_EQ(TextOf("wave_number_text"), "2");
}

TEST_F(WavesTest, HelicoptersAreCountedAndPointedToUntilTheyFallButTheSpecialShotIsTheRostersAlone) {
    Enlist(Build(R"({"extends": "test/recruit", "position": [5, 0, 20]})"));
    Arrange(R"("wave1Enemies": ["@test/chopper"], "wavesNumberOfTotalEnemies": [2])");
    StepSeconds(kFirstSpawn + 1.5f);
    const std::vector<Ref<HelicopterMovementController>> helicopters = Helicopters();
    ASSERT_EQ(helicopters.size(), 2u);
    const Ref<OffScreenIndicator> markers = Find::ByType<OffScreenIndicator>();
    EXPECT_THAT(markers->targets(),
                testing::UnorderedElementsAre(&helicopters[0]->object(), &helicopters[1]->object()));
    // One soldier of the roster and two helicopters.
    EXPECT_EQ(TextOf("enemy_counter_text"), "3");

    Shoot(helicopters[0], 20);
    // The wreck is still in the scene, so its marker went with the fall and not with the removal
    // of the object.
    ASSERT_TRUE(helicopters[0]);
    EXPECT_THAT(markers->targets(), testing::ElementsAre(&helicopters[1]->object()));
    // The wave's first look at its enemies, 5 seconds after they began to come, writes the count again.
    StepSeconds(4);
    EXPECT_EQ(TextOf("enemy_counter_text"), "2");
    // A helicopter is still flying beside the last soldier, yet the special shot is on, because
    // the roster alone decides it.
    EXPECT_TRUE(waves->isSpecialShot);
}

TEST_F(WavesTest, AWaveThatFallsQuietBetweenTwoEnemiesGoesOnUntilItHasSentThemAll) {
    // The roster is looked at first 10 seconds in, when two of the three have come and fallen.
    Arrange(R"("wave1Enemies": ["@test/recruit"], "wavesSpawnRate": [6], "wavesNumberOfTotalEnemies": [3])");
    int fallen = 0;
    // The condition does the shooting: it runs between frames, so each soldier falls as soon as he
    // has come and the field is quiet for about six seconds until the next one.
    const bool ended = StepUntil(
        [&] {
            for (const Ref<Object>& soldier : roster->children()) {
                const Ref<Stats> stats = soldier->Get<Stats>();
                // A body may stay in the roster for a while. Skipping the dead keeps a soldier
                // from being counted twice.
                if (!stats || !stats->Alive()) continue;
                stats->Damage(1000, kForward, {});
                ++fallen;
            }
            return waves->currentWave != 0;
        },
        kFirstSpawn + 30);
    EXPECT_TRUE(ended);
    EXPECT_EQ(fallen, 3);
}

/// What might keep a wave open for ever.
struct Snag {
    const char* what;
    const char* enemies;
    /// Takes the wave's enemy away without a death.
    bool remove;
};

class UnfinishableWaveTest : public WavesTest, public testing::WithParamInterface<Snag> {};

TEST_P(UnfinishableWaveTest, StillEnds) {
    Arrange(fmt::format(R"("wave1Enemies": {})", GetParam().enemies));
    // Half a second after the first enemy is due, so the single one of a default wave is on the
    // field when it is taken away.
    StepSeconds(kFirstSpawn + 0.5f);
    if (GetParam().remove) {
        // Walks a copy, because each removal changes the roster's own list of children. The
        // helicopters are not among them and are removed separately.
        for (const Ref<Object>& enemy : std::vector(roster->children())) DestroyNow(enemy);
        for (const Ref<HelicopterMovementController>& helicopter : Helicopters()) DestroyNow(&helicopter->object());
    }
    // The wave without templates sends nobody although its total says 1, so it must not wait for
    // an enemy that cannot come.
    EXPECT_TRUE(WaveEnds(8)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(WavesTest, UnfinishableWaveTest,
                         testing::Values(Snag{"a soldier removed without dying", R"(["@test/recruit"])", true},
                                         Snag{"a helicopter removed without dying", R"(["@test/chopper"])", true},
                                         Snag{"a wave without templates", "[]", false}));

TEST_F(WavesTest, TheSpecialShotIsForTheLastEnemyAlone) {
    Enlist(Build(R"({"extends": "test/recruit", "position": [5, 0, 20]})"));
    Enlist(Build(R"({"extends": "test/recruit", "position": [-5, 0, 20]})"));
    Arrange("\"wave1Enemies\": []");
    // The wave list is empty, so the two enlisted soldiers are all there is. Two give no special
    // shot, one does, and none does not again.
    EXPECT_FALSE(waves->isSpecialShot);
    DestroyNow(roster->Child(0));
    Step();
    EXPECT_TRUE(waves->isSpecialShot);
    DestroyNow(roster->Child(0));
    Step();
    EXPECT_FALSE(waves->isSpecialShot);
}

TEST_F(WavesTest, DropsBeginOnceTheFirstWaveHasSentAllItsEnemies) {
    Arrange(R"("wave1Enemies": ["@test/recruit"], "wavesSpawnRate": [2], "wavesNumberOfTotalEnemies": [3],
               "objectSpawnRate": 0.5, "healthPack": "@test/pack", "weaponsList": ["@test/pack"])");
    // The health pack and the weapon share one template, so this search finds either kind. The
    // ending is what a spawned copy has added to its name.
    const auto drops = [] { return Find::AllByName("Pack(Clone)"); };
    // The third enemy comes 2 x 2 = 4 seconds after the first. Even 1.9 seconds later nothing may
    // have dropped, although drops are set half a second apart.
    StepSeconds(kFirstSpawn + 4 + 1.9f);
    EXPECT_EQ(Spawned(), 3);
    EXPECT_TRUE(drops().empty());
    StepSeconds(10);
    ASSERT_FALSE(drops().empty());
    for (const Ref<Object>& drop : drops()) {
        const Vec3 at = drop->transform().position();
        // The drop point is at 4 on x and z. A drop may lie up to 5.5 further along x, but not off
        // it along z.
        EXPECT_TRUE(at.x >= 4 && at.x <= 9.5f && at.z == 4) << at.x << " " << at.z;
    }
}

TEST_F(WavesTest, LeavingTheSniperSceneGivesTheHudBackWithoutItsAimingCross) {
    const Ref<Object> hud = Build(R"({"name": "HUD", "children": [
        {"name": "Run"}, {"name": "Jump"}, {"name": "Zoom"}, {"name": "Scope zoom", "active": false},
        {"name": "Aiming cross"}],
        "components": {"UIGamePlay": {"runButton": "Run", "jumputton": "Jump", "zoomButton1": "Zoom",
                                      "zoomButton2": "Scope zoom", "crosshairsAim": "Aiming cross"}}})");
    Arrange("\"wave1Enemies\": []", [&] { Locator::Add(hud->Get<UIGamePlay>()); });
    // The HUD is built the other way round, with Run and Zoom active and the scope's button not,
    // so these checks see changes made by the manager.
    EXPECT_FALSE(hud->FindChild("Run")->active());
    EXPECT_FALSE(hud->FindChild("Zoom")->active());
    EXPECT_TRUE(hud->FindChild("Scope zoom")->active());

    // Switching the manager off is how the test leaves the scene: its clean-up has to run without
    // a new scene being loaded.
    waves->SetEnabled(false);
    for (const char* shown : {"Run", "Jump", "Zoom"}) EXPECT_TRUE(hud->FindChild(shown)->active()) << shown;
    EXPECT_FALSE(hud->FindChild("Scope zoom")->active());
    EXPECT_FALSE(hud->FindChild("Aiming cross")->active());
    EXPECT_FALSE(Find::ByName("horde_wave_panel", Search::All)->active());
    EXPECT_TRUE(Find::ByName("radar_panel", Search::All)->active());
}

TEST_F(WavesTest, TheFirstRecorderOutlastsTheSceneAndTimesIt) {
    const Ref<Object> first = Build(R"({"name": "Timer", "components": {"ABTest_HordeModeEventRecorder": {}}})");
    const Ref<Object> copy = Build(R"({"name": "Timer", "components": {"ABTest_HordeModeEventRecorder": {}}})");
    StepSeconds(2);
    // The second recorder finds one already there and removes its object, which leaves this
    // reference null.
    EXPECT_FALSE(copy);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->persistent());
    EXPECT_EQ(ABTest_HordeModeEventRecorder::instance(), first->Get<ABTest_HordeModeEventRecorder>());
    EXPECT_NEAR(ABTest_HordeModeEventRecorder::instance()->timer, 2, 0.05f);
}

}  // namespace
}  // namespace tessera
