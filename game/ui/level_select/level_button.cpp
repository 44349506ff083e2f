/*
 * Loads levels from the flat list and takes the locks off its entries, with both classes reading
 * the same stored unlock keys. A press takes the level's digit from the object's name, checks its
 * key and loads the scene. `LevelLockControl` goes over its locks while `locksChanged` is 1, then
 * sets it to 0. One counts from the digit and the other from the list index, so their offsets must
 * change together.
 */
#include "game/ui/level_select/level_button.h"

#include "engine/base/strings.h"
#include "engine/storage/store.h"
#include "game/core/launch_controller.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kOrvelPro = "OrvelPro";
constexpr std::string_view kLocksChanged = "locksChanged";

bool Unlocked(int number) {
    return Store::GetInt("levelUnlocked" + ToText(number)) == 1;
}

}  // namespace

void LevelButton::Describe(Type<LevelButton>& type) {
    type.Field("LevelToLoad", &LevelButton::LevelToLoad).Field("OrvelPro", &LevelButton::OrvelPro);
    type.State("managerUI", &LevelButton::managerUI).State("launchController", &LevelButton::launchController);
    type.Method("Press", &LevelButton::Press);
}
TESSERA_CLASS(LevelButton);

void LevelButton::OnFirstFrame() {
    launchController = Locator::Get<LaunchController>();
    managerUI = Locator::Get<UIManager>();
    // The default of -1 tells a missing setting from a stored 0: unless the store holds 0 or 1,
    // the field keeps its own value.
    const int pro = Store::GetInt(kOrvelPro, -1);
    if (pro == 1 || pro == 0) OrvelPro = pro == 1;
    if (LevelToLoad.empty()) LevelToLoad = object().name();
}

void LevelButton::Press() {
    if (!launchController) return;
    const std::string& name = object().name();
    const int digit = name.empty() ? -1 : name.back() - '0';
    if (digit < 0 || digit > 9) throw Error("a level button's name must end in its level's digit, not \"{}\"", name);
    // With the menu at index 1, a name ending in 3 asks for 3 + 1 + 1, `levelUnlocked5`. Level 1
    // opens without a key.
    if (!Unlocked(digit + SceneManagement::MenuIndex() + 1) && digit != 1) return;
    if (!OrvelPro) return SceneManagement::Load(LevelToLoad);
    if (managerUI && managerUI->Loader()) managerUI->Loader()->LoadAsync(LevelToLoad);
}

void LevelLockControl::Describe(Type<LevelLockControl>& type) {
    type.Field("locks", &LevelLockControl::locks).State("launchController", &LevelLockControl::launchController);
}
TESSERA_CLASS(LevelLockControl);

void LevelLockControl::OnFirstFrame() {
    launchController = Locator::Get<LaunchController>();
    // Makes the first `OnFrame` that has a launch controller do a pass, even when no level has
    // just ended.
    Store::SetInt(kLocksChanged, 1);
}

void LevelLockControl::OnFrame() {
    if (!launchController || Store::GetInt(kLocksChanged) != 1) return;
    for (int i = 0; i < static_cast<int>(locks.size()); ++i) {
        // Index 2 is level 3, so with the menu at index 1 this asks for 2 + 1 + 2, the same
        // `levelUnlocked5` as `Press`. Locks are hidden here but never shown again.
        if (i == 0 || Unlocked(i + SceneManagement::MenuIndex() + 2)) SetShown(locks[i], false);
    }
    Store::SetInt(kLocksChanged, 0);
}

}  // namespace tessera
