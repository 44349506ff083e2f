#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Slider;
class Text;
class UIManager;
struct SceneLoad;

/// The loading screen. It closes once the scene is there and half a second of game time has passed, then runs the close
/// actions and after them the loaded actions, each once.
class UILoading : public Component, public IPopup {
public:
    /// From 0 to 100.
    Ref<Slider> loadingBar;
    Ref<Text> loadingLabel;

    static void Describe(Type<UILoading>& type);

    void LoadAsync(const std::string& sceneName, std::function<void()> action = {});
    void AddOnClose(std::function<void()> action);
    /// Gives up for the menu, from a level, the tutorial or level select.
    void RemovePopup() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    Routine ShowProgress();
    void RunOnce(std::vector<std::function<void()>>& actions);

    /// The tips, of which each showing picks one.
    std::vector<Ref<Object>> element;
    int elementIndex = 0;
    Ref<UIManager> managerUI;
    Shared<SceneLoad> asyncOperation;
    RoutineHandle progress_;
    /// For the scene that `onLoaded` waits for.
    std::string loadingScene_;
    std::vector<std::function<void()>> onLoaded;
    std::vector<std::function<void()>> onClose;
};

}  // namespace tessera
