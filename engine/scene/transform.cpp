/*
 * Keeps each placement as local position, rotation and scale, and derives the world values from
 * them only when somebody reads them. A setter stores the local value and calls Invalidate, which
 * marks this transform and those below it stale; SetPosition and SetRotation first convert to the
 * parent's space and then go through the local setters. The next world reading finds the mark and
 * runs Recompute, which brings the ancestors up to date on its way.
 */
#include "engine/scene/transform.h"

namespace tessera {

void Transform::Describe(Type<Transform>& type) {
    type.Field("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
        .Field("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
        .Field("localScale", &Transform::localScale, &Transform::SetLocalScale)
        .State("localEuler", &Transform::localEuler, &Transform::SetLocalEuler)
        .State("position", &Transform::position, &Transform::SetPosition)
        .State("rotation", &Transform::rotation, &Transform::SetRotation)
        .State("euler", &Transform::euler, &Transform::SetEuler)
        .State("forward", &Transform::forward);
}
TESSERA_CLASS(Transform);

Vec3 Transform::localPosition() const {
    RequireAlive();
    return localPosition_;
}

Quat Transform::localRotation() const {
    RequireAlive();
    return localRotation_;
}

Vec3 Transform::localScale() const {
    RequireAlive();
    return localScale_;
}

void Transform::SetLocalPosition(Vec3 position) {
    if (position == localPosition()) return;
    if (!IsFinite(position)) throw Error("the position of {} must be finite", name());
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation()) return;
    // One test covers all four components, since a NaN or an infinity in any of them makes the sum
    // of squares non-finite.
    const float squaredLength = glm::dot(rotation, rotation);
    if (!std::isfinite(squaredLength)) throw Error("the rotation of {} must be finite", name());
    // One that is already sound is kept to the bit, so that it reads back as it was set.
    localRotation_ = std::abs(squaredLength - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == localScale()) return;
    if (!IsFinite(scale)) throw Error("the scale of {} must be finite", name());
    localScale_ = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    // Compared only while fresh, so that setting a stale transform does not recompute its own
    // matrix first.
    if (!stale_ && position == this->position()) return;
    SetLocalPosition(Parent() ? Parent()->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    if (!stale_ && rotation == rotation_) return;
    SetLocalRotation(Parent() ? Inverse(Parent()->rotation()) * rotation : rotation);
}

Vec3 Transform::PointToLocal(Vec3 point) const {
    // The 3x3 part holds rotation and scale but no translation, hence the subtraction below.
    // Unrotated at x = 10 with a scale of 2, world x = 14 gives (14 - 10) / 2 = 2.
    const Mat3 axes(matrix());
    // Something scaled to nothing has no inside to speak of.
    return glm::determinant(axes) == 0 ? Vec3() : glm::inverse(axes) * (point - position());
}

void Transform::Detach() {
    if (above_) std::erase(std::exchange(above_, nullptr)->below_, this);
}

void Transform::AttachTo(Transform& parent) {
    Detach();
    above_ = &parent;
    parent.below_.push_back(this);
}

void Transform::Recompute() const {
    // A destroyed one is stale for good, so that every reading of it comes here.
    RequireAlive();
    const Transform* parent = Parent();
    const Mat3 axes = glm::mat3_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) matrix_[axis] = Vec4(axes[axis] * localScale_[axis], 0);
    matrix_[3] = Vec4(localPosition_, 1);
    rotation_ = localRotation_;
    scale_ = localScale_;
    if (parent) {
        // The call to matrix() refreshes the parent first, which is what lets the next two lines
        // read its rotation_ and scale_ directly.
        matrix_ = parent->matrix() * matrix_;
        rotation_ = parent->rotation_ * rotation_;
        scale_ *= parent->scale_;
    }
    stale_ = false;
    ++revision_;
}

void Transform::Invalidate() {
    // One already stale has only stale ones below it, so many moves between two readings walk the
    // tree once.
    if (std::exchange(stale_, true)) return;
    for (TransformWatcher* watcher : watchers_) watcher->OnMoved();
    for (Transform* below : below_) below->Invalidate();
}

}  // namespace tessera
