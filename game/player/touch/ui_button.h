#pragma once

#include <functional>

#include "engine/scene/bindings.h"
#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

/// A press-and-hold button that knows whether a finger is on it. Put a `Button` beside it for the feedback.
class UIButton : public Component, public PointerListener {
public:
    /// From the press until the finger lifts or leaves, or a one-shot query of `UIInputManager` uses the press up.
    bool m_Status = false;
    Signal<> down;
    /// Not raised for a press that has left the button or been used up.
    Signal<> up;
    Signal<> exit;

    static void Describe(Type<UIButton>& type);

    /// A listener is an owner and one of its methods, or an owner and a function; it ends with its owner.
    template <class Owner, class Action>
    void AddOnDown(Owner* owner, Action action) {
        onDown.Add(owner, std::move(action));
    }
    template <class Method>
    void RemoveOnDown(Entity* owner, Method method) {
        onDown.Remove(owner, method);
    }
    /// Leaves the scene's bindings in place, as does `ClearOnUp`.
    void ClearOnDown() { onDown.Clear(); }

    template <class Owner, class Action>
    void AddOnUp(Owner* owner, Action action) {
        onUp.Add(owner, std::move(action));
    }
    template <class Method>
    void RemoveOnUp(Entity* owner, Method method) {
        onUp.Remove(owner, method);
    }
    void ClearOnUp() { onUp.Clear(); }

    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override;
    void OnLeave(const Pointer&) override;

private:
    SceneEvent<> onDown;
    SceneEvent<> onUp;
};

}  // namespace tessera
