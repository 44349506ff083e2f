#pragma once

#include <map>

#include "engine/physics/detail/patch.h"
#include "engine/physics/detail/space.h"

namespace tessera::detail {

/// Which colliders touch, from step to step, and the calls that follow from it.
class Touches {
public:
    /// Wakes each sleeping body whose support has moved, woken or gone.
    void WakeUnsettled(const Space& space);
    /// Notes that a piece of `a` has pressed on a piece of `b` in this step.
    void NoteSolid(Solid& a, const Piece& pieceA, Solid& b, const Piece& pieceB, const Patch& patch);
    /// Notes what is inside the triggers now, and what has flown right through one.
    void FindTriggered(const Space& space, const std::vector<Mover*>& moving);
    /// Makes the calls for this step and forgets the pairs that have parted.
    void Announce();

private:
    struct Side {
        /// Null once the collider has been switched off, even if it is on again.
        Solid* solid() const;

        Ref<Collider> collider;
        int serial = 0;
        std::string tag;
    };

    struct Touch {
        bool isAsleep() const;

        Side first;
        Side second;
        bool isTrigger = false;
        bool isNew = true;
        bool isSeen = false;
        /// As `first` sees them, and kept only if someone listens.
        std::vector<ContactPoint> points;
    };

    enum class Change { Enter, Stay, Exit };

    Touch& Note(Solid& a, Solid& b, bool isTrigger);
    void FindPassed(const Space& space, Solid& solid, const btVector3& travel);
    static void Announce(const Touch& touch, Change change);
    static void Tell(const Touch& touch, const Side& own, const Side& other, Change change);

    std::map<std::tuple<int, int, bool>, Touch> touches_;
};

}  // namespace tessera::detail
