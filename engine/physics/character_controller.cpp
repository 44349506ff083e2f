/*
 * Moves an upright capsule through the colliders around it by casting it along the wished way.
 * `Move` lets a `Stride` work out the whole way as an offset, without touching the transform, then
 * applies it at once and tells the listeners of the bumps. A stride frees itself from overlaps,
 * goes up, then level, then down, and tries climbing a step when a wall blocks the level part.
 * `Walk` adds falling, whose speed lasts from call to call until the controller is grounded.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/queries.h"
#include "engine/physics/physics.h"

namespace tessera {
namespace detail {
namespace {

/// The gap that it keeps to everything.
constexpr btScalar kSkin = 0.01;
// Bounds the casts in a corner where each wall sends the move into the other; what is left then is
// dropped.
constexpr int kMaxSlides = 4;

/// A move that is being tried out; a copy can try another way.
class Stride {
public:
    explicit Stride(const CharacterController& controller) : controller_(&controller), solid_(&Solid::Of(controller)) {}

    btVector3 offset() const { return offset_; }
    bool grounded() const { return grounded_; }
    const std::vector<Bump>& bumps() const { return bumps_; }

    void Take(const btVector3& move) {
        const btVector3 level(move.x(), 0, move.z());
        PushOut();
        if (move.y() > 0) Advance({0, move.y(), 0});
        // Copied before the slide, so that both ways set out from the same place. If the climb
        // wins, its bumps replace those of the plain slide; it must have got further along the
        // wished way, or it is forgotten.
        Stride overStep = *this;
        const bool blocked = Slide(level);
        if (blocked && overStep.Climb(level) && level.dot(overStep.offset_ - offset_) > 0) *this = overStep;
        // Only this and a climb set `grounded_`, so a level move across a floor without a downward
        // part ends ungrounded.
        if (move.y() < 0) Fall({0, move.y(), 0});
    }

private:
    Convex capsule() const { return solid_->shape->pieces().front().At(solid_->pose).Shifted(offset_); }
    Aabb bounds() const { return Aabb::FromCE(solid_->bounds.Center() + offset_, solid_->bounds.Extents()); }

    bool IsInTheWay(const Solid& other) const {
        return !other.isTrigger() && Space::Get().CanMeet(*solid_, other) && !other.object->IsWithin(*solid_->object);
    }
    bool IsWalkable(const btVector3& normal) const {
        // The height of a unit normal is the cosine of the slope. A limit of 45 degrees asks for
        // 0.707 - 0.01 = 0.697: a slope of 45 passes despite rounding, one of 50 with 0.643 does
        // not.
        return normal.y() >= std::cos(Radians(controller_->slopeLimit)) - kSkin;
    }
    std::optional<Struck> Look(const Convex& caster, const Corridor& way) const {
        return StrikeFirst(caster, way, [&](const Solid& other) { return IsInTheWay(other); });
    }

    /// Casts are blind to what they start in, such as the floor under one that was placed a little too low.
    void PushOut() {
        Space::Get().VisitNear(bounds(), [&](const Solid& other) {
            if (!IsInTheWay(other) || other.dynamicMover()) return;
            other.shape->VisitNear(other.pose, bounds(), [&](const Piece& piece) {
                const auto gap = MeasureDepth(capsule(), piece.At(other.pose));
                if (gap && gap->distance < 0 && !other.shape->IsSeam(other.pose, piece, gap->point, gap->normal)) {
                    // The distance is negative in an overlap: at -0.03 this moves by 0.04, out and
                    // on to the usual gap.
                    offset_ += gap->normal * (kSkin - gap->distance);
                }
            });
        });
    }

    /// Goes straight on until something is in the way, and leaves the rest in `move`.
    std::optional<Impact> AdvanceBy(btVector3& move) {
        if (move.fuzzyZero()) return std::nullopt;
        const btVector3 direction = move.normalized();
        // Looks further than the move by the gap, to keep it to things just past the end as well.
        // With a move of 1 and a wall at 1.005, it goes 0.995 and leaves 0.005.
        const auto struck = Look(capsule(), {bounds(), direction, move.length() + kSkin});
        const btVector3 gone = struck ? direction * btMax(struck->impact.travel - kSkin, 0.0) : move;
        offset_ += gone;
        move -= gone;
        if (!struck) return std::nullopt;
        const Impact& impact = struck->impact;
        bumps_.push_back({struck->solid->collider, struck->solid->body(), FromBullet(impact.point),
                          FromBullet(impact.normal), FromBullet(direction)});
        return impact;
    }
    // Takes the move by value, so the rest of it is dropped.
    std::optional<Impact> Advance(btVector3 move) { return AdvanceBy(move); }

    /// Says whether a wall was in the way.
    bool Slide(btVector3 move) {
        const btVector3 wish = move;
        bool blocked = false;
        // Stops once the rest no longer points the wished way, so that a corner cannot send it
        // back.
        for (int slide = 0; slide < kMaxSlides && move.dot(wish) > 0; ++slide) {
            const auto impact = AdvanceBy(move);
            if (!impact) break;
            btVector3 normal = impact->normal;
            if (!IsWalkable(normal)) {
                blocked = true;
                // A steep surface acts as an upright wall, so that pushing against it does not
                // lift the capsule. A walkable one keeps its full normal: on a slope of 45
                // degrees, a level 1 becomes 0.5 forward and 0.5 up.
                normal.setY(0);
                normal.safeNormalize();
            }
            move -= normal * move.dot(normal);
        }
        return blocked;
    }

    void Fall(btVector3 move) {
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const auto impact = AdvanceBy(move);
            if (!impact) return;
            grounded_ = true;
            // Resting here keeps it from creeping down a walkable slope; on a steep one the rest
            // of the fall slides on along the surface.
            if (CanStandOn(*impact)) return;
            move -= impact->normal * move.dot(impact->normal);
        }
    }

    /// Up, across and down again. Says whether that ended on a step that it may climb.
    bool Climb(const btVector3& level) {
        const btScalar foot = bounds().Mins().y();
        const btScalar start = offset_.y();
        Advance({0, controller_->stepOffset, 0});
        Slide(level);
        // Goes down by what was really gained, as a ceiling may have cut the rise short and a
        // slope may have added to it.
        const auto landing = Advance({0, start - offset_.y(), 0});
        grounded_ = true;
        // The height is checked again because sliding up a slope may have led above the step. With
        // no landing there is nothing to stand on.
        return landing && landing->point.y() - foot <= controller_->stepOffset && CanStandOn(*landing);
    }

    /// The edge of a step meets the capsule's round foot at a steep angle, so look at the surface just behind it.
    bool CanStandOn(const Impact& impact) const {
        if (IsWalkable(impact.normal)) return true;
        // Against the normal is into the step. From there a probe without size looks from 0.02
        // above the point of impact to 0.02 below it.
        const btVector3 inward = btVector3(-impact.normal.x(), 0, -impact.normal.z()).safeNormalize();
        const btVector3 above = impact.point + inward * kSkin + btVector3(0, 2 * kSkin, 0);
        const auto top = Look({nullptr, btTransform(btMatrix3x3::getIdentity(), above)},
                              {Aabb::FromCR(above, 0), {0, -1, 0}, 4 * kSkin});
        return top && IsWalkable(top->impact.normal);
    }

    const CharacterController* controller_;
    const Solid* solid_;
    btVector3 offset_{0, 0, 0};
    bool grounded_ = false;
    std::vector<Bump> bumps_;
};

}  // namespace
}  // namespace detail

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Extends<Collider>()
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("center", &CharacterController::center, &CharacterController::SetCenter)
        .Field("radius", &CharacterController::radius, &CharacterController::SetRadius)
        .Field("height", &CharacterController::height, &CharacterController::SetHeight)
        .Field("stepOffset", &CharacterController::stepOffset)
        .State("grounded", &CharacterController::grounded);
}
TESSERA_CLASS(CharacterController);

CharacterController::CharacterController() {
    detail::Solid::Of(*this).steered = true;
}

std::unique_ptr<detail::Shape> CharacterController::BuildShape(Vec3 scale) const {
    constexpr int kUpright = 1;
    return std::make_unique<detail::Shape>(
        detail::ScaledCapsulePiece(detail::ToBullet(center_), radius_, height_, kUpright, detail::ToBullet(scale)));
}

void CharacterController::Move(Vec3 offset) {
    if (!running()) return;
    if (!IsFinite(offset)) throw Error("a controller's move must be finite");
    detail::Space::Current();
    detail::Stride stride(*this);
    stride.Take(detail::ToBullet(offset));
    transform().Move(detail::FromBullet(stride.offset()));
    grounded_ = stride.grounded();
    if (grounded_) fallSpeed_ = 0;

    // A listener may destroy this controller or a collider in the list, so both are checked before
    // each call.
    const Ref<CharacterController> self(this);
    for (const Bump& bump : stride.bumps()) {
        if (!self || !bump.collider) continue;
        detail::Solid::Of(*this).audience.Tell(object(), [&](ContactListener& listener) { listener.OnBump(bump); });
    }
}

void CharacterController::Walk(Vec3 velocity) {
    if (!running() || Time::Delta() == 0) return;
    // `fallSpeed_` counts downward. Even on the ground each call adds a little, and that small
    // downward move is what finds the floor again and keeps `grounded_` set.
    fallSpeed_ -= Physics::kGravity.y * Time::Delta();
    Move((Flat(velocity) + kDown * fallSpeed_) * Time::Delta());
}

}  // namespace tessera
