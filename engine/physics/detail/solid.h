#pragma once

#include "engine/physics/detail/audience.h"
#include "engine/physics/detail/shape.h"

namespace tessera::detail {

struct Mover;

/// What physics knows of a collider. It is up to date after `Space::Refresh`.
struct Solid final : TransformWatcher {
    explicit Solid(Collider& owner) : collider(owner) {}
    static Solid& Of(const Collider& collider) { return *collider.solid_; }

    bool isTrigger() const { return collider.isTrigger; }
    int layer() const { return object->layer(); }
    /// Whether it takes part in trigger contacts with colliders that have no body.
    bool roams() const { return mover || steered; }
    const std::string& TagOf(const Piece& piece) const { return piece.tag.empty() ? object->tag() : piece.tag; }
    Ref<Rigidbody> body() const;
    /// Its body, if the solver moves that.
    Mover* dynamicMover() const;

    void OnMoved() override;
    /// Takes over the transform's placement, and builds the shape anew if that is due. Says whether it did build.
    bool Follow();

    Collider& collider;
    Object* object = nullptr;
    Mover* mover = nullptr;
    /// Of a character controller.
    bool steered = false;

    /// Rises with each collider that is switched on, and is 0 while this one is off.
    int serial = 0;
    bool stale = false;
    bool formStale = true;
    /// Since the last step looked.
    bool moved = false;

    std::unique_ptr<Shape> shape;
    Vec3 scale{1};
    btTransform pose = btTransform::getIdentity();
    Aabb bounds = Aabb::FromCR({0, 0, 0}, 0);
    /// Contains `bounds`, and during a step all the way that the collider is about to go.
    Aabb reach = bounds;

    btDbvtNode* leaf = nullptr;
    /// Whether `leaf` lies in the space's tree of those that roam.
    bool leafRoams = false;
    std::size_t slot = 0;
    Audience audience;
};

}  // namespace tessera::detail
