#pragma once

#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

class Joystick;
class SaveLifeScript;
class Text;
class UIManager;

/// The pop-up that offers to go on after a death. A killing hit shows its object; time stands still behind it, and
/// after a countdown in real seconds it declines by itself.
class UISaveMe : public Component, public IPopup {
public:
    Ref<Object> saveButtonGameObject;
    Ref<Object> noInternetGameObject;
    Ref<Text> selfDestructLabel;
    /// Holds its countdown.
    bool isPaused = false;

    static void Describe(Type<UISaveMe>& type);

    void Open();
    void PauseCounter(bool paused) { isPaused = paused; }
    /// Offers the continue when the start-up probe reached the web, and the no-connection notice in its place when not.
    void InternetAvailable();
    void RemovePopup() override;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine Countdown();

    Ref<SaveLifeScript> saveLife;
    Ref<UIManager> UI;
    /// The on-screen stick, hidden while the pop-up shows.
    Ref<Joystick> touchController;
    /// Seconds counted; -1 before the first.
    int closeSeconds = -1;
    int deaths = 0;
};

}  // namespace tessera
