#pragma once

#include <string>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class ABTest_HordeModeManager;
class EnemyManager;
class EnemyWeapon;
class FPSPlayer;
class LaunchController;
class UIManager;

/// Ends a mission level when its roster is empty: it stops the player's clock, writes the level's stars and the next
/// level's unlock, raises the difficulty a step, and eight seconds later has the level scored and the result shown.
class EnemyCounter : public Component {
public:
    /// Game seconds between the last enemy's death and the result screen.
    static constexpr float kResultDelay = 8;

    Ref<LaunchController> launchController;
    Ref<UIManager> UI;
    Ref<FPSPlayer> player;
    Ref<EnemyManager> manager;
    /// The records of the level's end are still to be written.
    bool m_SendOffLevelComplete = false;
    int enemyCount = 0;
    std::string m_EnemiesKilled;
    Ref<Object> m_LookArea;
    /// In the wave scenes, whose manager counts the enemies left, helicopters too.
    Ref<ABTest_HordeModeManager> waves;

    static void Describe(Type<EnemyCounter>& type);

    /// Scores the level and opens its result screen, once.
    void StartResultScreen();
    const Ref<FPSPlayer>& GetPlayer() const { return player; }

    /// What the HUD calls the level, by the scene's name.
    static std::string LevelText(const std::string& scene);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Cleared();
    void WriteProgress();
    void FillCompleteTexts();
    void ShowCount();
};

/// The older level-complete panel's buttons.
class CompletedLevelScript : public Component {
public:
    Ref<LaunchController> launchController;
    Ref<UIManager> managerUI;
    Ref<Object> m_LevelSelectCanvas;

    static void Describe(Type<CompletedLevelScript>& type);

    void TryAgain();
    void NextLevel();
    void GameTrailer() {}

private:
    void OnFirstFrame() override;
};

/// The goal of the defence scenes: an enemy that walks into it hurts the player with its gun's damage, and leaves the
/// roster.
class EnemyGoalController : public Component, public ContactListener {
public:
    Ref<FPSPlayer> player;
    /// The gun of the last enemy that came in.
    Ref<EnemyWeapon> enemyWeapon;
    float damageMultiplier = 1;

    static void Describe(Type<EnemyGoalController>& type);

private:
    void OnFirstFrame() override;
    void OnOverlapStart(Collider& other) override;
};

/// Marks an enemy as one of a numbered area of a level. It does nothing itself; a door counts the markers of its area.
class EnemyAreaID : public Component {
public:
    int areaID = 0;

    static void Describe(Type<EnemyAreaID>& type);
};

}  // namespace tessera
