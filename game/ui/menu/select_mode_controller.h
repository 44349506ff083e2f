#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tessera {

class MenuAnalytics;
class UIManager;

/// The pop-up behind Play, which starts one of the five modes.
class SelectModeController : public Component {
public:
    Ref<UIManager> uIManager;
    Ref<Object> menuUI;
    Ref<Object> gameplayUI;
    Ref<MenuAnalytics> menuAnalytics;

    static void Describe(Type<SelectModeController>& type);

    /// "level1" to "level5". Any other name still trades the menu for the HUD, but loads nothing.
    void OnButtonclick(const std::string& buttonName);
    /// The first object of that name, active or not.
    Ref<Object> FindObject(const std::string& name) const;

private:
    void OnEnable() override;

    Ref<Object> selectModePopup;
};

}  // namespace tessera
