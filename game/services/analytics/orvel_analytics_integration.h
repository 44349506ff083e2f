#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Reports the menu until the player first reaches level selection, and that first visit.
class OrvelAnalyticsIntegration : public Component {
public:
    bool m_FirstTime = true;

    static void Describe(Type<OrvelAnalyticsIntegration>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void SceneLoaded();
};

}  // namespace tessera
