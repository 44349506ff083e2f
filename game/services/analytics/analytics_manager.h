#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Counts what the player watched, and sends it on.
class AnalyticsManager : public Component {
public:
    static void Describe(Type<AnalyticsManager>& type) {
        type.Method("IncrementPowerUpWatches", &AnalyticsManager::IncrementPowerUpWatches)
            .Method("SendOffPowerUpVideos", &AnalyticsManager::SendOffPowerUpVideos);
    }

    void IncrementPowerUpWatches() {}
    void SendOffPowerUpVideos() {}
};

}  // namespace tessera
