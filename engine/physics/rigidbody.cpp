/*
 * Gives scripts access to a detail::Mover, which holds the velocity, the spin, the sleep state and
 * the queued pushes. Enabling adds the mover to the Space and disabling removes it. The setters
 * overwrite the mover's motion directly, while impulses and blasts end up in AddVelocityChange and
 * AddTorqueImpulse, which only add to its queues.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/detail/space.h"

namespace tessera {
namespace {

/// One such value would spread through the solver to every body that this one touches.
Vec3 Checked(Vec3 value, std::string_view what) {
    if (!IsFinite(value)) throw Error("a body's {} must be finite", what);
    return value;
}

}  // namespace

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Runs(Order::Engine, Phase::Create);
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezePosition", &Rigidbody::freezePosition)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("maxSpin", &Rigidbody::maxSpin);
    type.State("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
        .State("spin", &Rigidbody::spin, &Rigidbody::SetSpin)
        .State("asleep", &Rigidbody::asleep);
    type.Method("AddImpulse", &Rigidbody::AddImpulse);
}
TESSERA_CLASS(Rigidbody);

Rigidbody::Rigidbody() : mover_(std::make_unique<detail::Mover>(*this)) {}
// Defined here because unique_ptr needs the complete Mover to delete it, and the header only
// declares that type.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    detail::Space::Get().Add(*mover_);
}

void Rigidbody::OnDisable() {
    detail::Space::Get().Remove(*mover_);
    mover_->Halt();
}

Vec3 Rigidbody::velocity() const {
    return mover_->velocity;
}
Vec3 Rigidbody::spin() const {
    return mover_->spin;
}
bool Rigidbody::asleep() const {
    return mover_->asleep;
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    RequireAlive();
    // Checked throws before the assignment, so a bad value leaves the old velocity in place.
    // Setting zero does not wake a sleeping body.
    mover_->velocity = Checked(velocity, "velocity");
    if (velocity != Vec3()) mover_->Wake();
}

void Rigidbody::SetSpin(Vec3 spin) {
    RequireAlive();
    mover_->spin = Checked(spin, "spin");
    if (spin != Vec3()) mover_->Wake();
}

void Rigidbody::AddVelocityChange(Vec3 change) {
    RequireAlive();
    mover_->queuedVelocity += Checked(change, "push");
    if (change != Vec3()) mover_->Wake();
}

void Rigidbody::AddTorqueImpulse(Vec3 impulse) {
    RequireAlive();
    mover_->queuedAngularImpulse += Checked(impulse, "torque");
    if (impulse != Vec3()) mover_->Wake();
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    // An impulse of 10 on a mass of 2 queues a velocity change of 5.
    AddVelocityChange(impulse / mover_->mass());
}

void Rigidbody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    AddImpulse(impulse);
    // Off the centre of mass, the impulse also turns the body: (0, 0, 1) applied at 2 units along
    // x gives a torque impulse of (0, -2, 0).
    AddTorqueImpulse(Cross(point - centerOfMass(), impulse));
}

void Rigidbody::AddBlast(float strength, Vec3 center, float radius, float lift) {
    const Vec3 middle = centerOfMass();
    // The centre of mass is the starting candidate, so a body without solid colliders can still be
    // pushed.
    Vec3 nearest = middle;
    for (const detail::Solid* solid : mover_->solids) {
        if (solid->isTrigger()) continue;
        const Vec3 point = solid->collider.ClosestPoint(center);
        if (Distance(point, center) < Distance(nearest, center)) nearest = point;
    }
    const float distance = Distance(nearest, center);
    // This also keeps a radius of zero away from the division below, since a distance is never
    // less than zero.
    if (distance >= radius) return;
    const Vec3 away = Normalized(nearest - center + kUp * lift);
    // The push goes straight up when there is no direction to take, as when the nearest point is
    // the blast's centre and lift is zero. It fades linearly: strength 10 and radius 4 at distance
    // 1 give 7.5.
    AddImpulseAt((away == Vec3() ? kUp : away) * strength * (1 - distance / radius), nearest);
}

void Rigidbody::MoveTo(Vec3 position) {
    transform().SetPosition(position);
    // Reset reads the transform, so it has to come after SetPosition.
    mover_->placement.Reset(transform());
    mover_->Wake();
}

Vec3 Rigidbody::centerOfMass() const {
    if (running()) {
        // Called for its effect on the space alone, before the mover is weighed. A body that is
        // not running uses the centre its mover last had.
        detail::Space::Current();
        mover_->Weigh();
    }
    return transform().position() + transform().rotation() * mover_->center;
}

}  // namespace tessera
