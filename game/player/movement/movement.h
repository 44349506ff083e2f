#pragma once

#include "engine/scene/component.h"

namespace tessera {

class BounceEffect;
class FPSRigidBodyWalker;
class Joystick;
class Rigidbody;
class UIInputManager;

/// Drives the player's body where the stick points. It only ever adds speed; the walker takes it off again.
class Movement : public Component {
public:
    /// The stick, with the keys and the gamepad that stand in for it.
    struct Axis {
        /// How much the keys and the gamepad count.
        static float Horizontal();
        static float Vertical();
        static void SetHorizontal(float scale);
        static void SetVertical(float scale);

        static Vec3 Both(float y);
    };

    /// The walker eases it toward the pace of the moment.
    float speed = 0;

    static void Describe(Type<Movement>& type);

    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);

    static bool JumpButton();
    /// A plain jump, for a control that is bound to it.
    void Jump();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<Rigidbody> _rigidbody;
    Ref<FPSRigidBodyWalker> physics;
    Ref<BounceEffect> bounce;
    Ref<Joystick> joystick;
    Ref<UIInputManager> inputManager;
    bool jump = false;
};

}  // namespace tessera
