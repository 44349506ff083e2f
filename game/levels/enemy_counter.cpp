/*
 * Watches the enemy roster frame by frame and, when it is empty, carries the level through to its
 * result. `OnFrame` acts on the count that `ShowCount` took at the end of the frame before, and
 * hands an empty roster to `Cleared`. That records progress once, fills the shared time tables and
 * texts, and schedules `StartResultScreen` by name. The goal trigger and the panel buttons work
 * apart from this flow, though an enemy destroyed at the goal can help to empty the roster.
 */
#include "game/levels/enemy_counter.h"
#include "engine/widgets/off_screen_indicator.h"
#include "game/core/layers.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_weapon.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/online/analytics.h"
#include "engine/scene/find.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/levels/point_system_manager.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/levels/time_manager.h"
#include "game/player/fps_player.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/level_analytics.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/shop/weapon_image_swap.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

// May be empty, so callers test the result before they use it.
Ref<UIInformationManager> Texts() {
    return UIInformationManager::Instance();
}

}  // namespace

void EnemyCounter::Describe(Type<EnemyCounter>& type) {
    type.State("m_SendOffLevelComplete", &EnemyCounter::m_SendOffLevelComplete)
        .State("enemyCount", &EnemyCounter::enemyCount)
        .State("m_EnemiesKilled", &EnemyCounter::m_EnemiesKilled);
    type.Method("StartResultScreen", &EnemyCounter::StartResultScreen);
}
TESSERA_CLASS(EnemyCounter);

// The order of the tests matters: a vehicle scene is recognised only inside the sniper branch, and
// sniper wins over horde. Other scenes give the single character at the digit place, so a
// two-digit number shows only its first digit. A name too short to reach that place gives an empty
// text.
std::string EnemyCounter::LevelText(const std::string& scene) {
    if (SceneManagement::IsSniperMode(scene)) {
        return SceneManagement::IsVehicleMode(scene) ? "Vehicle Defence" : "Sniper";
    }
    if (SceneManagement::IsHordeMode(scene)) return "Horde Mode";
    constexpr std::size_t kDigit = SceneManagement::kLevelDigitPlace;
    return scene.size() > kDigit ? scene.substr(kDigit, 1) : "";
}

void EnemyCounter::OnFirstFrame() {
    launchController = Locator::Get<LaunchController>();
    UI = Locator::Get<UIManager>();
    player = Locator::Get<FPSPlayer>();
    manager = Locator::Get<EnemyManager>();

    if (const Ref<UIInformationManager> texts = Texts())
        SetText(texts->m_LevelText, LevelText(SceneManagement::Name()));
    m_SendOffLevelComplete = true;
    enemyCount = manager ? manager->Children() : 0;
    // The older level-complete panel reads these.
    Store::SetInt("Killed", enemyCount);
    Store::SetInt("CurrentLevel", SceneManagement::Index());
    Store::SetInt("NextLevel", SceneManagement::Index() + 1);
    Store::Save();
    // Reads back the value stored just above, so the text holds the roster's size at the start of
    // the level. It is not built again later.
    m_EnemiesKilled = fmt::format("You Killed {} Enemies", Store::GetInt("Killed"));
    m_LookArea = Find::ByName("Touch-Looking");
    if (SceneManagement::IsWaveMode(SceneManagement::Name())) waves = Find::ByType<ABTest_HordeModeManager>();
}

void EnemyCounter::OnFrame() {
    // Neither the tutorial nor the wave scenes end by their roster.
    if (SceneManagement::IsTutorial() || !TimeManager::Instance() || !DynamicDifficultyManager::Instance()) return;
    if (enemyCount != 0 || SceneManagement::IsWaveMode(SceneManagement::Name())) {
        if (UI) SetShown(UI->m_LevelCompleteCanvas, false);
    } else {
        Cleared();
    }
    ShowCount();
}

