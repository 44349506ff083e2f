#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

/// Reports a level's start, its completion and how it was played: the videos watched, the time and the waves.
class LevelAnalytics : public Component {
public:
    std::string levelName;
    int deathAds = 0;
    int ammoAds = 0;
    /// Seconds of game time, so a pause does not count.
    float levelTime = 0;
    /// Off, there is no start event and no clock.
    bool isActive = true;
    int waves = 1;
    bool isLevelfinished = false;

    static void Describe(Type<LevelAnalytics>& type);

    void OnLevelCompleted();
    void SendAnalytics();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void CopyWatches();
};

}  // namespace tessera
