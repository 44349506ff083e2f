/*
 * Ties a scene object to a walker on the navigation mesh. Settle carries the object's position
 * over to the walker, creating or dropping the walker as needed, and PlaceObject carries the
 * walker's feet back to the object. Planning and warping go through Settle first; Advance uses the
 * walker unchecked, so it needs one to exist. The queries fall back on the object's position, zero
 * or an invalid status while there is no walker.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/agents/walker.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/scene/running_list.h"

namespace tessera {
namespace {

/// The share of the angle that is turned in a second, where the angular speed allows it: turns ease out.
constexpr float kTurnEagerness = 12;
/// Slower than this, the direction of the motion is noise.
constexpr float kMinTurningSpeed = 0.1f;

}  // namespace

void NavMeshAgent::Describe(Type<NavMeshAgent>& type) {
    using Self = NavMeshAgent;
    type.Runs(Order::Engine, Phase::Create);
    type.Field("radius", &Self::radius).Field("height", &Self::height).Field("baseOffset", &Self::baseOffset);
    type.Field("speed", &Self::speed).Field("angularSpeed", &Self::angularSpeed);
    type.Field("acceleration", &Self::acceleration).Field("stoppingDistance", &Self::stoppingDistance);
    type.Field("autoBraking", &Self::autoBraking).Field("obstacleAvoidanceType", &Self::obstacleAvoidanceType);
    type.Field("avoidancePriority", &Self::avoidancePriority);
    type.Field("autoTraverseOffMeshLink", &Self::autoTraverseOffMeshLink).Field("autoRepath", &Self::autoRepath);
    type.Field("areaMask", &Self::areaMask);

    // Paired with HeadFor, so setting the destination plans a path.
    type.State("destination", &Self::destination, &Self::HeadFor);
    type.State("velocity", &Self::velocity, &Self::SetVelocity).State("distanceLeft", &Self::distanceLeft);
    type.State("nextCorner", &Self::nextCorner);
    type.State("enRoute", &Self::enRoute).State("pathStatus", &Self::pathStatus);
    type.State("stopped", &Self::stopped).State("onMesh", &Self::IsOnMesh);
    type.Method("HeadFor", &Self::HeadFor).Method("Warp", &Self::Warp);
    type.Method("Stop", &Self::Stop).Method("Resume", &Self::Resume);
}
TESSERA_CLASS(NavMeshAgent);

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    RunningList<NavMeshAgent>::Add(*this);
}

void NavMeshAgent::OnDisable() {
    RunningList<NavMeshAgent>::Remove(*this);
    // The path and velocity go with the walker; the stopped flag outlives it.
    walker_.reset();
}

bool NavMeshAgent::HeadFor(Vec3 point) {
    return Settle() && walker_->Plan(point);
}

void NavMeshAgent::Stop() {
    stopped_ = true;
    SetVelocity({});
}

bool NavMeshAgent::Warp(Vec3 point) {
    if (!running()) return false;
    // Moved before Settle, which looks for footing at the object's position. If there is none, the
    // object stays at the new point although the result is false.
    transform().SetPosition(point);
    if (!Settle()) return false;
    walker_->Halt();
    PlaceObject();
    return true;
}

bool NavMeshAgent::enRoute() const {
    return walker_ && walker_->enRoute();
}

PathStatus NavMeshAgent::pathStatus() const {
    return walker_ ? walker_->status() : PathStatus::Invalid;
}

Vec3 NavMeshAgent::destination() const {
    if (!walker_) return transform().position();
    return walker_->enRoute() ? walker_->end() : walker_->feet();
}

Vec3 NavMeshAgent::nextCorner() const {
    return walker_ ? walker_->NextCorner() : transform().position();
}

float NavMeshAgent::distanceLeft() const {
    return walker_ ? walker_->RemainingDistance() : 0;
}

Vec3 NavMeshAgent::velocity() const {
    return walker_ ? walker_->velocity : Vec3();
}

void NavMeshAgent::SetVelocity(Vec3 velocity) {
    // A velocity that is not finite is ignored, and the former one stays.
    if (walker_ && IsFinite(velocity)) walker_->velocity = Flat(velocity);
}

bool NavMeshAgent::Settle() {
    if (!running()) return false;
    if (!mesh_ || !mesh_->running()) {
        // The walker was made for the old mesh's graph, so it cannot be kept. A changed radius
        // alone does not get here: the mesh is chosen anew only when there is none or it has
        // stopped running.
        walker_.reset();
        mesh_ = NavigationMesh::For(radius);
    }
    if (!mesh_ || !mesh_->graph()) return false;

    const Vec3 position = transform().position();
    // The cheap way out for repeated calls: nothing has moved the object since PlaceObject, and
    // the walker is up to date.
    if (walker_ && position == placedAt_ && walker_->isCurrent()) return true;

    // Undoes the offset that was really applied. If the object was placed at height 6 with offset
    // 1 and baseOffset is now 2, the feet are still at 5, not at 4.
    const Vec3 feet = position - kUp * (walker_ ? placedOffset_ : baseOffset);
    auto spot = mesh_->graph()->Footing(feet);
    // Something with a tall base offset may have been put down on the ground, to rise from there.
    if (!spot) spot = mesh_->graph()->Footing(position);
    if (!spot) {
        walker_.reset();
        return false;
    }
    if (!walker_) walker_ = std::make_unique<detail::NavWalker>(mesh_->graph(), *spot);
    if (!autoRepath && !walker_->isCurrent()) walker_->Halt();
    walker_->Relocate(*spot);
    PlaceObject();
    return true;
}

void NavMeshAgent::Advance(float seconds) {
    if (seconds > 0) {
        walker_->Walk(*this, seconds);
        TurnToMotion(seconds);
    }
    // Runs even when no time has passed, so a changed baseOffset still reaches the object.
    PlaceObject();
}

void NavMeshAgent::TurnToMotion(float seconds) {
    const Vec3 motion = walker_->velocity;
    if (angularSpeed <= 0 || Length(motion) < kMinTurningSpeed) return;
    const Vec3 forward = transform().forward();
    // Both headings are measured from the z axis towards x, so only the turn about the vertical
    // counts.
    const float angle =
        AngleBetween(Degrees(std::atan2(forward.x, forward.z)), Degrees(std::atan2(motion.x, motion.z)));
    // At 120 degrees a second and 1/60 of a second the limit is 2 degrees. An angle of 90 asks for
    // 18 and gets 2; an angle of 5 asks for 1 and gets it. The share is capped at 1, so a long
    // frame cannot overshoot.
    const float limit = angularSpeed * seconds;
    // About the world's axis, so that a tilt given by the rules is kept.
    transform().Turn({0, Clamp(angle * Clamp01(kTurnEagerness * seconds), -limit, limit), 0});
}

void NavMeshAgent::PlaceObject() {
    const Vec3 position = walker_->feet() + kUp * baseOffset;
    if (!NearlyEqual(position, transform().position())) transform().SetPosition(position);
    // Read back from the transform rather than taken from the computed position, because the write
    // may have been skipped and Settle compares exactly.
    placedAt_ = transform().position();
    placedOffset_ = baseOffset;
}

}  // namespace tessera
