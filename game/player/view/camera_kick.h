#pragma once

#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class FPSRigidBodyWalker;
class Ironsights;
class WorldRecenter;

/// On the main camera. Once everything else has moved, it carries the camera to the player's eyes and tilts it by the
/// kicks of shots and clips, the bob, the lean and the strafe. Every tilt fades by itself.
class CameraKick : public Component {
public:
    /// The weapon in hand, set by the inventory.
    Ref<Object> gun;
    Ref<Object> playerObj;
    Ref<Object> weaponObj;

    // Turning speeds that the camera's clips drive, in degrees for each 75th of a second.
    float CameraYawAmt = 0;
    float CameraPitchAmt = 0;
    float CameraRollAmt = 0;

    // Written by the bobs: degrees to turn in this frame, and the offset of the eyes from the body's centre.
    Vec3 bobAngles;
    float dampOriginX = 0;
    float dampOriginY = 0;

    /// Seconds by which the camera trails the body.
    float camSmoothSpeed = 0.075f;
    /// How long the gun dips on landing, and how fast.
    float landTime = 0.35f;
    float landAmt = 20;

    static void Describe(Type<CameraKick>& type);

    /// Puts the camera back where the level began.
    void Respawn();
    Quat SpawnRotation() const { return spawnRotation; }
    /// The `playerObj` of the main camera, if there is one.
    static Ref<Object> PlayerOfMainCamera();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void FollowPlayer();
    void PlaceAt(Vec3 position);
    void Tilt();
    void DipGunOnLanding();

    Ref<FPSRigidBodyWalker> walker_;
    Ref<Ironsights> ironsights_;
    Ref<FPSPlayer> player_;
    Ref<WorldRecenter> recenter_;

    float returnSpeed = 4;
    float strafeRollAmt = 0;

    float lerpSpeedAmt = 0;
    Vec3 tempLerpPos;
    Vec3 targetPos;
    Vec3 dampVel;

    /// Set from a landing until the player has left the ground again.
    bool landState = false;
    float landStartTime = 0;
    float landElapsedTime = 0;
    float landValue = 0;
    float gunDown = 0;

    Vec3 spawnPointParent;
    Quat spawnRotation;
};

}  // namespace tessera
