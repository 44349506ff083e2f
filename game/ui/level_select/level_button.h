#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

class LaunchController;
class UIManager;

/// An entry of the older flat list of levels: a press loads its level once that level is open. The last digit of the
/// object's name is the level. Levels are counted from the menu's place among the scenes, as that list did.
class LevelButton : public Component, public PointerListener {
public:
    /// The object's own name when empty.
    std::string LevelToLoad;
    /// Through the loading screen; otherwise at once.
    bool OrvelPro = false;
    Ref<UIManager> managerUI;
    Ref<LaunchController> launchController;

    static void Describe(Type<LevelButton>& type);

    void OnPress(const Pointer&) override { Press(); }
    void Press();

private:
    void OnFirstFrame() override;
};

/// Hides the lock over each entry of that list whose level is open, whenever a level's end asks for it.
class LevelLockControl : public Component {
public:
    /// Level 1 first; its lock always goes.
    std::vector<Ref<Object>> locks;
    Ref<LaunchController> launchController;

    static void Describe(Type<LevelLockControl>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace tessera
