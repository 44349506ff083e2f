/*
 * Works as a one-way spring between the tether's object and a point held on a body. Connect stores
 * that point in the body's local space, so it follows the body, and Pull turns the current stretch
 * into an impulse queued on the body.
 */
#include "engine/physics/tether.h"

#include "engine/physics/detail/mover.h"
#include "engine/scene/running_list.h"

namespace tessera {

void Tether::Describe(Type<Tether>& type) {
    type.Field("spring", &Tether::spring)
        .Field("damper", &Tether::damper)
        .Field("maxDistance", &Tether::maxDistance)
        .Field("connected", &Tether::connected_)
        .Field("grip", &Tether::grip_);
}
TESSERA_CLASS(Tether);

void Tether::OnEnable() {
    RunningList<Tether>::Add(*this);
}
void Tether::OnDisable() {
    RunningList<Tether>::Remove(*this);
}

void Tether::Connect(Ref<Rigidbody> body) {
    connected_ = std::move(body);
    // An empty reference leaves the old grip_ behind, which does no harm because Pull returns
    // first.
    if (connected_) grip_ = connected_->transform().PointToLocal(transform().position());
}

void Tether::Pull() {
    if (!connected_ || !connected_->running() || connected_->isKinematic) return;
    const Vec3 grip = connected_->transform().PointToWorld(grip_);
    // With maxDistance 2 and a distance of 5, the stretch is 3.
    const float stretch = Distance(grip, transform().position()) - maxDistance;
    if (stretch <= 0) return;

    const Vec3 along = Normalized(transform().position() - grip);
    const Vec3 arm = grip - connected_->centerOfMass();
    // Positive while the grip nears the tether. The tether's own motion is not counted.
    const float closing = Dot(connected_->velocity() + Cross(connected_->spin(), arm), along);
    const detail::Mover& mover = detail::Mover::Of(*connected_);
    // The speed the grip gains along the pull for an impulse of one. If arm and pull are in line,
    // the turning part is zero and 1 / mass remains.
    const float speedPerImpulse = 1 / mover.mass() + Dot(Cross(mover.SpinFrom(Cross(arm, along)), arm), along);

    // Solved for the end of the step, so that a stiff spring cannot fling a light body about.
    constexpr float kStep = Time::kPhysicsStep;
    const float resistance = spring * kStep + damper;
    // As spring grows, this tends to (stretch / kStep - closing) / speedPerImpulse, just enough to
    // close the stretch in one step.
    const float impulse =
        (spring * stretch - resistance * closing) * kStep / (1 + resistance * kStep * speedPerImpulse);
    connected_->AddImpulseAt(along * impulse, grip);
}

}  // namespace tessera
