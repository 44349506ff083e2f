#pragma once

#include "engine/physics/collider.h"

namespace tessera {

/// An upright capsule that needs no body: it goes where it is told as far as colliders let it, sliding along walls and
/// climbing steps. It sets off triggers, and tells the `ContactListener`s of its object what it bumps into.
class CharacterController : public Collider {
public:
    /// The steepest slope that it climbs, in degrees.
    float slopeLimit = 45;
    /// The highest step that it climbs.
    float stepOffset = 0.3f;

    static void Describe(Type<CharacterController>& type);
    CharacterController();

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    /// From tip to tip.
    float height() const { return height_; }
    void SetCenter(Vec3 center) { Reshape(center_, center); }
    void SetRadius(float radius) { Reshape(radius_, radius); }
    void SetHeight(float height) { Reshape(height_, height); }

    /// Whether its last move ended on something.
    bool grounded() const { return grounded_; }
    /// Like `Walk`, it does nothing while the controller is off.
    void Move(Vec3 offset);
    /// Moves for `Time::Delta` at the level part of `velocity`, and falls by gravity.
    void Walk(Vec3 velocity);

private:
    std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    bool grounded_ = false;
    float fallSpeed_ = 0;
};

}  // namespace tessera
