#include "engine/physics/detail/touches.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/queries.h"

namespace tessera::detail {
namespace {

/// A body that goes further than this in one step could skip a thin trigger.
constexpr float kLeap = 0.25f;

bool IsHeard(Solid& solid) {
    return !solid.audience.IsEmpty(*solid.object) ||
           (solid.mover && !solid.mover->audience.IsEmpty(*solid.mover->object));
}

bool IsAsleep(const Solid& solid) {
    return solid.dynamicMover() && solid.mover->asleep;
}

/// Whether `bounds` lie wholly within `box`, short of its rounded edges.
bool Holds(const Convex& box, const Aabb& bounds) {
    const btVector3 half = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithoutMargin();
    const btTransform toBox = box.pose.inverse();
    for (int corner = 0; corner < 8; ++corner) {
        const btVector3 at((corner & 1 ? bounds.Maxs() : bounds.Mins()).x(),
                           (corner & 2 ? bounds.Maxs() : bounds.Mins()).y(),
                           (corner & 4 ? bounds.Maxs() : bounds.Mins()).z());
        const btVector3 inside = (toBox * at).absolute();
        if (inside.x() >= half.x() || inside.y() >= half.y() || inside.z() >= half.z()) return false;
    }
    return true;
}

bool Overlap(const Solid& a, const Solid& b) {
    // A trigger of one box, as a level's bounds are, holds what lies wholly within it without a look at its shape,
    // which a crowd inside it would otherwise have read at every step.
    if (const auto& pieces = a.shape->pieces(); pieces.size() == 1) {
        const Convex box = pieces.front().At(a.pose);
        // A collider with no pieces, as a mesh collider without a mesh, has a point for its bounds and meets nothing.
        if (box.isBox() && !b.shape->pieces().empty() && Holds(box, b.bounds)) return true;
    }
    bool found = false;
    a.shape->VisitNear(a.pose, b.bounds,
                       [&](const Piece& piece) { found = found || ReachesInto(b, piece.At(a.pose), a.bounds); });
    return found;
}

/// Wakes `resting` if it sleeps and can no longer count on `support`, which is null when that is gone.
void Unsettle(const Space& space, const Solid* resting, const Solid* support) {
    if (!resting || !IsAsleep(*resting)) return;
    if (!support || support->isTrigger() || resting->isTrigger() || !space.CanMeet(*resting, *support)) {
        resting->mover->Wake();
    } else if (const Mover* neighbour = support->dynamicMover()) {
        if (neighbour->asleep) return;
        resting->mover->asleep = false;
        resting->mover->stillSteps = neighbour->stillSteps;
    } else if (support->moved) {
        resting->mover->Wake();
    }
}

}  // namespace

Solid* Touches::Side::solid() const {
    return collider && Solid::Of(*collider).serial == serial ? &Solid::Of(*collider) : nullptr;
}

bool Touches::Touch::isAsleep() const {
    const auto isAwake = [](const Solid& solid) { return solid.mover && solid.mover->turn >= 0; };
    const Solid& a = *first.solid();
    const Solid& b = *second.solid();
    return !isTrigger && (IsAsleep(a) || IsAsleep(b)) && !isAwake(a) && !isAwake(b);
}

void Touches::WakeUnsettled(const Space& space) {
    for (const auto& [key, touch] : touches_) {
        if (touch.isTrigger) continue;
        Unsettle(space, touch.first.solid(), touch.second.solid());
        Unsettle(space, touch.second.solid(), touch.first.solid());
    }
}

Touches::Touch& Touches::Note(Solid& a, Solid& b, bool isTrigger) {
    Solid& first = a.serial < b.serial ? a : b;
    Solid& second = a.serial < b.serial ? b : a;
    const auto [entry, added] = touches_.try_emplace({first.serial, second.serial, isTrigger});
    Touch& touch = entry->second;
    if (added) touch = {{first.collider, first.serial}, {second.collider, second.serial}, isTrigger};
    if (!std::exchange(touch.isSeen, true)) touch.points.clear();
    return touch;
}

void Touches::NoteSolid(Solid& a, const Piece& pieceA, Solid& b, const Piece& pieceB, const Patch& patch) {
    Touch& touch = Note(a, b, false);
    if (!IsHeard(a) && !IsHeard(b)) return;
    const bool aIsFirst = a.serial < b.serial;
    if (touch.points.empty()) {
        (aIsFirst ? touch.first : touch.second).tag = a.TagOf(pieceA);
        (aIsFirst ? touch.second : touch.first).tag = b.TagOf(pieceB);
    }
    for (int i = 0; i < patch.count; ++i) {
        const Gap& gap = patch.points[i].gap;
        touch.points.push_back({FromBullet(gap.point), FromBullet(aIsFirst ? gap.normal : -gap.normal)});
    }
}

void Touches::FindTriggered(const Space& space, const std::vector<Mover*>& moving) {
    for (Solid* trigger : space.solids()) {
        if (!trigger->isTrigger()) continue;
        const auto check = [&](Solid& other) {
            if (other.isTrigger() && other.serial < trigger->serial) return;
            if (space.CanMeet(*trigger, other) && Overlap(*trigger, other)) Note(*trigger, other, true);
        };
        // A trigger hears only of a pair that has a body or a steered character on one side, so one that has neither
        // looks among those that roam, which since the space's refresh all lie in the one tree.
        trigger->roams() ? space.VisitNear(trigger->bounds, check) : space.VisitRoamingNear(trigger->bounds, check);
    }
    for (const Mover* mover : moving) {
        if (Length(mover->travel) < kLeap) continue;
        for (Solid* solid : mover->solids) FindPassed(space, *solid, ToBullet(mover->travel));
    }
}

void Touches::FindPassed(const Space& space, Solid& solid, const btVector3& travel) {
    if (solid.shape->pieces().size() != 1) return;
    const Convex start = solid.shape->pieces().front().At(solid.pose).Shifted(-travel);
    const Corridor way(Aabb::FromCE(solid.bounds.Center() - travel, solid.bounds.Extents()), travel.normalized(),
                       travel.length());
    space.VisitAlong(way, [&](Solid& other) {
        if ((solid.isTrigger() || other.isTrigger()) && space.CanMeet(solid, other) && Strike(other, start, way)) {
            Note(solid, other, true);
        }
    });
}

// The calls may switch off and destroy what they like: that only shows in `Side::solid`, and leaves the table alone.
void Touches::Announce() {
    for (auto entry = touches_.begin(); entry != touches_.end();) {
        Touch& touch = entry->second;
        const bool present = touch.first.solid() && touch.second.solid();
        const bool seen = std::exchange(touch.isSeen, false);
        bool keep = true;
        if (!present) {
            // What is left may have been resting on what is gone.
            for (const Side* side : {&touch.first, &touch.second}) {
                if (const Solid* left = side->solid(); left && left->mover && !touch.isTrigger) left->mover->Wake();
            }
            keep = false;
        } else if (seen) {
            Announce(touch, std::exchange(touch.isNew, false) ? Change::Enter : Change::Stay);
        } else if (!touch.isAsleep()) {
            touch.points.clear();
            Announce(touch, Change::Exit);
            keep = false;
        }
        entry = keep ? std::next(entry) : touches_.erase(entry);
    }
}

void Touches::Announce(const Touch& touch, Change change) {
    Tell(touch, touch.first, touch.second, change);
    Tell(touch, touch.second, touch.first, change);
}

void Touches::Tell(const Touch& touch, const Side& own, const Side& other, Change change) {
    if (!own.collider || !other.collider) return;
    Solid& solid = Solid::Of(*own.collider);
    if (!IsHeard(solid)) return;

    // A trigger's calls take only the other collider.
    Collision collision;
    if (!touch.isTrigger) {
        collision = {other.collider, Solid::Of(*other.collider).body(), other.tag, touch.points};
        if (&own != &touch.first) {
            for (ContactPoint& point : collision.points) point.normal = -point.normal;
        }
    }
    const auto call = [&](ContactListener& listener) {
        constexpr std::array kTriggerCalls{&ContactListener::OnOverlapStart, &ContactListener::OnOverlap,
                                           &ContactListener::OnOverlapEnd};
        constexpr std::array kCollisionCalls{&ContactListener::OnContactStart, &ContactListener::OnContact,
                                             &ContactListener::OnContactEnd};
        if (!other.collider) return;
        const int index = static_cast<int>(change);
        touch.isTrigger ? (listener.*kTriggerCalls[index])(*other.collider)
                        : (listener.*kCollisionCalls[index])(collision);
    };
    const Ref<Rigidbody> body = solid.mover && solid.mover->object != solid.object ? solid.body() : nullptr;
    solid.audience.Tell(*solid.object, call);
    if (body) Mover::Of(*body).audience.Tell(body->object(), call);
}

}  // namespace tessera::detail
