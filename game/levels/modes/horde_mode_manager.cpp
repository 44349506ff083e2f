/*
 * Sets a scene up for its waves, spawns enemies and drops, and opens the results. The first frame
 * finds the HUD, hides the radar and, outside horde scenes, swaps the controls; it then schedules
 * InitialWait, which starts the Counter routine. The wave routines call back into SpawnEnemy,
 * SpawnObject, ShowCount and StartResultScreen, and share currentWave and the spawn counters with
 * them. Soldiers are counted through the enemy manager's list, helicopters through
 * otherEnemyCounter. Disabling the component undoes the HUD changes.
 */
#include "game/levels/modes/horde_mode_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/scene/find.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/off_screen_indicator.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/texts.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

using Self = ABTest_HordeModeManager;

/// Spawned soldiers hear and follow the player from anywhere.
constexpr float kHuntDistance = 1000;
/// Helicopters come in at a whole height from 0 to this; their box then takes them up.
constexpr int kHighestSpawn = 7;
/// A dropped object lands this far along x from its point, at most.
constexpr float kDropSpread = 5.5f;

// A missing object gives an empty reference, so FindHud can store the result without a check.
Ref<Text> TextNamed(std::string_view name) {
    const Ref<Object> found = Self::FindObject(name);
    return found ? found->Get<Text>() : Ref<Text>();
}

}  // namespace

void ABTest_HordeModeManager::Describe(Type<ABTest_HordeModeManager>& type) {
    DescribeWaves(type);
    DescribeScreen(type);
    DescribeState(type);
    DescribeMethods(type);
}
TESSERA_CLASS(ABTest_HordeModeManager);

void ABTest_HordeModeManager::DescribeWaves(Type<ABTest_HordeModeManager>& type) {
    type.Field("enemyManagerObject", &Self::enemyManagerObject)
        .Field("spawnPoints", &Self::spawnPoints)
        .Field("wave1Enemies", &Self::wave1Enemies)
        .Field("wave2Enemies", &Self::wave2Enemies)
        .Field("wave3Enemies", &Self::wave3Enemies)
        .Field("wave4Enemies", &Self::wave4Enemies)
        .Field("wave5Enemies", &Self::wave5Enemies)
        .Field("wave6Enemies", &Self::wave6Enemies)
        .Field("wave7Enemies", &Self::wave7Enemies)
        .Field("wave8Enemies", &Self::wave8Enemies)
        .Field("wave9Enemies", &Self::wave9Enemies)
        .Field("wave10Enemies", &Self::wave10Enemies)
        .Field("wavesSpawnRate", &Self::wavesSpawnRate)
        .Field("wavesNumberOfTotalEnemies", &Self::wavesNumberOfTotalEnemies)
        .Field("timeToWaitBetweenWaves", &Self::timeToWaitBetweenWaves)
        .Field("objectsSpawnPoints", &Self::objectsSpawnPoints)
        .Field("objectSpawnRate", &Self::objectSpawnRate)
        .Field("healthPack", &Self::healthPack)
        .Field("weaponsList", &Self::weaponsList)
        .Field("waveAudio", &Self::waveAudio)
        .Field("beepSound", &Self::beepSound)
        .Field("WaveStartSound", &Self::WaveStartSound)
        .Field("WaveEndSound", &Self::WaveEndSound);
}

void ABTest_HordeModeManager::DescribeScreen(Type<ABTest_HordeModeManager>& type) {
    type.Field("hordePanel", &Self::hordePanel)
        .Field("hordePanelAnim", &Self::hordePanelAnim)
        .Field("radarPanel", &Self::radarPanel)
        .Field("enemyCounterTxt", &Self::enemyCounterTxt)
        .Field("waveNumberTxt", &Self::waveNumberTxt)
        .Field("waveTimerTxt", &Self::waveTimerTxt)
        .Field("endWaveTxt", &Self::endWaveTxt);
}

