/*
 * Registers colliders and bodies, and keeps the colliders in two trees by whether they roam. A
 * change only queues a collider in stale_; Refresh then finds its body, follows its transform and
 * puts its leaf into the right tree. Until then queries see the old state, which is why Current
 * refreshes first.
 */
#include "engine/physics/detail/space.h"

namespace tessera::detail {
namespace {

/// Leaves are this much too large, so that a collider can wander for some frames before the tree must change.
constexpr btScalar kLeafSlack = 0.25;
constexpr int kInsertionsBeforeRebalance = 32;

}  // namespace

Space& Space::Current() {
    Space& space = Get();
    space.Refresh();
    return space;
}

void Space::Add(Solid& solid) {
    solid.object = &solid.collider.object();
    solid.serial = ++lastSerial_;
    solid.slot = solids_.size();
    solids_.push_back(&solid);
    solid.object->transform().AddWatcher(solid);
    MarkStale(solid);
}

void Space::Remove(Solid& solid) {
    solid.object->transform().RemoveWatcher(solid);
    Attach(solid, nullptr);
    if (std::exchange(solid.stale, false)) std::erase(stale_, &solid);
    if (solid.leaf) TreeOf(solid).remove(std::exchange(solid.leaf, nullptr));
    // The last collider fills the gap, so the others keep their slots. If this one is the last, it
    // is written onto itself and popped.
    solids_.back()->slot = solid.slot;
    solids_[solid.slot] = solids_.back();
    solids_.pop_back();
    solid.serial = 0;
}

void Space::Add(Mover& mover) {
    mover.object = &mover.body.object();
    if (!moverOn_.emplace(mover.object, &mover).second) throw Error("an object can have only one Rigidbody");
    movers_.push_back(&mover);
    mover.simulated = false;
    mover.weightStale = true;
    mover.Wake();
    for (const Ref<Collider>& collider : mover.object->GetAllBelow<Collider>()) MarkStale(Solid::Of(*collider));
}

void Space::Remove(Mover& mover) {
    // A body that Add refused is not in the list, so it returns here and leaves alone the entry of
    // the body that holds the object.
    if (std::erase(movers_, &mover) == 0) return;
    moverOn_.erase(mover.object);
    while (!mover.solids.empty()) {
        Solid& solid = *mover.solids.back();
        Attach(solid, nullptr);
        // The next refresh may find another body further up for it.
        MarkStale(solid);
    }
}

void Space::MarkStale(Solid& solid) {
    if (solid.serial != 0 && !std::exchange(solid.stale, true)) stale_.push_back(&solid);
}

void Space::Refresh() {
    if (stale_.empty()) return;
    for (Solid* solid : stale_) Refresh(*solid);
    stale_.clear();
    // With 100 colliders the limit is 100 / 2 + 32 = 82, so a refresh that brings the count to 83
    // rebalances.
    if (insertions_ > Size(solids_) / 2 + kInsertionsBeforeRebalance) {
        Rebalance(fixed_);
        Rebalance(roaming_);
        insertions_ = 0;
    }
}

void Space::Refresh(Solid& solid) {
    solid.stale = false;
    solid.moved = true;
    Attach(solid, MoverAbove(solid.object, solid.mover));
    // leafRoams still names the tree that holds the leaf, so it must not change until the leaf is
    // out.
    if (solid.leaf && solid.leafRoams != solid.roams()) TreeOf(solid).remove(std::exchange(solid.leaf, nullptr));
    if (solid.Follow() && solid.mover) {
        solid.mover->weightStale = true;
        solid.mover->Wake();
    }
    if (solid.leaf) return Extend(solid, solid.bounds);
    solid.leafRoams = solid.roams();
    solid.leaf = TreeOf(solid).insert(solid.bounds, &solid);
    ++insertions_;
}

void Space::Extend(Solid& solid, const Aabb& reach) {
    solid.reach = reach;
    // Bullet's update may enlarge the volume it is given, so it gets a copy and the solid's reach
    // stays exact.
    Aabb volume = reach;
    TreeOf(solid).update(solid.leaf, volume, kLeafSlack);
}

void Space::SortMovers() {
    for (Mover* mover : movers_) {
        mover->depth = 0;
        for (const Object* above = mover->object; (above = above->parent().get());) ++mover->depth;
    }
    if (!std::ranges::is_sorted(movers_, {}, &Mover::depth)) std::ranges::stable_sort(movers_, {}, &Mover::depth);
}

Mover* Space::MoverAbove(const Object* object, Mover* former) const {
    for (; object; object = object->parent().get()) {
        // The body that it had is still on its object, or it would have let go of its colliders.
        if (former && former->object == object) return former;
        if (const auto found = moverOn_.find(object); found != moverOn_.end()) return found->second;
    }
    return nullptr;
}

void Space::Attach(Solid& solid, Mover* mover) {
    if (solid.mover == mover) return;
    if (solid.mover) std::erase(solid.mover->solids, &solid);
    if (mover) mover->solids.push_back(&solid);
    // The body that loses the collider and the one that gains it both change weight; either may be
    // null.
    for (Mover* changed : {std::exchange(solid.mover, mover), mover}) {
        if (!changed) continue;
        changed->weightStale = true;
        changed->Wake();
    }
}

}  // namespace tessera::detail
