#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <map>

#include "engine/physics/detail/touches.h"

namespace tessera::detail {

/// Moves the bodies: finds their contacts, has Bullet's solver settle them, and writes the transforms.
class Simulation {
public:
    Simulation();

    void Step();
    /// Writes every body's transform as it was at `fraction` of the last step.
    void Show(float fraction);

private:
    /// A piece of a moving collider against a piece of any other.
    struct Contact {
        Solid* a;
        const Piece* pieceA;
        Solid* b;
        const Piece* pieceB;
        Patch patch;
        btPersistentManifold* manifold = nullptr;
    };

    /// What the solver has learnt of a contact, to start from in the next step.
    struct Memory {
        btPersistentManifold manifold;
        bool inUse = false;
    };

    void WakeDisturbed();
    void Enlist(Mover& mover);
    void FindContacts(Solid& solid);
    void FindContacts(Solid& a, Solid& b);
    void DropShadowedContacts(std::size_t from);
    void Remember(Contact& contact);
    void Solve();
    void MoveBodies();
    void Write(float fraction);

    Space& space_ = Space::Get();
    Touches touches_;
    std::vector<Mover*> moving_;
    std::vector<Contact> contacts_;
    /// By the serial and the piece of each side.
    std::map<std::array<int, 4>, Memory> memories_;
    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo tuning_;
    /// Stands for all that the solver must not move.
    btRigidBody fixed_;
};

}  // namespace tessera::detail
