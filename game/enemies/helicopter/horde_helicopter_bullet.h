#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

/// The horde helicopter's bullet: it hurts the player that it strikes, and nothing else.
class HelicopterBulletController : public Component, public ContactListener {
public:
    int damage = 0;

    static void Describe(Type<HelicopterBulletController>& type);

private:
    void OnContactStart(const Collision& collision) override;
};

}  // namespace tessera
