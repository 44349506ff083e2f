/*
 * Runs a physics step from catching up with the transforms to announcing the touches. Step
 * refreshes the space, gathers contacts for the awake bodies, has the solver settle them, moves
 * the bodies and refreshes again before triggers are tested. The lists of moving bodies and
 * contacts are rebuilt in every step, while memories_ carries the solver's impulses into the next.
 */
#include "engine/physics/detail/simulation.h"

#include "engine/physics/tether.h"
#include "engine/scene/running_list.h"
#include "engine/scene/runtime.h"

namespace tessera::detail {

TESSERA_STAGE(Stage::BeforePhysicsStep, [] { PerRun<Simulation>().Show(1); });
TESSERA_STAGE(Stage::PhysicsStep, [] { PerRun<Simulation>().Step(); });
TESSERA_STAGE(Stage::AfterPhysics, [] { PerRun<Simulation>().Show(Time::StepFraction()); });

Simulation::Simulation() : fixed_(0, nullptr, nullptr) {
    tuning_.m_timeStep = Time::kPhysicsStep;
    tuning_.m_numIterations = 8;
    tuning_.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Overlaps are undone by moving bodies apart, never by giving them speed: that would make a walker hop.
    tuning_.m_splitImpulsePenetrationThreshold = 0;
    tuning_.m_erp2 = 0.4;
}

void Simulation::Show(float fraction) {
    for (Mover* mover : space_.movers()) mover->Notice();
    Write(fraction);
}

void Simulation::Write(float fraction) {
    for (Mover* mover : space_.movers()) {
        if (mover->simulated) mover->placement.Show(mover->object->transform(), fraction);
    }
}

void Simulation::Step() {
    space_.SortMovers();
    // The transforms may still show a blend between two steps, and the refresh below must read the
    // end of the last one.
    Show(1);
    space_.Refresh();
    RunningList<Tether>::ForEach(&Tether::Pull);
    WakeDisturbed();

    moving_.clear();
    contacts_.clear();
    for (Mover* mover : space_.movers()) {
        // A turn of -1 means not in this step. FindContacts compares turns so that a pair is
        // searched once: the body with turn 2 passes over those with 0 and 1.
        mover->turn = -1;
        if (!mover->simulated) mover->Halt();
        if (mover->simulated && !mover->asleep) Enlist(*mover);
    }
    // By index: a sleeping body that is struck joins the list.
    for (std::size_t turn = 0; turn < moving_.size(); ++turn) {
        for (Solid* solid : moving_[turn]->solids) FindContacts(*solid);
    }
    Solve();
    MoveBodies();

    space_.Refresh();
    touches_.FindTriggered(space_, moving_);
    touches_.Announce();
}

void Simulation::WakeDisturbed() {
    touches_.WakeUnsettled(space_);
    const bool anyAsleep = std::ranges::any_of(space_.movers(), &Mover::asleep);
    for (Solid* solid : space_.solids()) {
        // The exchange stands first so that the flag is cleared even for a collider that is then
        // skipped. WakeUnsettled has read it by now.
        if (!std::exchange(solid->moved, false) || !anyAsleep || solid->isTrigger() || solid->dynamicMover()) continue;
        space_.VisitRoamingNear(solid->bounds, [&](const Solid& other) {
            if (other.mover && other.mover->asleep && space_.CanMeet(*solid, other)) other.mover->Wake();
        });
    }
}

void Simulation::Solve() {
    std::vector<btPersistentManifold*> manifolds;
    for (Contact& contact : contacts_) {
        // Nodes of a std::map stay put, so the manifold pointers gathered here outlast later
        // insertions and the erasure of unused memories.
        Remember(contact);
        manifolds.push_back(contact.manifold);
    }
    std::erase_if(memories_, [](const auto& entry) { return !entry.second.inUse; });
    for (auto& [key, memory] : memories_) memory.inUse = false;
    if (manifolds.empty()) return;

    // The solver takes in each body as it meets it in a manifold, so those in free flight cost it nothing.
    solver_.solveGroup(nullptr, 0, manifolds.data(), Size(manifolds), nullptr, 0, tuning_, nullptr, nullptr);

    for (const Contact& contact : contacts_) {
        // A patch may be found across a gap wider than kContactReach, so the pair counts as
        // touching only if it is close or the solver had to push.
        bool touched = contact.patch.distance() < kContactReach;
        for (int i = 0; i < contact.manifold->getNumContacts(); ++i) {
            touched = touched || contact.manifold->getContactPoint(i).getAppliedImpulse() > 0;
        }
        if (touched) touches_.NoteSolid(*contact.a, *contact.pieceA, *contact.b, *contact.pieceB, contact.patch);
    }
}

void Simulation::MoveBodies() {
    for (Mover* mover : moving_) mover->EndStep();
    // A pile falls asleep as one, or its parts would keep waking each other.
    for (const Contact& contact : contacts_) {
        if (Mover* other = contact.b->dynamicMover()) {
            // Both take the lower count: 12 and 40 still steps become 12 and 12. Doze must wait
            // until the contacts have all been gone through.
            other->stillSteps = contact.a->mover->stillSteps =
                std::min(other->stillSteps, contact.a->mover->stillSteps);
        }
    }
    for (Mover* mover : moving_) mover->Doze();
    Write(1);
}

}  // namespace tessera::detail
