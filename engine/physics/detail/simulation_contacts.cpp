#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/simulation.h"

namespace tessera::detail {
namespace {

constexpr btScalar kStep = Time::kPhysicsStep;
/// A gap or an overlap below this is left as it is, so that what stands still is not corrected for ever.
constexpr btScalar kRestingPlay = 0.001;
/// Deeper overlaps are undone no faster than this one.
constexpr btScalar kDeepestPush = 0.5;
constexpr btScalar kWidestReach = 0.12;
/// To a walker, anything whose normal points up less than this is a wall.
constexpr btScalar kGroundNormalY = 0.5;

/// How far the body is about to move, were nothing in its way.
btVector3 MotionOf(const Mover* mover) {
    return mover ? ToBullet(mover->velocity) * kStep : btVector3(0, 0, 0);
}

/// How far turning is about to carry its outermost point.
btScalar SwingOf(const Mover* mover) {
    return mover ? Length(mover->spin) * mover->radius * kStep : 0;
}

btScalar ReachOf(btScalar swing) {
    return btMin(kContactReach + swing, kWidestReach);
}

int IndexOf(const Solid& solid, const Piece* piece) {
    return static_cast<int>(piece - solid.shape->pieces().data());
}

/// Inside the ground every way out may be a seam. What is buried then comes up.
Patch RiseFrom(const Aabb& block, const Aabb& buried) {
    Patch patch;
    const btVector3 center = buried.Center();
    const btVector3 below(center.x(), btMin(center.y(), block.Maxs().y()), center.z());
    if (!Intersect(block, below) || buried.Mins().y() > block.Maxs().y() - kContactReach) return patch;
    patch.points[patch.count++] = {{buried.Mins().y() - block.Maxs().y(), center, {0, 1, 0}}, center};
    patch.whole = true;
    return patch;
}

/// An edge that lies flush with the surface under a body can never be reached, but its slanted normal would still trip
/// the body. That is the seam between two colliders, or between two triangles.
bool Shadows(const Gap& surface, const Gap& edge, const btVector3& travel) {
    constexpr btScalar kFlush = 0.005;
    const btScalar height = surface.normal.dot(edge.point - surface.point);
    const bool leansBack = edge.normal.dot(surface.point - edge.point) > btMax(height, 0.0);
    return height < kFlush && leansBack && -travel.dot(edge.normal) > std::abs(travel.dot(surface.normal));
}

btScalar FrictionOf(const Solid& a, const Solid& b, const btVector3& normal) {
    const auto slips = [](const Solid& solid, btScalar up) {
        return solid.dynamicMover() && solid.mover->isWalker() && up < kGroundNormalY;
    };
    if (slips(a, normal.y()) || slips(b, -normal.y())) return 0;
    return btMax(0.0f, (a.collider.friction + b.collider.friction) / 2);
}

btManifoldPoint SolverPoint(const Solid& a, const Solid& b, const Patch::Point& from) {
    const Gap& gap = from.gap;
    const btScalar distance = std::abs(gap.distance) < kRestingPlay ? 0 : btMax(gap.distance, -kDeepestPush);
    btManifoldPoint point(a.pose.invXform(from.onFirst), b.pose.invXform(gap.point), gap.normal, distance);
    point.m_positionWorldOnA = from.onFirst;
    point.m_positionWorldOnB = gap.point;
    point.m_combinedFriction = FrictionOf(a, b, gap.normal);
    return point;
}

}  // namespace

void Simulation::Enlist(Mover& mover) {
    mover.turn = Size(moving_);
    moving_.push_back(&mover);
    mover.BeginStep();
    for (Solid* solid : mover.solids) {
        space_.Extend(*solid, Grown(Swept(solid->bounds, MotionOf(&mover)), ReachOf(SwingOf(&mover))));
    }
}

void Simulation::FindContacts(Solid& solid) {
    if (solid.isTrigger()) return;
    const std::size_t first = contacts_.size();
    space_.VisitNear(solid.reach, [&](Solid& other) {
        const bool hadItsTurn = other.mover && other.mover->turn >= 0 && other.mover->turn < solid.mover->turn;
        if (!hadItsTurn && !other.isTrigger() && space_.CanMeet(solid, other)) FindContacts(solid, other);
    });
    DropShadowedContacts(first);

    for (std::size_t index = first; index < contacts_.size(); ++index) {
        Mover* struck = contacts_[index].b->dynamicMover();
        if (!struck || !std::exchange(struck->asleep, false)) continue;
        struck->stillSteps = solid.mover->stillSteps;
        Enlist(*struck);
    }
}

void Simulation::FindContacts(Solid& a, Solid& b) {
    const btVector3 motion = MotionOf(a.mover) - MotionOf(b.dynamicMover());
    const btScalar reach = ReachOf(SwingOf(a.mover) + SwingOf(b.dynamicMover()));
    a.shape->VisitNear(a.pose, Grown(Swept(b.bounds, -motion), reach), [&](const Piece& pieceA) {
        b.shape->VisitNear(b.pose, Grown(Swept(a.bounds, motion), reach), [&](const Piece& pieceB) {
            Patch patch = FindPatch(pieceA.At(a.pose), pieceB.At(b.pose), motion, reach);
            if (patch.count > 0 && b.shape->IsSeam(b.pose, pieceB, patch.center(), patch.normal())) {
                patch = RiseFrom(Transformed(pieceB.bounds(), b.pose), a.bounds);
            }
            if (patch.count > 0) contacts_.push_back({&a, &pieceA, &b, &pieceB, patch});
        });
    });
}

void Simulation::DropShadowedContacts(std::size_t from) {
    const auto isSinglePoint = [](const Contact& contact) {
        return contact.patch.count == 1 && !contact.patch.whole && !contact.b->dynamicMover();
    };
    const auto begin = contacts_.begin() + static_cast<std::ptrdiff_t>(from);
    for (auto edge = begin; edge != contacts_.end(); ++edge) {
        const auto shadows = [&](const Contact& surface) {
            return isSinglePoint(surface) && surface.pieceA == edge->pieceA &&
                   Shadows(surface.patch.points[0].gap, edge->patch.points[0].gap, ToBullet(edge->a->mover->travel));
        };
        if (isSinglePoint(*edge) && std::any_of(begin, contacts_.end(), shadows)) edge->patch.count = 0;
    }
    contacts_.erase(std::remove_if(begin, contacts_.end(), [](const Contact& each) { return each.patch.count == 0; }),
                    contacts_.end());
}

void Simulation::Remember(Contact& contact) {
    const Solid& a = *contact.a;
    const Solid& b = *contact.b;
    Memory& memory = memories_[{a.serial, IndexOf(a, contact.pieceA), b.serial, IndexOf(b, contact.pieceB)}];
    memory.inUse = true;
    btPersistentManifold& manifold = *(contact.manifold = &memory.manifold);
    manifold.setBodies(&a.mover->rigid, b.dynamicMover() ? &b.mover->rigid : &fixed_);
    manifold.setContactBreakingThreshold(kContactReach);
    manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
    manifold.refreshContactPoints(a.pose, b.pose);

    btManifoldPoint points[Patch::kMaxPoints];
    for (int i = 0; i < contact.patch.count; ++i) {
        points[i] = SolverPoint(a, b, contact.patch.points[i]);
        const int known = manifold.getCacheEntry(points[i]);
        if (known < 0) continue;
        points[i].m_appliedImpulse = manifold.getContactPoint(known).m_appliedImpulse;
        manifold.removeContactPoint(known);
    }
    // Old points only serve to keep a capsule or a hull from rocking on the single one that is found in a step.
    if (contact.patch.whole || a.mover->isWalker()) manifold.clearManifold();
    for (int i = 0; i < contact.patch.count; ++i) manifold.addManifoldPoint(points[i], true);
}

}  // namespace tessera::detail
