#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/detail/audience.h"
#include "engine/physics/detail/placement.h"
#include "engine/physics/rigidbody.h"

namespace tessera::detail {

struct Solid;

/// What physics knows of a body.
struct Mover {
    explicit Mover(Rigidbody& owner);
    static Mover& Of(const Rigidbody& body) { return *body.mover_; }

    bool isWalker() const { return body.freezeRotation == Axes::All; }
    float mass() const;
    /// Works out `center` and `inertia` from the colliders, if they have changed.
    void Weigh();
    /// The change of spin that an angular impulse makes.
    Vec3 SpinFrom(Vec3 angularImpulse) const;

    void Wake();
    /// Takes over what scripts have done to the body and its transform.
    void Notice();
    /// Spends gravity, drag and the queued impulses, and hands the body to the solver.
    void BeginStep();
    /// Moves the body by the velocity that the solver has left it.
    void EndStep();
    /// Puts it to sleep if it has been still for long enough.
    void Doze();
    void Halt();

    Rigidbody& body;
    Object* object = nullptr;
    std::vector<Solid*> solids;
    Audience audience;

    Vec3 velocity;
    Vec3 spin;
    Vec3 queuedVelocity;
    Vec3 queuedAngularImpulse;

    /// Whether `placement` is in use; it is not while the body is kinematic.
    bool simulated = false;
    Placement placement;
    /// How far the last step took it.
    Vec3 travel;
    /// The number of its ancestors.
    int depth = 0;

    bool asleep = false;
    bool sleptWithGravity = false;
    int stillSteps = 0;
    /// Its place among the bodies of the step in hand; -1 when it takes no part.
    int turn = -1;

    bool weightStale = true;
    /// The centre of mass and the inertia for a mass of 1, along the object's axes.
    Vec3 center;
    Vec3 inertia{1};
    /// Of a ball around the centre that holds all its colliders.
    float radius = 0;

    /// The solver's view of it, filled anew for each step.
    btRigidBody rigid;
};

}  // namespace tessera::detail
