/*
 * Answers casts and overlap questions about the colliders in the current Space. A query wraps its
 * point or probe in a Caster and its layer and trigger choice in a Filter. Casts then turn
 * direction and length into a Corridor and strike the solids along it, while overlaps search by
 * bounds and test the candidates exactly. What was struck is copied into a CastHit, so callers get
 * no engine-internal types back.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/queries.h"

namespace tessera {

using namespace detail;

namespace {

/// No scene is this large, and longer casts would only lose precision.
constexpr float kLongestCast = 100000;

struct Filter {
    LayerMask layers;
    Triggers triggers;

    bool operator()(const Solid& solid) const {
        return layers.Has(solid.layer()) && (triggers == Triggers::Hit || !solid.isTrigger());
    }
};

/// A probe or a point, as Bullet sees it.
class Caster {
public:
    // A ray is the cast of a single point: only the pose is set, and the bounds have no extent.
    explicit Caster(Vec3 point) : bounds_(Aabb::FromCR(ToBullet(point), 0)) { piece_.pose.setOrigin(ToBullet(point)); }

    explicit Caster(const Probe& probe)
        : piece_(probe.halfSize ? BoxPiece(ToBullet(probe.from), ToBullet(*probe.halfSize))
                                : CapsulePiece(ToBullet(probe.from), ToBullet(probe.to), probe.radius)) {
        // The box is built unturned and given its rotation here. The bounds must be read after
        // this, or they would be those of the unturned box.
        if (probe.halfSize) piece_.pose.setRotation(ToBullet(probe.rotation));
        bounds_ = piece_.bounds();
    }

    // Carries a raw pointer to what piece_ holds, so the result must not outlive this Caster.
    Convex convex() const { return {piece_.convex.get(), piece_.pose}; }
    const Aabb& bounds() const { return bounds_; }

    /// Empty for a cast that goes nowhere.
    std::optional<Corridor> Way(Vec3 direction, float length) const {
        const bool sound = IsFinite(direction) && IsFinite(FromBullet(bounds_.Center()));
        // Written as !(length > 0) so that a NaN length is turned down too, since any comparison
        // with NaN is false.
        if (!sound || direction == Vec3() || !(length > 0)) return std::nullopt;
        // With a unit direction, the length counts in world units: direction (0, 0, 5) with length
        // 10 reaches 10 units, not 50. An infinite length is cut to kLongestCast.
        return Corridor(bounds_, ToBullet(direction).normalized(), std::min(length, kLongestCast));
    }

private:
    Piece piece_;
    Aabb bounds_;
};

CastHit HitOf(const Struck& struck) {
    const Solid& solid = *struck.solid;
    return {solid.collider,
            solid.body(),
            solid.TagOf(*struck.piece),
            FromBullet(struck.impact.point),
            FromBullet(struck.impact.normal),
            static_cast<float>(struck.impact.travel)};
}

std::optional<CastHit> FirstHit(const Caster& caster, Vec3 direction, float length, Filter filter) {
    // A cast without a way skips the search, so callers cannot tell it from a miss.
    const auto way = caster.Way(direction, length);
    const auto struck = way ? StrikeFirst(caster.convex(), *way, filter) : std::nullopt;
    return struck ? std::optional(HitOf(*struck)) : std::nullopt;
}

std::vector<CastHit> AllHits(const Caster& caster, Vec3 direction, float length, Filter filter) {
    std::vector<CastHit> hits;
    const auto way = caster.Way(direction, length);
    if (!way) return hits;
    // The way is const here, so a hit does not shorten it and colliders behind the first are still
    // found.
    Space::Current().VisitAlong(*way, [&](const Solid& solid) {
        if (!filter(solid)) return;
        if (const auto struck = Strike(solid, caster.convex(), *way)) hits.push_back(HitOf(*struck));
    });
    // Colliders struck at the same distance are ordered by id, so the result does not depend on
    // the order of the visit.
    std::ranges::sort(hits, {}, [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->id()); });
    return hits;
}

}  // namespace

std::optional<CastHit> Physics::CastRay(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                        Triggers triggers) {
    return FirstHit(Caster(origin), direction, length, {layers, triggers});
}

std::optional<CastHit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    // The difference need not be normalized, as Way does that. From (0, 0, 0) to (3, 4, 0) the
    // length is 5; if both ends coincide, the direction is zero and nothing is hit.
    return CastRay(from, to - from, Distance(from, to), layers, triggers);
}

std::optional<CastHit> Physics::Cast(const Probe& probe, Vec3 direction, float length, LayerMask layers,
                                     Triggers triggers) {
    return FirstHit(Caster(probe), direction, length, {layers, triggers});
}

std::vector<CastHit> Physics::CastRayAll(Vec3 origin, Vec3 direction, float length, LayerMask layers,
                                         Triggers triggers) {
    return AllHits(Caster(origin), direction, length, {layers, triggers});
}

std::vector<Ref<Collider>> Physics::Overlapping(const Probe& probe, LayerMask layers, Triggers triggers) {
    const Caster caster(probe);
    const Filter filter{layers, triggers};
    std::vector<Ref<Collider>> found;
    Space::Current().VisitNear(caster.bounds(), [&](const Solid& solid) {
        // VisitNear goes by the bounds alone, which for a turned box or a capsule cover more than
        // the probe itself, so ReachesInto has to decide.
        if (filter(solid) && ReachesInto(solid, caster.convex(), caster.bounds())) found.emplace_back(solid.collider);
    });
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->id(); });
    return found;
}

bool Physics::IsOccupied(const Probe& probe, LayerMask layers, Triggers triggers) {
    // Gathers and sorts the whole list first, so it costs as much as Overlapping.
    return !Overlapping(probe, layers, triggers).empty();
}

void Physics::SetLayersMeet(int a, int b, bool meet) {
    Space::Get().layers().Set(a, b, meet);
}

}  // namespace tessera
