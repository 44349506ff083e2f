#pragma once

#include <vector>

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Sound;

/// A spent casing: it tumbles, takes on the speed of the player who fired it, and rings once as it lands.
class ShellEjection : public Component, public ContactListener {
public:
    // Set by the weapon that ejects it.
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<Object> playerObj;
    Ref<Object> gunObj;
    /// The casing as it is drawn, which trails the body.
    Ref<Transform> lerpShell;

    std::vector<Shared<Sound>> shellSounds;

    static void Describe(Type<ShellEjection>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactStart(const Collision& collision) override;

    void Launch();
    bool HasLeftTheGun() const;
    void TakePlayerSpeed();

    Ref<FPSRigidBodyWalker> walker_;
    Ref<PlayerWeapons> inventory_;
    bool launched_ = false;

    /// Set until it has taken the player's speed.
    bool parentState = true;
    /// Set until it has rung.
    bool soundState = true;
    float rotateAmt = 0;
    float shellRotateUp = 0;
    float shellRotateSide = 0;
    int shellDuration = 0;
    float startTime = 0;
    Vec3 tempPos;
    Vec3 tempRot;
};

}  // namespace tessera
