#pragma once

#include "engine/audio/sounds.h"
#include "engine/physics/contact.h"

namespace tessera {

/// Plays a sound when its body strikes something, the louder the faster it came.
class ImpactSound : public Component, public ContactListener {
public:
    Shared<Sound> sound;
    /// The speed that gives full volume.
    float loudAt = 12;

    static void Describe(Type<ImpactSound>& type);

private:
    void OnPhysicsStep() override;
    void OnContactStart(const Collision& collision) override;

    /// Before the step, as the contact has already taken it off.
    float speed_ = 0;
};

}  // namespace tessera
