#pragma once

#include "engine/scene/component.h"

namespace tessera {

class Camera;
class FPSPlayer;
class FPSRigidBodyWalker;
class HorizontalBob;
class Ironsights;
class Weapon;

/// On the weapons' pivot. It points the gun where the camera looks, lets it trail and roll in a turn, and rocks it with
/// the steps. Shots follow the gun, so whatever yaws it here takes them off the crosshair.
class GunSway : public Component {
public:
    Ref<Object> cameraObj;
    Ref<Object> playerObj;
    Ref<Object> weaponObj;

    float swayAmount = 1;
    float rollSwayAmount = 1;
    // Each from 0 to 1.
    float walkBobYawAmount = 1;
    float walkBobRollAmount = 1;
    float sprintBobYawAmount = 1;
    float sprintBobRollAmount = 1;
    /// Whether the gun goes along with the kicks of the main camera, and so stays on the crosshair through them.
    bool followKicks = false;

    static void Describe(Type<GunSway>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    bool CanSway() const;
    void ChooseAmounts();
    void ReadCamera();
    void Trail();
    void Point();

    Ref<FPSRigidBodyWalker> walker_;
    Ref<Ironsights> ironsights_;
    Ref<HorizontalBob> horizontalBob_;
    Ref<FPSPlayer> player_;
    Ref<Camera> mainCamera_;
    /// The first that came to hand, whose sway amounts hold for the whole scene.
    Ref<Weapon> weapon_;

    float dampSpeed = 0.001f;
    /// The furthest that the gun trails, and how far for each degree a second.
    float swingAmt = 0.035f;
    float swingSpeed = 9;
    float rollSpeed = 0;
    /// Degrees for each unit of the sideways bob.
    float gunBobRoll = 10;
    float gunBobYaw = 16;

    /// The camera's angles, and two copies that trail them.
    Vec3 targetRotation;
    Vec3 targetRotation2;
    float targetRotationRoll = 0;
    float dampVelocity1 = 0;
    float dampVelocity2 = 0;
    float dampVelocity6 = 0;

    float zAxis1 = 0;
    float zAxis2 = 0;
    float localSide = 0;
    float localRaise = 0;
    float localRoll = 0;
};

}  // namespace tessera
