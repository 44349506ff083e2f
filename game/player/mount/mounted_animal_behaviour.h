#pragma once

#include "engine/scene/component.h"

namespace tessera {

class ClipPlayer;
class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class InputControl;
class PlayerWeapons;
class SmoothMouseLook;
class Sound;

/// An animal that the player rides. The view sways lightly while the player moves; a jump press while standing still
/// makes it stomp: a hard shake, a thud, dust on the ground, and its damage zone awake for `duration`.
class mountedAnimalBehaviour : public Component {
public:
    Ref<Object> playerObj;
    /// Carries the clips; empty means this object.
    Ref<Object> objectWithAnims;

    Shared<Sound> firesnd;
    /// The lowest random pitch of the stomp.
    float fireSndRandPitch = 0.7f;
    /// Seconds that a stomp lasts.
    float duration = 0;
    float magnitude = 0;
    /// Spawned at `spawnPoint` under the animal at each stomp.
    Ref<Object> groundEffect;
    Ref<Transform> spawnPoint;
    /// Normally inactive; awake only while a stomp lasts.
    Ref<Object> bounceDamageZone;

    float idleAnimSpeed = 1;
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;
    float shootAnimSpeed = 1;

    /// Degrees.
    float kickUpAmt = 0;
    float kickSideAmt = 0;
    float kickUp = 7;
    float kickSide = 2;

    bool isMounting = true;
    bool hasheadgear = false;
    Vec3 mainCamPos;
    Ref<Transform> mainCamTransform;
    /// The last goal of a kick, and its random angles.
    Quat kickRotation;
    float randXkick = 0;
    float randYkick = 0;

    static void Describe(Type<mountedAnimalBehaviour>& type);

    /// The stomp's shake, one kick a frame, with the damage zone awake meanwhile.
    Routine Shake();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void FindPeers();
    void PrepareClips();
    Ref<ClipPlayer> Clips() const;
    void CrossFade(std::string_view clip);
    /// Turns the camera a tenth of the way to `side` degrees right of and `up` degrees above where it looks now.
    void Kick(float side, float up);
    void Stomp();
    void PlayStompSound();

    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<PlayerWeapons> PlayerWeaponsComponent;
    Ref<Ironsights> IronsightsComponent;
    Ref<InputControl> InputComponent;
    Ref<SmoothMouseLook> MouseLookComponent;
};

/// Brings one of two animals out for the player to ride, and puts them away again. Controls in the scene call these.
class MountedAnimal : public Component {
public:
    /// 1 or 2.
    int activeAnimal = 1;
    Ref<Object> mountanimal1;
    Ref<Object> mountanimal2;
    Ref<mountedAnimalBehaviour> mountedAnimal;
    Ref<mountedAnimalBehaviour> mountedAnimal2;

    static void Describe(Type<MountedAnimal>& type);

    void Activatemount();
    void Deactivatemount();
};

}  // namespace tessera
