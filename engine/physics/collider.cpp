/*
 * Ties colliders to the physics space and builds their forms. Each collider owns a `Solid`, which
 * is in the space only while the collider is enabled. Setters go through `Reshape`, which marks
 * the form stale on a real change, and each kind's `BuildShape` makes the pieces anew from its
 * fields and the object's scale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/convert.h"
#include "engine/physics/detail/space.h"

namespace tessera {

using detail::FromBullet;
using detail::Shape;
using detail::Space;
using detail::ToBullet;

void Collider::Describe(Type<Collider>& type) {
    type.Runs(Order::Engine, Phase::Create);
    type.Field("isTrigger", &Collider::isTrigger).Field("friction", &Collider::friction);
}

Collider::Collider() : solid_(std::make_unique<detail::Solid>(*this)) {}
// Defaulted here because destroying the `unique_ptr` needs the whole `Solid`, which the header
// only declares.
Collider::~Collider() = default;

void Collider::OnEnable() {
    Space::Get().Add(*solid_);
}
void Collider::OnDisable() {
    Space::Get().Remove(*solid_);
}

void Collider::FormChanged() {
    // Marked even while the collider is off, so that the change is not lost; only a running one
    // has its solid told at once.
    solid_->formStale = true;
    if (running()) solid_->OnMoved();
}

Bounds Collider::bounds() const {
    if (!running()) return Bounds::Around(transform().position(), {});
    Space::Current();
    return FromBullet(solid_->bounds);
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    if (!running()) return transform().position();
    Space::Current();
    // Stays the answer for a shape without pieces, such as that of a `BlockCollider` with no solid
    // blocks.
    Vec3 closest = transform().position();
    float least = kInfinity;
    for (const detail::Piece& piece : solid_->shape->pieces()) {
        const Vec3 candidate = FromBullet(NearestPoint(ToBullet(point), piece.At(solid_->pose)));
        if (Distance(candidate, point) >= least) continue;
        least = Distance(candidate, point);
        closest = candidate;
    }
    return closest;
}

Ref<Rigidbody> Collider::body() const {
    return object().GetAbove<Rigidbody>();
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    // Takes the setters rather than the bare fields, so that a write also marks the form stale.
    type.Extends<Collider>()
        .Field("center", &BoxCollider::center, &BoxCollider::SetCenter)
        .Field("size", &BoxCollider::size, &BoxCollider::SetSize);
}
TESSERA_CLASS(BoxCollider);

std::unique_ptr<Shape> BoxCollider::BuildShape(Vec3 scale) const {
    // The piece takes half the size: 1 at a scale of (2, 1, 1) gives (1, 0.5, 0.5).
    return std::make_unique<Shape>(detail::BoxPiece(ToBullet(center_ * scale), ToBullet(size_ * scale / 2.0f)));
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &SphereCollider::center, &SphereCollider::SetCenter)
        .Field("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}
TESSERA_CLASS(SphereCollider);

std::unique_ptr<Shape> SphereCollider::BuildShape(Vec3 scale) const {
    // A sphere cannot be stretched along one axis, and a mirrored one counts by its size: a scale
    // of (1, -3, 2) makes a radius of 0.5 into 1.5.
    const float growth = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<Shape>(detail::SpherePiece(ToBullet(center_ * scale), radius_ * growth));
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Field("center", &CapsuleCollider::center, &CapsuleCollider::SetCenter)
        .Field("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Field("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Field("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}
TESSERA_CLASS(CapsuleCollider);

void CapsuleCollider::SetDirection(int direction) {
    // Thrown before anything is set, so a refused direction leaves the form as it was.
    if (direction < 0 || direction > 2) throw Error("a capsule's direction is 0, 1 or 2, not {}", direction);
    Reshape(direction_, direction);
}

std::unique_ptr<Shape> CapsuleCollider::BuildShape(Vec3 scale) const {
    return std::make_unique<Shape>(
        detail::ScaledCapsulePiece(ToBullet(center_), radius_, height_, direction_, ToBullet(scale)));
}

}  // namespace tessera
