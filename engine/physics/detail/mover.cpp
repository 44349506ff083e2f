/*
 * Carries a body through a physics step. Notice takes over changes to the transform, BeginStep
 * turns gravity, drag and queued impulses into velocities and loads the Bullet body, EndStep reads
 * back the solver's result and advances the placement, and Doze halts what has been still for
 * long. The Bullet body sits at the centre of mass while the placement is the object's origin, so
 * BeginStep and EndStep shift by `center` in opposite directions.
 */
#include "engine/physics/detail/mover.h"

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/solid.h"
#include "engine/physics/physics.h"

namespace tessera::detail {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kLeastMass = 1e-4f;
/// Keeps a needle from spinning madly about its length.
constexpr float kLeastInertia = 1e-4f;
/// Slower than this is the solver's noise.
constexpr float kStandstill = 1e-4f;
/// A body whose fastest point stays slower than this for so many steps falls asleep.
constexpr float kStillSpeed = 0.08f;
constexpr int kStepsToSleep = 20;

/// 1 along each axis that is free, 0 along each that is frozen.
Vec3 Freedom(Axes frozen) {
    // Bits 1, 2 and 4 stand for x, y and z: a value of 5 gives (0, 1, 0).
    const int bits = static_cast<int>(frozen);
    return Vec3(!(bits & 1), !(bits & 2), !(bits & 4));
}

// Each axis is judged by itself: (0.00005, 2, 0) becomes (0, 2, 0). The exact zeros let EndStep
// compare the spin with Vec3().
Vec3 Denoised(Vec3 v) {
    return v * glm::step(kStandstill, glm::abs(v));
}

float Kept(float drag) {
    // Clamped so that a very strong drag stops the body instead of reversing it.
    return Clamp01(1 - drag * kStep);
}

}  // namespace

Mover::Mover(Rigidbody& owner) : body(owner), rigid(1, nullptr, nullptr) {
    // Bullet's default flags add gyroscopic forces; this turns them off.
    rigid.setFlags(0);
}

float Mover::mass() const {
    // Never 0, which Bullet would take for an immovable body and SpinFrom would divide by.
    return std::max(kLeastMass, body.mass);
}

// Each collider counts as its box, filled evenly.
void Mover::Weigh() {
    if (!std::exchange(weightStale, false)) return;
    const Transform& transform = object->transform();
    const btTransform toOwn = ToBullet(transform.position(), transform.rotation()).inverse();
    Vec3 moment, squares;
    Bounds whole;
    float volume = 0;
    for (const Solid* solid : solids) {
        if (solid->isTrigger()) continue;
        const Bounds box = FromBullet(solid->shape->BoundsAt(toOwn * solid->pose));
        const Vec3 size = box.size();
        const float share = size.x * size.y * size.z;
        volume += share;
        moment += box.center() * share;
        // The mean square along each axis: size²/12 about the box's own centre, plus the square of
        // the centre's offset. Two unit cubes at x = -1 and x = 1 give a spread of 1.083 along x
        // and 0.083 along y and z, hence an inertia of 1.167 about y.
        squares += (box.center() * box.center() + size * size / 12.0f) * share;
        whole.Include(box);
    }
    center = volume > 0 ? moment / volume : Vec3();
    // Without any volume, 0.5 per axis adds up to an inertia of 1.
    const Vec3 spread = volume > 0 ? squares / volume - center * center : Vec3(0.5f);
    inertia = glm::max(Vec3(spread.y + spread.z, spread.x + spread.z, spread.x + spread.y), kLeastInertia);
    radius = Length(whole.size()) / 2;
}

Vec3 Mover::SpinFrom(Vec3 angularImpulse) const {
    const Quat rotation = placement.rotation();
    // The inertia runs along the object's axes, so the impulse is turned into them and back. The
    // freeze comes last because it applies to world axes.
    return rotation * (Inverse(rotation) * angularImpulse / (inertia * mass())) * Freedom(body.freezeRotation);
}