// Runs on every frame while the roster is empty. The flag limits the delayed call and the progress
// records to the first run; whatever stands outside that block is repeated, and so must give the
// same result each time.
void EnemyCounter::Cleared() {
    // The clock stops before its minutes and seconds are copied below, so the time taken does not
    // run on while the result is awaited.
    if (player) player->StopClock();
    if (m_SendOffLevelComplete) {
        CallAfter(kResultDelay, "StartResultScreen");
        m_SendOffLevelComplete = false;
        WriteProgress();
    }
    const Ref<TimeManager> tables = TimeManager::Instance();
    if (player) {
        tables->m_MinutesToTest = player->GetMinutes();
        tables->m_SecondsToTest = player->GetSeconds();
    }
    // Tables count from 0 and levels from 1: level 3 uses entry 2, and a level index of 0 is held
    // at entry 0. Further down, the same level 3 unlocks level 4.
    tables->m_LevelIndex = std::max(SceneManagement::LevelIndex() - 1, 0);
    // The HUD's level-complete panel and the result screen both show the level's reward.
    for (const Ref<WeaponImageSwap>& picture : Find::AllByType<WeaponImageSwap>(Search::All)) {
        picture->m_Index = tables->m_LevelIndex;
    }

    const int level = SceneManagement::LevelIndex();
    Store::SetInt("LastLevelPlayed", level);
    Store::SetInt("locksChanged", 1);
    Store::SetInt(Data::LevelUnlockedKey(level + 1), 1);
    FillCompleteTexts();
}

void EnemyCounter::WriteProgress() {
    const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance();
    difficulty->IncrementDifficulty();
    const Ref<UIInformationManager> texts = Texts();
    // The event takes its level from the HUD label, so a label of 3 sends "Level3Completed". With
    // no label the name is "LevelCompleted".
    const std::string levelText = texts && texts->m_LevelText ? texts->m_LevelText->text : "";
    Value::Members counts;
    if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance) {
        counts = {{"NumberOfDeaths", analytics->m_NumberOfDeaths},
                  {"NumberOfDeathWatches", analytics->m_NumberOfDeathWatches},
                  {"NumberOfAmmoWatches", analytics->m_NumberOfAmmoWatches}};
    }
    Analytics::Send(fmt::format("Level{}Completed", levelText), std::move(counts));

    // Stars never go down.
    const int stars = difficulty->GetDifficultyHighlight() + 1;
    const std::string key = Data::LevelStarsKey(SceneManagement::LevelIndex());
    if (Store::GetInt(key) < stars) Store::SetInt(key, stars);
}

// Relies on `Cleared` having set the level index and the player's time in the tables first. The
// mission time comes from the level's entry, and the time taken from the player's clock.
void EnemyCounter::FillCompleteTexts() {
    const Ref<UIInformationManager> texts = Texts();
    const Ref<TimeManager> tables = TimeManager::Instance();
    if (!texts) return;
    const int index = tables->m_LevelIndex;
    SetText(texts->m_LevelCompleteEnemyText, m_EnemiesKilled);
    SetText(texts->m_LevelCompleteTimerText,
            "Mission time was: " + MinutesAndSeconds(AtOrEmpty(tables->m_MinutesToBeat, index),
                                                     AtOrEmpty(tables->m_SecondsToBeat, index)));
    SetText(texts->m_LevelCompletedInTimeText,
            "You took: " + MinutesAndSeconds(tables->m_MinutesToTest, tables->m_SecondsToTest));
}

void EnemyCounter::ShowCount() {
    if (!manager) return;
    // This is the value that the next `OnFrame` tests. The number on the HUD may differ from it in
    // the wave scenes, where `waves` supplies the count.
    enemyCount = manager->Children();
    // The wave panel's count and this one show the same enemies.
    const int shown = waves ? waves->EnemiesLeft() : enemyCount;
    if (const Ref<UIInformationManager> texts = Texts()) SetText(texts->m_EnemyText, ToText(shown));
}

