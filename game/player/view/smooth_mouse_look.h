#pragma once

#include "engine/scene/component.h"

namespace tessera {

class InputControl;

/// Turns its object by the player's look input and the recoil of shots, within limits and smoothly.
class SmoothLook : public Component {
public:
    Ref<InputControl> input;
    float sensitivity = 4;
    /// The sensitivity in use, which aiming and aim assist lower.
    float sensitivityAmt = 4;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -85;
    float maximumY = 85;
    /// The share of the remaining turn that is made in a 60th of a second.
    float smoothSpeed = 0.35f;
    /// The same for a mouse, which needs none of the smoothing that a thumb does.
    float mouseSmoothSpeed = 0.35f;

    // In degrees from `originalRotation`; right and up are positive.
    float rotationX = 0;
    float rotationY = 0;
    float recoilX = 0;
    float recoilY = 0;
    /// The upward angle with the recoil.
    float inputY = 0;
    Quat originalRotation;

    static void Describe(Type<SmoothLook>& type);

    /// Takes off whole turns, keeping the sign, and clamps the rest.
    static float ClampAngle(float angle, float min, float max);

    /// Carries on from where the object points now, as after something else has turned it: its heading becomes the
    /// look's starting one and its pitch the look's own, and recoil still to come is dropped.
    void CarryOnFromView();

protected:
    void Begin(const Ref<InputControl>& source);
    /// False in a pause.
    bool CanLook() const;
    void ReadLookInput();
    /// Where the player's own input has turned to.
    Quat Heading() const;
    /// Turns part of the way to that heading, at the player's pitch.
    void EaseTowards(Quat heading);
    void FollowInput();
};

/// The player's look, which aim assist can draw toward an enemy.
class SmoothMouseLook : public SmoothLook {
public:
    bool isSnapping = false;
    Ref<Object> currentEnemy;

    static void Describe(Type<SmoothMouseLook>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// The look for a scene without the HUD: it has no aim assist, and captures the mouse itself.
class SmoothMouseLookKeyboard : public SmoothLook {
public:
    static void Describe(Type<SmoothMouseLookKeyboard>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace tessera
