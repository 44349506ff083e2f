#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Clears a dead body away after a while. It also names the gun that the dead drop.
class RemoveBody : public Component {
public:
    /// Seconds before the body goes.
    float bodyStayTime = 15;
    /// The gun pickup to drop; one that is a child of the body stays when the body goes.
    Ref<Object> GunPickup;

    static void Describe(Type<RemoveBody>& type);

private:
    void OnFirstFrame() override { startTime = Time::Now(); }
    void OnPhysicsStep() override;

    float startTime = 0;
};

}  // namespace tessera
