#pragma once

#include <string>
#include <vector>

#include "engine/physics/collider.h"

namespace tessera {

struct ContactPoint {
    Vec3 point;
    /// Out of the other collider, toward the listener's.
    Vec3 normal;
};

/// A solid touch, as one of its two sides sees it.
struct Collision {
    /// The other side, and the body that it moves with, if any.
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    /// Of the touched surface: a block's own tag, and otherwise that of the other object.
    std::string tag;
    /// Empty at the end of a contact.
    std::vector<ContactPoint> points;

    Object& object() const { return collider->object(); }
};

/// Something that a `CharacterController` has run into.
struct Bump {
    Ref<Collider> collider;
    Ref<Rigidbody> body;
    Vec3 point;
    Vec3 normal;
    /// Of length 1.
    Vec3 moveDirection;
};

/// Inherited by a component that wants to hear of contacts. The calls come after each physics step, for pairs of which
/// at least one has a body, to the running components of the collider's object and of its body's object. `OnOverlap`
/// and `OnContact` come in each step after the start. A collider that is switched off or destroyed leaves without an
/// end. To overlap is to meet a trigger.
class ContactListener {
public:
    virtual void OnOverlapStart(Collider& /*other*/) {}
    virtual void OnOverlap(Collider& /*other*/) {}
    virtual void OnOverlapEnd(Collider& /*other*/) {}

    virtual void OnContactStart(const Collision&) {}
    /// Pauses while the bodies lie asleep.
    virtual void OnContact(const Collision&) {}
    virtual void OnContactEnd(const Collision&) {}

    /// During a move of the object's `CharacterController`.
    virtual void OnBump(const Bump&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace tessera
