#pragma once

#include "engine/scene/component.h"
#include "game/ui/shell/popup.h"

namespace tessera {

/// The pause panel: time stands still while its object is shown.
class PauseManager : public Component, public IPopup {
public:
    static void Describe(Type<PauseManager>& type);

    /// Resumes.
    void ClosePauseCanvas();
    void RemovePopup() override { ClosePauseCanvas(); }
    /// Time stays stopped until the new player starts it.
    void RestartLevel();
    void ReturnToMenu();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Whether hiding the panel starts the clock again.
    bool bClosing = false;
};

}  // namespace tessera
