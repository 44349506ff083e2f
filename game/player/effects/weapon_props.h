#pragma once

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace tessera {

class Rigidbody;

/// Makes a muzzle's sprite flicker in size and roll.
class MuzzleFX : public Component {
public:
    float scaleParam = 0.5f;
    Vec3 scaleVector{1};
    float rotationSpeed = 0.5f;

    static void Describe(Type<MuzzleFX>& type);

private:
    void OnFrame() override;

    Rng rng_;
};

/// Takes a scope's lens out of the way while the player aims through it.
class deactivateLens : public Component {
public:
    Ref<Object> Lens;

    static void Describe(Type<deactivateLens>& type);

private:
    void OnFrame() override;
};

/// Throws its body once, the way that the camera looks.
class AddForceRBody : public Component {
public:
    float thrustback = 0;
    float thrustup = 0;
    /// Its own body when empty.
    Ref<Rigidbody> rb;
    bool shouldIthrow = true;

    static void Describe(Type<AddForceRBody>& type);

private:
    void OnPhysicsStep() override;
};

/// Keeps a weapon lying at its spot: a new one appears `spawnTime` seconds after the last was taken.
class WeaponSpawn : public Component {
public:
    Ref<Object> gunPrefab;
    float spawnTime = 30;

    static void Describe(Type<WeaponSpawn>& type);

private:
    void OnFrame() override;

    Ref<Object> gunInstance;
    float timeLeft = 0;
};

}  // namespace tessera
