/*
 * Sets up three experiment hooks on their first frame. The level measurements and the timer share
 * one rule: the first copy registers itself and survives scene changes, and a later copy destroys
 * its object and stops there. What they note about the scene is therefore taken once, from the
 * scene where the first copy started. The balance hook has no such rule and works on its own
 * scene's objects.
 */
#include "game/services/analytics/ab_tests.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"

namespace tessera {
namespace {

/// The first copy stays; a later one, as each return to the menu brings, removes its object. Returns whether this
/// one stays.
template <class T>
bool KeepFirst(Ref<T>& instance, T& self) {
    if (instance) {
        // The whole object goes, along with any other components on it.
        Destroy(self.object());
        return false;
    }
    instance = self;
    return true;
}

/// A variant of the first level counts as the first level.
std::string LevelOf(const std::string& scene) {
    // "Level1var1" gives "Level1", while "Level2" comes back unchanged.
    return scene == "Level1var1" ? "Level1" : scene;
}

}  // namespace

void ABTest_Level1Measurements::Describe(Type<ABTest_Level1Measurements>& type) {
    using Self = ABTest_Level1Measurements;
    type.State("isLevel1", &Self::isLevel1).State("isLevel2", &Self::isLevel2);
    type.Method("Level1Started", &Self::Level1Started)
        .Method("Level2Started", &Self::Level2Started)
        .Method("Level1Finished", &Self::Level1Finished)
        .Method("Level1AdsCount", &Self::Level1AdsCount);
}
TESSERA_CLASS(ABTest_Level1Measurements);

void ABTest_Level1Measurements::OnFirstFrame() {
    // Returning here keeps a rejected copy from being carried across scenes.
    if (!KeepFirst(instance, *this)) return;
    object().KeepAcrossScenes();
    const std::string& scene = Scenes::Active().name;
    isLevel2 = scene == "Level2";
    isLevel1 = LevelOf(scene) == "Level1";
}

void ABTest_LevelTimer::Describe(Type<ABTest_LevelTimer>& type) {
    using Self = ABTest_LevelTimer;
    type.State("timer", &Self::timer)
        .State("isCounting", &Self::isCounting)
        .State("currentLevel", &Self::currentLevel)
        .State("minutes", &Self::minutes)
        .State("seconds", &Self::seconds);
    type.Method("LevelFinished", &Self::LevelFinished);
}
TESSERA_CLASS(ABTest_LevelTimer);

void ABTest_LevelTimer::OnFirstFrame() {
    if (!KeepFirst(instance, *this)) return;
    object().KeepAcrossScenes();
    timer = 0;
    isCounting = true;
    currentLevel = LevelOf(Scenes::Active().name);
}

void ABTest_LevelTimer::OnFrame() {
    // The sum runs on through later scenes, as nothing here resets it.
    if (isCounting) timer += Time::Delta();
}

void ABTest_LoadBalanceSettings::Describe(Type<ABTest_LoadBalanceSettings>& type) {
    type.Field("loadBalanceSettings", &ABTest_LoadBalanceSettings::loadBalanceSettings)
        .State("loadBalanceSettingsParent", &ABTest_LoadBalanceSettings::loadBalanceSettingsParent);
    type.Method("BalanceEngagement", &ABTest_LoadBalanceSettings::BalanceEngagement);
}
TESSERA_CLASS(ABTest_LoadBalanceSettings);

void ABTest_LoadBalanceSettings::OnFirstFrame() {
    // An object that the scene has already named is left as it is, not switched off.
    if (loadBalanceSettings) return;
    loadBalanceSettingsParent = Find::ByName("LoadBalanceSettingsParent", Search::All);
    if (!loadBalanceSettingsParent) return;
    // Depth first, the first object below it is its first child, hidden or not.
    const auto& children = loadBalanceSettingsParent->children();
    // Calling front() on an empty list is undefined, so a parent without children ends the search.
    if (children.empty()) return;
    loadBalanceSettings = children.front();
    loadBalanceSettings->SetActive(false);
}

}  // namespace tessera
