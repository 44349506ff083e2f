#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class CapsuleCollider;
class Joystick;

/// Feels ahead of the walker, in the direction of the stick, for a wall at chest height and for a step to climb.
class ForwardCollision {
public:
    float wallHeight = 1;
    float wallDistance = 1;
    float stepHeight = 1;
    float stepDistance = 0.5f;
    /// Keeps the step probe clear of the floor.
    float stepOffset = 0.05f;
    LayerMask layerMask;

    static void Describe(Type<ForwardCollision>& type);

    void Set(const Ref<Transform>& placement, const Ref<CapsuleCollider>& body);
    /// The walker calls it every frame.
    void Update();

    bool Wall() const { return wall; }
    bool Step() const { return step; }
    /// The height of the step's top, while there is one.
    float StepTop() const { return stepTop_; }
    bool WallDetection();
    bool StepDetection();

    float horizontal() const;
    float vertical() const;
    Vec3 Axis() const { return {horizontal(), 0, vertical()}; }
    Vec3 position() const { return transform->position(); }
    /// The capsule's height as a share of the one that it started with.
    float capsuleHeightNormalize() const;

private:
    bool wall = false;
    bool step = false;
    float stepTop_ = 0;
    float capsuleStartHeight = 1;
    /// As long as the stick is tilted, so a centred stick feels nothing.
    Vec3 direction{0};
    Vec3 wallLineStart{0};
    Vec3 wallLineEnd{0};
    Vec3 stepLineStart{0};
    Vec3 stepLineEnd{0};
    Ref<CapsuleCollider> capsule;
    Ref<Joystick> joystick;
    Ref<Transform> transform;
};

}  // namespace tessera
