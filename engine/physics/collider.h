#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tessera {

class Rigidbody;

namespace detail {
class Shape;
struct Solid;
}  // namespace detail

/// A form that casts can strike and bodies can touch. It moves with the nearest `Rigidbody` on or above its object, and
/// without one it stands wherever its transform puts it. Its layer and tag are its own object's.
class Collider : public Component {
public:
    /// A trigger stops nothing; it only reports what is inside it.
    bool isTrigger = false;
    /// The grip of two surfaces is the mean of theirs.
    float friction = 0.58f;

    static void Describe(Type<Collider>& type);
    Collider();
    ~Collider() override;

    /// In world space. While the collider is off it has no size and lies at its object's position.
    Bounds bounds() const;
    /// The point in or on the collider that is nearest to `point`.
    Vec3 ClosestPoint(Vec3 point) const;
    /// The body that it moves with, if any.
    Ref<Rigidbody> body() const;

protected:
    /// Sets a field that the form depends on.
    template <class T>
    void Reshape(T& field, const T& value) {
        if (field == value) return;
        field = value;
        FormChanged();
    }

private:
    friend struct detail::Solid;

    /// The form in its object's space, with that object's `scale` applied.
    virtual std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const = 0;
    void FormChanged();

    void OnEnable() final;
    void OnDisable() final;

    std::unique_ptr<detail::Solid> solid_;
};

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec3 center() const { return center_; }
    Vec3 size() const { return size_; }
    void SetCenter(Vec3 center) { Reshape(center_, center); }
    void SetSize(Vec3 size) { Reshape(size_, size); }

private:
    std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const override;

    Vec3 center_{0};
    Vec3 size_{1};
};

/// Grows with the greatest of its object's three scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    void SetCenter(Vec3 center) { Reshape(center_, center); }
    void SetRadius(float radius) { Reshape(radius_, radius); }

private:
    std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec3 center() const { return center_; }
    float radius() const { return radius_; }
    /// From tip to tip.
    float height() const { return height_; }
    /// The axis along which it lies: 0, 1 or 2 for x, y or z.
    int direction() const { return direction_; }
    void SetCenter(Vec3 center) { Reshape(center_, center); }
    void SetRadius(float radius) { Reshape(radius_, radius); }
    void SetHeight(float height) { Reshape(height_, height); }
    void SetDirection(int direction);

private:
    std::unique_ptr<detail::Shape> BuildShape(Vec3 scale) const override;

    Vec3 center_{0};
    float radius_ = 0.5f;
    float height_ = 2;
    int direction_ = 1;
};

}  // namespace tessera