void Mover::Wake() {
    asleep = false;
    stillSteps = 0;
}

void Mover::Notice() {
    const bool wasSimulated = std::exchange(simulated, !body.isKinematic);
    if (!simulated) return;
    if (!wasSimulated) placement.Reset(object->transform());
    if (placement.Notice(object->transform()) || !wasSimulated) Wake();
    // EndStep keeps a walker's count of still steps at 0, so a sleeper that has become a walker
    // must wake.
    if (asleep && (sleptWithGravity != body.useGravity || isWalker())) Wake();
}

void Mover::BeginStep() {
    Weigh();
    if (body.useGravity) velocity += Physics::kGravity * kStep;
    // The exchange empties the queue, so that an impulse is spent once.
    velocity = (velocity + std::exchange(queuedVelocity, {})) * Kept(body.drag) * Freedom(body.freezePosition);
    spin = (spin + SpinFrom(std::exchange(queuedAngularImpulse, {}))) * Kept(body.angularDrag);
    spin = ClampLength(spin * Freedom(body.freezeRotation), body.maxSpin);

    // Bullet reads an inertia of 0 as infinite, so contacts cannot turn a walker.
    rigid.setMassProps(mass(), ToBullet(inertia * mass() * (isWalker() ? 0.0f : 1.0f)));
    rigid.setLinearFactor(ToBullet(Freedom(body.freezePosition)));
    rigid.setAngularFactor(ToBullet(Freedom(body.freezeRotation)));
    rigid.setLinearVelocity(ToBullet(velocity));
    rigid.setAngularVelocity(ToBullet(spin));
    btTransform pose = ToBullet(placement.position(), placement.rotation());
    pose.setOrigin(pose(ToBullet(center)));
    // Must follow setMassProps, as it also works out the world inertia from the mass properties
    // and the rotation.
    rigid.setCenterOfMassTransform(pose);
}

void Mover::EndStep() {
    // Read before the solver's velocity replaces it. A walker rising at 3 that a ramp pushes to 5
    // goes on at 3; a falling one that is pushed up ends at 0.
    const float ownRise = std::max(velocity.y, 0.0f);
    velocity = Denoised(FromBullet(rigid.getLinearVelocity()));
    spin = Denoised(FromBullet(rigid.getAngularVelocity()));
    // Written back so that the prediction below moves by the denoised values.
    rigid.setLinearVelocity(ToBullet(velocity));
    rigid.setAngularVelocity(ToBullet(spin));
    btTransform next;
    rigid.predictIntegratedTransform(kStep, next);

    // Without spin the old rotation is kept bit for bit, free of rounding from the conversion.
    const Quat rotation = spin == Vec3() ? placement.rotation() : FromBullet(next.getRotation());
    const Vec3 position = FromBullet(next.getOrigin() - btMatrix3x3(ToBullet(rotation)) * ToBullet(center));
    travel = position - placement.position();
    placement.Advance(position, rotation);
    // An edge or a ramp lifts a walker but does not launch it.
    if (isWalker()) velocity.y = std::min(velocity.y, ownRise);

    // The spin counts at the outermost radius: 0.1 at a radius of 0.5 adds 0.05 to the speed.
    const bool still = Length(travel) / kStep + Length(spin) * radius < kStillSpeed;
    stillSteps = still && !isWalker() ? stillSteps + 1 : 0;
}

void Mover::Doze() {
    if (stillSteps < kStepsToSleep) return;
    asleep = true;
    sleptWithGravity = body.useGravity;
    Halt();
    // Advancing on the spot makes the last two placements equal, so that Show has nothing left to
    // blend.
    placement.Advance(placement.position(), placement.rotation());
}

void Mover::Halt() {
    velocity = spin = queuedVelocity = queuedAngularImpulse = travel = {};
}

}  // namespace tessera::detail