// `CallAfter` reaches this through the name given in `Describe`, so a rename has to be made in
// both places.
void EnemyCounter::StartResultScreen() {
    const Ref<PointSystemManager> scores = Locator::Get<PointSystemManager>();
    if (!scores) return;
    scores->levelEndTriggered = true;
    // `levelcomplete` lets the scoring through. It is lowered once the result screen has been
    // opened, so a further call stops here.
    if (!scores->levelcomplete) return;
    SetShown(m_LookArea, false);
    // The bonus is added before the analytics are sent and the screen is opened.
    scores->SetTimeBonusPoints();
    if (const Ref<LevelAnalytics> analytics = Find::ByType<LevelAnalytics>()) {
        analytics->OnLevelCompleted();
        analytics->isLevelfinished = true;
        analytics->SendAnalytics();
    }
    if (const Ref<ResultScreenController> result = Locator::Get<ResultScreenController>()) {
        result->Open();
        scores->levelcomplete = false;
    }
}

void EnemyGoalController::Describe(Type<EnemyGoalController>& type) {
    type.Field("damageMultiplier", &EnemyGoalController::damageMultiplier);
    type.State("player", &EnemyGoalController::player).State("enemyWeapon", &EnemyGoalController::enemyWeapon);
}
TESSERA_CLASS(EnemyGoalController);

void EnemyGoalController::OnFirstFrame() {
    player = Find::ByType<FPSPlayer>();
}

// An entrant without the enemy tag or without a gun is ignored. The player is hurt before the
// enemy's indicator is looked up, so the early returns further down leave the enemy standing after
// its damage is dealt.
void EnemyGoalController::OnOverlapStart(Collider& other) {
    Object& entrant = other.object();
    Log::Info("Goal reached by {}", entrant.name());
    if (!HasText(entrant.tag(), Tag::kEnemy) || !player) return;
    Log::Info("player found");
    enemyWeapon = entrant.Get<EnemyWeapon>();
    if (!enemyWeapon) return;
    // A gun damage of 12 with a multiplier of 1.5 costs the player 18.
    const float damage = enemyWeapon->damage() * damageMultiplier;
    player->ApplyDamage(ToInt(damage));
    Log::Info("enemy weapon found, damage {}", damage);

    const Ref<Enemy> enemy = entrant.Get<Enemy>();
    Log::Info("Remove Arrow offscreen indicator for: {}", entrant.name());
    if (!enemy) return;
    // The indicator found is kept on the enemy, so the scene is searched only when the enemy has
    // none yet.
    if (!enemy->OffScreenScript) enemy->OffScreenScript = Find::ByType<OffScreenIndicator>();
    if (!enemy->OffScreenScript) {
        Log::Info("OffScreenScript NotFound or null");
        return;
    }
    // The indicator is told while the object still exists, since it is handed a pointer to it.
    enemy->OffScreenScript->RemoveIndicator(&entrant);
    Destroy(&entrant);
}

void CompletedLevelScript::Describe(Type<CompletedLevelScript>& type) {
    type.Field("m_LevelSelectCanvas", &CompletedLevelScript::m_LevelSelectCanvas);
    type.Method("TryAgain", &CompletedLevelScript::TryAgain)
        .Method("NextLevel", &CompletedLevelScript::NextLevel)
        .Method("GameTrailer", &CompletedLevelScript::GameTrailer);
}
TESSERA_CLASS(CompletedLevelScript);

void EnemyAreaID::Describe(Type<EnemyAreaID>& type) {
    type.Field("areaID", &EnemyAreaID::areaID);
}
TESSERA_CLASS(EnemyAreaID);

void CompletedLevelScript::OnFirstFrame() {
    launchController = Locator::Get<LaunchController>();
    managerUI = Locator::Get<UIManager>();
}

void CompletedLevelScript::TryAgain() {
    // Puts game time back to normal speed before the level is loaded again.
    Time::SetScale(1);
    SceneManagement::Load(SceneManagement::Index());
}

// While a further level exists this only hides the panel and loads no scene. With 10 levels, level
// 9 hides it and level 10 goes to the menu, as does a missing launch controller. Without a UI
// manager nothing happens beyond the reset of the time scale.
void CompletedLevelScript::NextLevel() {
    Time::SetScale(1);
    if (!managerUI) managerUI = Locator::Get<UIManager>();
    if (!managerUI) return;
    if (launchController && SceneManagement::LevelIndex() < launchController->levelCount()) {
        object().SetActive(false);
    } else {
        SceneManagement::Load(SceneName::kMenu);
    }
}

}  // namespace tessera
