#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tessera {

namespace detail {
struct Mover;
}  // namespace detail

/// A choice among the world's axes.
enum class Axes { None, X, Y, XY, Z, XZ, YZ, All };

/// Lets gravity, forces and contacts move its object, with the colliders on and below it.
///
/// During a physics step the transform holds the body's true placement; for the rest of the frame it holds one between
/// the last two steps, so that motion is smooth at any frame rate and time scale. Scripts may move and turn it at any
/// time, and a moving parent carries it along.
class Rigidbody : public Component {
public:
    float mass = 1;
    /// The share of its speed that it loses in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved by its transform alone. It still shoves other bodies aside and sets off triggers.
    bool isKinematic = false;
    Axes freezePosition = Axes::None;
    /// A body that cannot turn at all is a walker: it never sleeps, and only ground gives it friction, not walls.
    Axes freezeRotation = Axes::None;
    /// In radians a second.
    float maxSpin = 7;

    static void Describe(Type<Rigidbody>& type);
    Rigidbody();
    ~Rigidbody() override;

    /// Setting either acts at once and keeps what has been queued. Deactivation brings the body to rest.
    Vec3 velocity() const;
    void SetVelocity(Vec3 velocity);
    /// About the world's axes, in radians a second.
    Vec3 spin() const;
    void SetSpin(Vec3 spin);

    // All of these are in world space, wait for the next step and last for that step alone.
    void AddForce(Vec3 force) { AddImpulse(force * Time::kPhysicsStep); }
    void AddForceAt(Vec3 force, Vec3 point) { AddImpulseAt(force * Time::kPhysicsStep, point); }
    void AddImpulse(Vec3 impulse);
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    /// Whatever its mass.
    void AddVelocityChange(Vec3 change);
    void AddTorque(Vec3 torque) { AddTorqueImpulse(torque * Time::kPhysicsStep); }
    void AddTorqueImpulse(Vec3 impulse);
    /// An impulse that fades from `strength` at `center` to nothing at `radius`, and pushes as if it came from `lift`
    /// units further down.
    void AddBlast(float strength, Vec3 center, float radius, float lift = 0);

    /// Puts it there at once, keeping its velocity, with no smoothing on the way.
    void MoveTo(Vec3 position);

    Vec3 centerOfMass() const;
    /// A body that has lain still for a while costs nothing until something disturbs it.
    bool asleep() const;

private:
    friend struct detail::Mover;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<detail::Mover> mover_;
};

}  // namespace tessera