void ABTest_HordeModeManager::DescribeState(Type<ABTest_HordeModeManager>& type) {
    type.State("runButton", &Self::runButton)
        .State("staminaButton", &Self::staminaButton)
        .State("jumputton", &Self::jumputton)
        .State("weaponswap1", &Self::weaponswap1)
        .State("weaponswap2", &Self::weaponswap2)
        .State("zoomButton1", &Self::zoomButton1)
        .State("zoomButton2", &Self::zoomButton2)
        .State("strafearrows", &Self::strafearrows)
        .State("UIMan", &Self::UIMan)
        .State("currentWave", &Self::currentWave)
        .State("enemyCounter", &Self::enemyCounter)
        .State("currentSpawnIndex", &Self::currentSpawnIndex)
        .State("otherEnemyCounter", &Self::otherEnemyCounter)
        .State("isSpecialShot", &Self::isSpecialShot)
        .State("enemyManager", &Self::enemyManager)
        .State("baseEnemy", &Self::baseEnemy)
        .State("OffScreenScript", &Self::OffScreenScript);
}

void ABTest_HordeModeManager::DescribeMethods(Type<ABTest_HordeModeManager>& type) {
    // CallAfter, StartRoutine and StopRoutines are given these same strings elsewhere in the
    // class, so a renamed method needs its name changed in both places.
    type.Method("StartResultScreen", &Self::StartResultScreen)
        .Method("InitialWait", &Self::InitialWait)
        .Method("SpawnEnemy", &Self::SpawnEnemy)
        .Method("RosterCount", &Self::RosterCount)
        .Method("EnemiesLeft", &Self::EnemiesLeft)
        .Method("Counter", &Self::Counter)
        .Method("SpawnController", &Self::SpawnController)
        .Method("EnemyCounter", &Self::EnemyCounter)
        .Method("WaitForNewWave", &Self::WaitForNewWave)
        .Method("SpawnObjects", &Self::SpawnObjects)
        .Method("OpenResultScreen", &Self::OpenResultScreen);
}

Ref<Object> ABTest_HordeModeManager::FindObject(std::string_view name) {
    return SceneManagement::FindObject(name);
}

void ABTest_HordeModeManager::OnFirstFrame() {
    currentWave = 0;
    enemyCounter = 0;
    if (enemyManagerObject) enemyManager = enemyManagerObject->Get<EnemyManager>();
    const std::string scene = SceneManagement::Name();
    // Still empty after this in sniper scenes, or when nothing is found; Indicate searches again
    // when an enemy needs its arrow.
    if (!SceneManagement::IsSniperMode(scene)) OffScreenScript = Find::ByType<OffScreenIndicator>();
    // Comes before the calls below because it fills radarPanel and enemyCounterTxt, which they
    // change.
    FindHud();
    if (!SceneManagement::IsHordeMode(scene)) SetUpSniperControls();
    SetShown(radarPanel, false);
    SetText(enemyCounterTxt, "0");
    CallAfter(kFirstWaveAfter, "InitialWait");
}

// The panel, the radar and the enemy count are looked up by name and replace whatever their fields
// held. The animator and the other three texts keep a reference that is already set.
void ABTest_HordeModeManager::FindHud() {
    hordePanel = FindObject("horde_wave_panel");
    if (hordePanel) {
        SetShown(hordePanel, true);
        if (!hordePanelAnim) hordePanelAnim = hordePanel->Get<Animator>();
    }
    radarPanel = FindObject("radar_panel");
    enemyCounterTxt = TextNamed("enemy_counter_text");
    if (!waveNumberTxt) waveNumberTxt = TextNamed("wave_number_text");
    if (!waveTimerTxt) waveTimerTxt = TextNamed("wave_timer_text");
    if (!endWaveTxt) endWaveTxt = TextNamed("end_wave_text");
}

// Runs in scenes that are not horde scenes. The controls are kept in fields so that
// RestoreControls can reach the same objects later; without a UIGamePlay nothing is changed.
void ABTest_HordeModeManager::SetUpSniperControls() {
    UIMan = Locator::Get<UIGamePlay>();
    if (!UIMan) return;
    runButton = UIMan->runButton;
    staminaButton = UIMan->staminaButton;
    jumputton = UIMan->jumputton;
    weaponswap1 = UIMan->weaponswap1;
    weaponswap2 = UIMan->weaponswap2;
    zoomButton1 = UIMan->zoomButton1;
    zoomButton2 = UIMan->zoomButton2;
    strafearrows = UIMan->strafearrows;
    // RestoreControls lists the same six controls. One added here alone would stay hidden after
    // this component is disabled.
    for (const Ref<Object>& control : {runButton, staminaButton, jumputton, weaponswap1, weaponswap2, zoomButton1}) {
        SetShown(control, false);
    }
    // The first zoom button is already hidden in both cases. Vehicle scenes get the strafe arrows
    // and the aiming cross, the others the second zoom button.
    if (SceneManagement::IsVehicleMode(SceneManagement::Name())) {
        SetShown(strafearrows, true);
        SetShown(UIMan->crosshairsAim, true);
    } else {
        SetShown(zoomButton2, true);
    }
}

