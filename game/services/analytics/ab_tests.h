#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

// Hooks for experiments. Each keeps the first live copy; their reports are empty in this game. The menu holds them, and
// the level measurements and the timer outlive it for the whole run.

/// Whether the scene it started in is a first or a second level.
class ABTest_Level1Measurements : public Component {
public:
    static inline Ref<ABTest_Level1Measurements> instance;

    bool isLevel1 = false;
    bool isLevel2 = false;

    static void Describe(Type<ABTest_Level1Measurements>& type);

    void Level1Started() {}
    void Level2Started() {}
    void Level1Finished() {}
    void Level1AdsCount(const std::string& /*adSubSection*/) {}

private:
    void OnFirstFrame() override;
};

/// Game time since it began, and the scene it began in.
class ABTest_LevelTimer : public Component {
public:
    static inline Ref<ABTest_LevelTimer> instance;

    float timer = 0;
    bool isCounting = false;
    std::string currentLevel;
    int minutes = 0;
    int seconds = 0;

    static void Describe(Type<ABTest_LevelTimer>& type);

    void LevelFinished() {}

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Switches off the balance download that waits under "LoadBalanceSettingsParent", unless the scene names another.
class ABTest_LoadBalanceSettings : public Component {
public:
    Ref<Object> loadBalanceSettings;
    Ref<Object> loadBalanceSettingsParent;

    static void Describe(Type<ABTest_LoadBalanceSettings>& type);

    void BalanceEngagement() {}

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
