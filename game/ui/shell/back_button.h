#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tessera {

/// The back key. It closes the latest pop-up, or with none open does what the scene asks for.
///
/// A pop-up adds its close action as it is shown, and calls `CloseCurrentPopUp` once as it is hidden, however that
/// came about. The stack knows no owners, so pop-ups must close in the reverse order of opening.
class BackButton {
public:
    static void Update();
    static void Press();

    /// `close` must hide the pop-up.
    static void AddPopUpFunctionality(std::function<void()> close);
    static void CloseCurrentPopUp();
    /// As that many presses of the key would.
    static void CloseAllPopUps();
    static int StackSize();
    static void CleanStack();
};

/// Lets the back key hide its object.
class BackButtonPopUpHelper : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { BackButton::CloseCurrentPopUp(); }
};

/// Behind the exit pop-up's confirm button.
class ExitGameManager : public Component {
public:
    static void Describe(Type<ExitGameManager>& type);

    void ExitGame();
};

}  // namespace tessera