void ABTest_HordeModeManager::OnDisable() {
    SetShown(hordePanel, false);
    SetShown(radarPanel, true);
    // The vehicle defence's aiming cross belongs to no other scene.
    if (UIMan) SetShown(UIMan->crosshairsAim, false);
    // Horde scenes never went through SetUpSniperControls, so they have no controls to bring back.
    if (SceneManagement::IsHordeMode(SceneManagement::Name())) return;
    RestoreControls();
}

// Hides the second zoom button and the arrows whichever of them was shown, so it needs no test for
// a vehicle scene.
void ABTest_HordeModeManager::RestoreControls() {
    for (const Ref<Object>& control : {runButton, staminaButton, jumputton, weaponswap1, weaponswap2, zoomButton1}) {
        SetShown(control, true);
    }
    SetShown(zoomButton2, false);
    SetShown(strafearrows, false);
}

void ABTest_HordeModeManager::OnFrame() {
    // Worked out anew each frame, so a roster entry that goes empty is noticed without waiting for
    // the next look in EnemyCounter.
    isSpecialShot = RosterCount() == 1;
}

// Counts the entries that still refer to an enemy: a list of three with one empty gives 2. Without
// an enemy manager the count is 0.
int ABTest_HordeModeManager::RosterCount() const {
    if (!enemyManager) return 0;
    int living = 0;
    for (const Ref<Enemy>& enemy : enemyManager->Enemies()) living += enemy ? 1 : 0;
    return living;
}

void ABTest_HordeModeManager::InitialWait() {
    Log::Info("Initial wait");
    StartRoutine("Counter", Counter());
}

const std::vector<Ref<Object>>& ABTest_HordeModeManager::WaveEnemies(int wave) const {
    const std::array<const std::vector<Ref<Object>>*, kWaves> waves = {
        &wave1Enemies, &wave2Enemies, &wave3Enemies, &wave4Enemies, &wave5Enemies,
        &wave6Enemies, &wave7Enemies, &wave8Enemies, &wave9Enemies, &wave10Enemies};
    // The index starts at zero, so wave 3 gives wave4Enemies. Wave 0 takes the fallback branch,
    // which is the first wave's list anyway. The result refers to a member and lasts no longer
    // than this component.
    return wave > 0 && wave < kWaves ? *waves[wave] : wave1Enemies;
}

void ABTest_HordeModeManager::SpawnEnemy() {
    // A wave without templates or points still counts its spawns, so that it ends.
    const Ref<Object> chosen = Random::Pick(WaveEnemies(currentWave));
    const Ref<Transform> point = Random::Pick(spawnPoints);
    if (chosen && point) {
        const Ref<Object> instance = Spawn(chosen);
        Log::Info("enemy type: {}", instance->name());
        // The spawned object's name decides how it is set up: a template without this word in its
        // name is treated as a soldier.
        if (HasText(instance->name(), "Helicopter")) {
            SpawnHelicopter(instance, point->position());
        } else {
            SpawnSoldier(instance, point->position());
        }
    }
    // Counts spawn attempts, not living enemies. SpawnController ends its loop on this number,
    // while the one on screen comes from EnemiesLeft.
    ++enemyCounter;
    ShowCount();
}

void ABTest_HordeModeManager::SpawnHelicopter(const Ref<Object>& helicopter, Vec3 point) {
    helicopter->SetActive(true);
    // The upper end of a whole-number range is left out, hence the + 1: heights run from 0 to 7.
    // The point gives x and z, and its own height is not used.
    helicopter->transform().SetPosition({point.x, static_cast<float>(Random::Range(0, kHighestSpawn + 1)), point.z});
    // Only one that can die takes itself off the count, and its arrow with it. The arrow leads to it as to a soldier,
    // for the last enemy of a wave may be a helicopter out of sight.
    if (!helicopter->Get<HelicopterMovementController>()) return;
    ++otherEnemyCounter;
    Indicate(helicopter);
}

