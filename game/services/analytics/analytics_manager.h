#pragma once

#include "engine/scene/component.h"

namespace tessera {

class LevelAnalytics;

/// Counts the rewarded videos that the player watches: totals that are kept, counts while it lives, and counts for the
/// current level, which start again with each scene.
class AnalyticsManager : public Component {
public:
    /// The newest manager.
    static inline Ref<AnalyticsManager> Instance;

    int m_DeathVideosWatchedTotal = 0;
    int m_DeathVideosWatchedSession = 0;
    int m_AmmoVideosWatchedTotal = 0;
    int m_AmmoVideosWatchedSession = 0;
    int m_PowerUpVideosWatchedTotal = 0;
    int m_PowerUpVideosWatchedSession = 0;
    /// Nothing counts deaths; it stays 0.
    int m_NumberOfDeaths = 0;
    int m_NumberOfDeathWatches = 0;
    int m_NumberOfAmmoWatches = 0;

    static void Describe(Type<AnalyticsManager>& type);

    void IncrementDeathWatches();
    void IncrementAmmoWatches();
    void IncrementPowerUpWatches();
    void SendOffDeathVideos();
    void SendOffAmmoVideos();
    void SendOffPowerUpVideos();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ResetLevelCounts();
    /// The level's analytics, found again once it has gone.
    Ref<LevelAnalytics> Level();

    Ref<LevelAnalytics> levelAnalytics;
};

}  // namespace tessera
