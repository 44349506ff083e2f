#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Turns its object with the mouse, unsmoothed, about either axis or both.
class MouseLook : public Component {
public:
    enum class RotationAxes { MouseXAndY, MouseX, MouseY };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15;
    float sensitivityY = 15;
    float minimumX = -360;
    float maximumX = 360;
    float minimumY = -60;
    float maximumY = 60;

    static void Describe(Type<MouseLook>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    float rotationX = 0;
    float rotationY = 0;
    Quat originalRotation;
};

/// Keeps its object facing the player.
class LookAtPlayer : public Component {
public:
    Ref<Object> player_ref;
    /// Stays upright, and turns gradually at the rate `damping`.
    bool neutral_Y = false;
    float damping = 0;

    static void Describe(Type<LookAtPlayer>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace tessera
