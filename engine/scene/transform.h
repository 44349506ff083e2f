#pragma once

#include <cstdint>

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace tessera {

/// Hears that a transform has moved, so that a system need not keep asking. It hears once, and again only after someone
/// has read the transform's world placement. It must do no more than take note.
class TransformWatcher {
public:
    virtual void OnMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// An object's placement. Plain names are in world space; "local" ones are relative to the parent. Angles are degrees.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    Vec3 localPosition() const;
    Quat localRotation() const;
    Vec3 localEuler() const { return ToEuler(localRotation()); }
    Vec3 localScale() const;
    /// Like every setter here, it raises an error for a value that is not finite and keeps the old one.
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const { return Fresh().rotation_; }
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of its own and its ancestors' scales.
    Vec3 scale() const { return Fresh().scale_; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    void Move(Vec3 offset) { SetPosition(position() + offset); }
    /// Along its own axes, whatever its scale.
    void MoveLocal(Vec3 offset) { Move(DirectionToWorld(offset)); }
    void Turn(Vec3 degrees) { SetRotation(FromEuler(degrees) * rotation()); }
    /// About its own axes.
    void TurnLocal(Vec3 degrees) { SetLocalRotation(localRotation() * FromEuler(degrees)); }
    /// A zero direction changes nothing.
    void Face(Vec3 direction, Vec3 up = kUp) { SetRotation(Facing(direction, up, rotation())); }
    void FacePoint(Vec3 point, Vec3 up = kUp) { Face(point - position(), up); }

    Vec3 PointToWorld(Vec3 point) const { return matrix() * Vec4(point, 1); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(rotation()) * direction; }

    /// From local to world space.
    const Mat4& matrix() const { return Fresh().matrix_; }
    /// Differs from its last reading when this or an ancestor has been moved since.
    std::uint32_t revision() const { return Fresh().revision_; }
    /// A watcher must remove itself before it ends.
    void AddWatcher(TransformWatcher& watcher) { watchers_.push_back(&watcher); }
    void RemoveWatcher(TransformWatcher& watcher) { std::erase(watchers_, &watcher); }

private:
    friend class Object;
    friend class LifeCycle;

    const Transform& Fresh() const {
        if (stale_) Recompute();
        return *this;
    }
    void Recompute() const;
    void Invalidate();
    const Transform* Parent() const { return above_; }
    /// Takes this one away from below its parent's, or puts it at the end of those below `parent`.
    void Detach();
    void AttachTo(Transform& parent);

    // Grouped by what each move and reading touches, so that a crowd's animation reads few lines of memory.

    // While one is stale, so are all below it. A destroyed one is stale for good.
    mutable bool stale_ = true;
    mutable std::uint32_t revision_ = 0;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    /// Those of the parent and the children, kept by the object as its place in the tree changes, so that a move
    /// reaches all below it, and a reading all above it, without a walk through the objects. Bare pointers, for these
    /// are followed at every move and reading, and they cannot dangle: only the objects set them, and burying an
    /// object buries and detaches its children before it detaches its own, so none is left pointing at a buried one.
    Transform* above_ = nullptr;
    std::vector<Transform*> below_;
    std::vector<TransformWatcher*> watchers_;
    mutable Mat4 matrix_;
    mutable Quat rotation_;
    mutable Vec3 scale_;
};

}  // namespace tessera
