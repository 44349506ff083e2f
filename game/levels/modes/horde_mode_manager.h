#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Animator;
class AudioSource;
class Enemy;
class EnemyManager;
class OffScreenIndicator;
class Sound;
class Text;
class UIGamePlay;

/// Runs the ten waves of the horde and sniper scenes: it announces each with a countdown, sends its enemies in one at a
/// time, drops health and weapons while the waves run, sees each wave cleared, and after the tenth opens the result
/// screen.
class ABTest_HordeModeManager : public Component {
public:
    static constexpr int kWaves = 10;
    /// Seconds of game time from the scene's start to the first wave's announcement.
    static constexpr float kFirstWaveAfter = 2;

    /// The roster: foot soldiers join it as they come.
    Ref<Object> enemyManagerObject;
    std::vector<Ref<Transform>> spawnPoints;
    std::vector<Ref<Object>> wave1Enemies;
    std::vector<Ref<Object>> wave2Enemies;
    std::vector<Ref<Object>> wave3Enemies;
    std::vector<Ref<Object>> wave4Enemies;
    std::vector<Ref<Object>> wave5Enemies;
    std::vector<Ref<Object>> wave6Enemies;
    std::vector<Ref<Object>> wave7Enemies;
    std::vector<Ref<Object>> wave8Enemies;
    std::vector<Ref<Object>> wave9Enemies;
    std::vector<Ref<Object>> wave10Enemies;
    /// Seconds between two enemies of a wave, by wave.
    std::vector<float> wavesSpawnRate;
    std::vector<int> wavesNumberOfTotalEnemies;
    /// Seconds of the end-of-wave banner.
    float timeToWaitBetweenWaves = 5;

    std::vector<Ref<Transform>> objectsSpawnPoints;
    /// Seconds between two chances of a drop.
    float objectSpawnRate = 10;
    Ref<Object> healthPack;
    std::vector<Ref<Object>> weaponsList;

    Ref<AudioSource> waveAudio;
    Shared<Sound> beepSound;
    Shared<Sound> WaveStartSound;
    Shared<Sound> WaveEndSound;

    Ref<Object> hordePanel;
    Ref<Animator> hordePanelAnim;
    Ref<Object> radarPanel;
    Ref<Text> enemyCounterTxt;
    Ref<Text> waveNumberTxt;
    Ref<Text> waveTimerTxt;
    Ref<Text> endWaveTxt;

    // The HUD's controls that the sniper scenes hide or show.
    Ref<Object> runButton;
    Ref<Object> staminaButton;
    Ref<Object> jumputton;
    Ref<Object> weaponswap1;
    Ref<Object> weaponswap2;
    Ref<Object> zoomButton1;
    Ref<Object> zoomButton2;
    Ref<Object> strafearrows;
    Ref<UIGamePlay> UIMan;

    /// 0 to 9; the player sees it one higher.
    int currentWave = 0;
    /// Enemies spawned in this wave.
    int enemyCounter = 0;
    /// Spawns begun in this wave.
    int currentSpawnIndex = 0;
    /// Helicopters alive. They are not in the roster; each takes itself off at its death.
    int otherEnemyCounter = 0;
    /// One enemy is left, and the camera follows the bullet that hits it.
    bool isSpecialShot = false;
    Ref<EnemyManager> enemyManager;
    Ref<Enemy> baseEnemy;
    Ref<OffScreenIndicator> OffScreenScript;

    static void Describe(Type<ABTest_HordeModeManager>& type);

    /// The first object of that name, hidden ones too.
    static Ref<Object> FindObject(std::string_view name);
    /// The wave scenes' end: scores the level and opens its result screen, once.
    void StartResultScreen();
    /// The enemy templates of a wave; the first wave's for any number out of range.
    const std::vector<Ref<Object>>& WaveEnemies(int wave) const;
    /// The living enemies of the roster. It counts the living alone, not every entry of the list, on purpose: the
    /// special shot and the counter then follow the enemies still standing.
    int RosterCount() const;
    /// The enemies still standing, as the counters show them: the living of the roster and the helicopters in the air.
    int EnemiesLeft() const;
    void SpawnEnemy();
    void SpawnObject();
    void InitialWait();

private:
    // The parts of `Describe`, in the order in which it declares them.
    /// The waves, what they spawn and how they sound.
    static void DescribeWaves(Type<ABTest_HordeModeManager>& type);
    /// The horde's panel and its texts.
    static void DescribeScreen(Type<ABTest_HordeModeManager>& type);
    static void DescribeState(Type<ABTest_HordeModeManager>& type);
    static void DescribeMethods(Type<ABTest_HordeModeManager>& type);

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void FindHud();
    void SetUpSniperControls();
    void RestoreControls();
    void SpawnHelicopter(const Ref<Object>& helicopter, Vec3 point);
    void SpawnSoldier(const Ref<Object>& soldier, Vec3 point);
    /// Gives that enemy its arrow at the screen's edge while it is out of view.
    void Indicate(const Ref<Object>& enemy);
    void ShowCount();
    void Play(const Shared<Sound>& sound);
    void CueBanner(const char* trigger);
    bool WaveCleared() const;

    Routine Counter();
    Routine SpawnController();
    Routine EnemyCounter();
    Routine WaitForNewWave();
    Routine SpawnObjects();
    Routine OpenResultScreen();
    void RestartSpawnObjects();
};

}  // namespace tessera
