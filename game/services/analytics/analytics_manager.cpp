#include "game/services/analytics/analytics_manager.h"

#include "engine/online/analytics.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/storage/store.h"
#include "game/services/analytics/level_analytics.h"

namespace tessera {
namespace {

constexpr std::string_view kDeathTotalKey = "DVWTotal";
constexpr std::string_view kAmmoTotalKey = "AVWTotal";
constexpr std::string_view kPowerUpTotalKey = "PVWTotal";

void Load(std::string_view key, int& total) {
    if (Store::Has(key)) total = Store::GetInt(key);
}

}  // namespace

void AnalyticsManager::Describe(Type<AnalyticsManager>& type) {
    using Self = AnalyticsManager;
    type.Field("m_DeathVideosWatchedTotal", &Self::m_DeathVideosWatchedTotal)
        .Field("m_DeathVideosWatchedSession", &Self::m_DeathVideosWatchedSession)
        .Field("m_AmmoVideosWatchedTotal", &Self::m_AmmoVideosWatchedTotal)
        .Field("m_AmmoVideosWatchedSession", &Self::m_AmmoVideosWatchedSession)
        .Field("m_PowerUpVideosWatchedTotal", &Self::m_PowerUpVideosWatchedTotal)
        .Field("m_PowerUpVideosWatchedSession", &Self::m_PowerUpVideosWatchedSession)
        .Field("m_NumberOfDeaths", &Self::m_NumberOfDeaths)
        .Field("m_NumberOfDeathWatches", &Self::m_NumberOfDeathWatches)
        .Field("m_NumberOfAmmoWatches", &Self::m_NumberOfAmmoWatches);
    type.State("levelAnalytics", &Self::levelAnalytics);
    type.Method("IncrementDeathWatches", &Self::IncrementDeathWatches)
        .Method("IncrementAmmoWatches", &Self::IncrementAmmoWatches)
        .Method("IncrementPowerUpWatches", &Self::IncrementPowerUpWatches)
        .Method("SendOffDeathVideos", &Self::SendOffDeathVideos)
        .Method("SendOffAmmoVideos", &Self::SendOffAmmoVideos)
        .Method("SendOffPowerUpVideos", &Self::SendOffPowerUpVideos);
}
TESSERA_CLASS(AnalyticsManager);

void AnalyticsManager::OnCreate() {
    Scenes::Loaded().Add(this, &AnalyticsManager::ResetLevelCounts);
}

void AnalyticsManager::OnFirstFrame() {
    Load(kDeathTotalKey, m_DeathVideosWatchedTotal);
    Load(kAmmoTotalKey, m_AmmoVideosWatchedTotal);
    Load(kPowerUpTotalKey, m_PowerUpVideosWatchedTotal);
    Instance = this;
    ResetLevelCounts();
}

void AnalyticsManager::ResetLevelCounts() {
    m_NumberOfDeaths = 0;
    m_NumberOfDeathWatches = 0;
    m_NumberOfAmmoWatches = 0;
}

void AnalyticsManager::IncrementDeathWatches() {
    ++m_DeathVideosWatchedSession;
    ++m_NumberOfDeathWatches;
    Store::SetInt(kDeathTotalKey, ++m_DeathVideosWatchedTotal);
}

void AnalyticsManager::IncrementAmmoWatches() {
    ++m_AmmoVideosWatchedSession;
    ++m_NumberOfAmmoWatches;
    Store::SetInt(kAmmoTotalKey, ++m_AmmoVideosWatchedTotal);
}

void AnalyticsManager::IncrementPowerUpWatches() {
    ++m_PowerUpVideosWatchedSession;
    Store::SetInt(kPowerUpTotalKey, ++m_PowerUpVideosWatchedTotal);
}

Ref<LevelAnalytics> AnalyticsManager::Level() {
    if (!levelAnalytics) levelAnalytics = Find::ByType<LevelAnalytics>();
    return levelAnalytics;
}

void AnalyticsManager::SendOffDeathVideos() {
    const Ref<LevelAnalytics> level = Level();
    if (!level) return;
    Analytics::Send(
        "DeathVideoWatched",
        {{"Total", m_DeathVideosWatchedTotal}, {"Watches", m_NumberOfDeathWatches}, {"Mode", level->levelName}});
}

void AnalyticsManager::SendOffAmmoVideos() {
    const Ref<LevelAnalytics> level = Level();
    if (!level) return;
    Analytics::Send(
        "AmmoVideoWatched",
        {{"Total", m_AmmoVideosWatchedTotal}, {"Watches", m_NumberOfAmmoWatches}, {"Mode", level->levelName}});
}

void AnalyticsManager::SendOffPowerUpVideos() {
    Analytics::Send("PowerUpVideoWatched", {{"Total", m_PowerUpVideosWatchedTotal}});
}

}  // namespace tessera
