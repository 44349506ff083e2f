/*
 * Drives the waves as a chain of routines that start one another. Counter counts down and starts
 * SpawnController, which starts EnemyCounter and spawns until the wave's total is met.
 * EnemyCounter polls until the wave is cleared and hands over to WaitForNewWave, which advances
 * currentWave and starts Counter again, or after the last wave starts OpenResultScreen.
 * SpawnObjects runs beside them.
 */
#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/scene/find.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/services/analytics/level_analytics.h"
#include "game/ui/texts.h"

// The wave's course, all in game time but for the last wait before the result screen.

namespace tessera {
namespace {

constexpr float kTitleSeconds = 0.5f;
constexpr int kCountdownFrom = 3;
/// The first look at the roster comes this long after spawning began, plus one interval.
constexpr float kFirstCheck = 3;
/// Added to the spawn rate between two looks.
constexpr float kCheckMargin = 1;
constexpr float kEndBannerSeconds = 0.3f;
constexpr float kResultSeconds = 3;

}  // namespace

Routine ABTest_HordeModeManager::Counter() {
    CueBanner("startWave");
    SetText(waveNumberTxt, ToText(currentWave + 1));
    co_await Seconds(kTitleSeconds);
    // Shows 3, 2, 1 and 0 for a second each, so with the title the first enemy comes 0.5 + 4 = 4.5
    // seconds after the banner.
    for (int count = kCountdownFrom; count >= 0; --count) {
        SetText(waveTimerTxt, ToText(count));
        Play(beepSound);
        co_await Seconds(1);
    }
    CueBanner("finishCounter");
    Play(WaveStartSound);
    StartRoutine("SpawnController", SpawnController());
}

Routine ABTest_HordeModeManager::SpawnController() {
    StartRoutine("EnemyCounter", EnemyCounter());
    ++currentSpawnIndex;
    SpawnEnemy();
    co_await Seconds(AtOrEmpty(wavesSpawnRate, currentWave));
    while (true) {
        Log::Info("CURRENT WAVE {}", currentWave);
        // With 5 enemies at a rate of 2, spawns fall at 0, 2, 4, 6 and 8 seconds and the loop ends
        // at 10. The first spawn precedes this test, so a total of 0 still makes one.
        if (enemyCounter >= AtOrEmpty(wavesNumberOfTotalEnemies, currentWave)) break;
        ++currentSpawnIndex;
        SpawnEnemy();
        co_await Seconds(AtOrEmpty(wavesSpawnRate, currentWave));
    }
    Log::Info("The wave has finished spawning");
    RestartSpawnObjects();
}

void ABTest_HordeModeManager::RestartSpawnObjects() {
    // SpawnObjects never ends by itself; without this stop each wave would add another loop of
    // drops.
    StopRoutines("SpawnObjects");
    StartRoutine("SpawnObjects", SpawnObjects());
}

Routine ABTest_HordeModeManager::EnemyCounter() {
    co_await Seconds(kFirstCheck);
    while (true) {
        co_await Seconds(AtOrEmpty(wavesSpawnRate, currentWave) + kCheckMargin);
        if (enemyManager) enemyManager->FindEnemies();
        ShowCount();
        if (WaveCleared()) break;
    }
    StartRoutine("WaitForNewWave", WaitForNewWave());
}

// The spawn test holds a wave open when early enemies die before the rest arrive: with 2 of 5
// spawned and both dead, it is not cleared.
bool ABTest_HordeModeManager::WaveCleared() const {
    return RosterCount() == 0 && otherEnemyCounter <= 0 &&
           currentSpawnIndex >= AtOrEmpty(wavesNumberOfTotalEnemies, currentWave);
}

Routine ABTest_HordeModeManager::WaitForNewWave() {
    CueBanner("finishWave");
    co_await Seconds(kEndBannerSeconds);
    Play(WaveEndSound);
    SetText(endWaveTxt, fmt::format("End of wave {}", currentWave + 1));
    co_await Seconds(timeToWaitBetweenWaves);
    currentSpawnIndex = 0;
    const Ref<LevelAnalytics> analytics = Find::ByType<LevelAnalytics>();
    // Wave 8 still moves on to 9, the tenth; 9 ends the game.
    if (currentWave < kWaves - 1) {
        ++currentWave;
        if (analytics) analytics->waves = currentWave + 1;
        enemyCounter = 0;
        Log::Info("The new wave has begunnnnn");
        StartRoutine("Counter", Counter());
        co_return;
    }
    Log::Info("The game has finished");
    StopRoutines("SpawnObjects");
    StopRoutines("SpawnController");
    StopRoutines("EnemyCounter");
    if (analytics) {
        analytics->isLevelfinished = true;
        analytics->OnLevelCompleted();
        analytics->SendAnalytics();
    }
    StartRoutine("OpenResultScreen", OpenResultScreen());
}

Routine ABTest_HordeModeManager::SpawnObjects() {
    while (true) {
        co_await Seconds(objectSpawnRate);
        SpawnObject();
    }
}

Routine ABTest_HordeModeManager::OpenResultScreen() {
    // Counted in real time, so slowed game time does not stretch it.
    co_await WaitForRealSeconds(kResultSeconds);
    StartResultScreen();
}

}  // namespace tessera
