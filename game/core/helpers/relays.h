#pragma once

#include "engine/scene/bindings.h"

namespace tessera {

/// Lets one control or clip event set off a list of calls that the scene wires up.
class DelegateDispatcher : public Component {
public:
    SceneEvent<> eventToDispatch;

    static void Describe(Type<DelegateDispatcher>& type);

    void dispatchEvent() { eventToDispatch(); }
};

/// Lets a control hide the HUD's night-vision overlay and crouch button.
class restartdeactivate : public Component {
public:
    Ref<Object> nightCanvas;
    Ref<Object> crouchbutton;

    static void Describe(Type<restartdeactivate>& type);

    /// Does nothing while the component is disabled.
    void Deactivate();

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
