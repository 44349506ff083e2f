/*
 * Sends a level's events under names built from levelName: "Level3" gives "Level3Started",
 * "Level3Completed" and "Level3_Played". The start goes out on the first frame, and the clock then
 * adds up frame time until the level is marked finished. Completion is reported when it is called
 * for, and the played report also goes out when the component is destroyed.
 */
#include "game/services/analytics/level_analytics.h"

#include "engine/base/strings.h"
#include "engine/online/analytics.h"
#include "game/services/analytics/analytics_manager.h"

namespace tessera {

void LevelAnalytics::Describe(Type<LevelAnalytics>& type) {
    using Self = LevelAnalytics;
    type.Field("levelName", &Self::levelName)
        .Field("deathAds", &Self::deathAds)
        .Field("ammoAds", &Self::ammoAds)
        .Field("levelTime", &Self::levelTime)
        .Field("isActive", &Self::isActive)
        .Field("waves", &Self::waves)
        .Field("isLevelfinished", &Self::isLevelfinished);
    type.Method("OnLevelCompleted", &Self::OnLevelCompleted).Method("SendAnalytics", &Self::SendAnalytics);
}
TESSERA_CLASS(LevelAnalytics);

void LevelAnalytics::OnFirstFrame() {
    if (!isActive) return;
    const std::string name = levelName + "Started";
    Analytics::Send(name);
    Log::Info("Analytics: {}", name);
}

void LevelAnalytics::OnFrame() {
    // Stopping at the finish keeps time spent on later screens out of the level's time.
    if (isActive && !isLevelfinished) levelTime += Time::Delta();
}

void LevelAnalytics::OnDestroy() {
    // Covers a level that is left before its end. It does not look at isActive, so a component
    // without a start event still reports here.
    if (!isLevelfinished) SendAnalytics();
}

void LevelAnalytics::CopyWatches() {
    if (!AnalyticsManager::Instance) return;
    deathAds = AnalyticsManager::Instance->m_NumberOfDeathWatches;
    ammoAds = AnalyticsManager::Instance->m_NumberOfAmmoWatches;
}

void LevelAnalytics::OnLevelCompleted() {
    CopyWatches();
    Analytics::Send(levelName + "Completed", {{"DeathWatches", deathAds},
                                              {"AmmoWatches", ammoAds},
                                              {"LevelTime", levelTime},
                                              {"numberOfWavesPlayed", waves}});
}

void LevelAnalytics::SendAnalytics() {
    const std::string name = levelName + "_Played";
    Log::Info("Analytic Event sent: {}", name);
    CopyWatches();
    // Unlike the completion event, this one carries the finished flag, sent as text.
    Analytics::Send(name, {{"DeathWatches", deathAds},
                           {"AmmoWatches", ammoAds},
                           {"LevelTime", levelTime},
                           {"isLevelFinished", ToText(isLevelfinished)},
                           {"numberOfWavesPlayed", waves}});
}

}  // namespace tessera