// Places, parents and tunes the soldier before the roster is refreshed, so that FindEnemies runs
// when it is ready. Afterwards baseEnemy refers to the latest soldier, or is empty if that one has
// no Enemy component.
void ABTest_HordeModeManager::SpawnSoldier(const Ref<Object>& soldier, Vec3 point) {
    soldier->transform().SetRotation(FromEuler({0, 270, 0}));
    baseEnemy = soldier->Get<Enemy>();
    // A soldier with navigation is moved through Warp, so that its navigation goes to the point
    // along with its body; one without is simply placed there.
    if (baseEnemy && baseEnemy->navigation()) {
        baseEnemy->navigation()->Warp(point);
    } else {
        soldier->transform().SetPosition(point);
    }
    soldier->SetParent(enemyManagerObject);
    if (baseEnemy) {
        baseEnemy->distance()->follow = kHuntDistance;
        baseEnemy->distance()->listen = kHuntDistance;
    }
    Indicate(soldier);
    if (enemyManager) {
        enemyManager->FindEnemies();
        enemyManager->SetEnemies();
    }
}

void ABTest_HordeModeManager::Indicate(const Ref<Object>& enemy) {
    // The search is repeated for each new enemy until an indicator is found, and the result is
    // then kept. With none in the scene the enemy goes without an arrow.
    if (!OffScreenScript) OffScreenScript = Find::ByType<OffScreenIndicator>();
    if (!OffScreenScript) return;
    OffScreenScript->AddIndicator(enemy);
    Log::Info("AddEnemyToOffScreen.......................");
}

// The helicopters count too: they hold the wave open as the soldiers do, and a counter that read 0 while one still flew
// would tell the player that the wave was won.
int ABTest_HordeModeManager::EnemiesLeft() const {
    // A helicopter count below zero is taken as 0, so it cannot hide soldiers: 2 in the roster and
    // -1 helicopters give 2, not 1.
    return RosterCount() + std::max(otherEnemyCounter, 0);
}

void ABTest_HordeModeManager::ShowCount() {
    SetText(enemyCounterTxt, ToText(EnemiesLeft()));
}

void ABTest_HordeModeManager::SpawnObject() {
    // Nothing, a health pack or a weapon, a third each.
    const int kind = Random::Range(0, 3);
    if (kind == 0) return;
    const Ref<Object> drop = kind == 1 ? healthPack : Random::Pick(weaponsList);
    const Ref<Transform> point = Random::Pick(objectsSpawnPoints);
    // A missing template or point uses up this chance; the next one comes after another turn of
    // SpawnObjects.
    if (!drop || !point) return;
    // The shift goes toward positive x alone: with a point at x = 10 the object lands between 10
    // and 15.5.
    const Ref<Object> dropped =
        Spawn(drop, point->position() + Vec3(Random::Range(0.0f, kDropSpread), 0, 0), point->rotation());
    // It stays with its point, which may ride on something that moves.
    if (dropped) dropped->SetParent(point->object());
}

void ABTest_HordeModeManager::StartResultScreen() {
    const Ref<PointSystemManager> scores = Locator::Get<PointSystemManager>();
    if (!scores) return;
    // Set before the test below, so the end of the level is marked even when levelcomplete is
    // false and no screen opens.
    scores->levelEndTriggered = true;
    if (!scores->levelcomplete) return;
    // The time bonus goes in before Open, so that it is part of the score by the time the screen
    // appears.
    scores->SetTimeBonusPoints();
    if (const Ref<ResultScreenController> result = Locator::Get<ResultScreenController>()) {
        result->Open();
        // Cleared once the screen has been opened, so a second call stops at the levelcomplete
        // test. When no controller is found the flag stays set.
        scores->levelcomplete = false;
    }
}

// Does nothing when the source or the sound is unset, so the wave routines can call it without
// checks of their own.
void ABTest_HordeModeManager::Play(const Shared<Sound>& sound) {
    if (waveAudio && sound) waveAudio->PlayOnTop(sound);
}

// A trigger that comes while the panel is hidden is dropped, not kept for later, so the panel has
// to be shown before the first wave is announced. FindHud does that.
void ABTest_HordeModeManager::CueBanner(const char* trigger) {
    if (hordePanelAnim && hordePanelAnim->object().activeInScene()) hordePanelAnim->Cue(trigger);
}

}  // namespace tessera
