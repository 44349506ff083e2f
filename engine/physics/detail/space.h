#pragma once

#include <unordered_map>

#include "engine/physics/detail/layer_table.h"
#include "engine/physics/detail/mover.h"
#include "engine/physics/detail/solid.h"

namespace tessera::detail {

/// All running colliders and bodies, and where they are.
///
/// Each collider stands for itself here, not as part of a Bullet compound: that way it keeps a layer and contacts of
/// its own, and animating it costs one leaf of a tree.
class Space {
public:
    static Space& Get() { return PerRun<Space>(); }
    /// The space as the transforms have it now.
    static Space& Current();

    void Add(Solid& solid);
    void Remove(Solid& solid);
    void Add(Mover& mover);
    void Remove(Mover& mover);

    void MarkStale(Solid& solid);
    /// Catches up with the colliders that have been moved or changed. It costs nothing when none has.
    void Refresh();
    /// Sets the collider's `reach`.
    void Extend(Solid& solid, const Aabb& reach);

    const std::vector<Solid*>& solids() const { return solids_; }
    const std::vector<Mover*>& movers() const { return movers_; }
    /// Puts each body after those above it.
    void SortMovers();

    LayerTable& layers() { return layers_; }
    /// Whether two colliders can have any contact at all.
    bool CanMeet(const Solid& a, const Solid& b) const {
        return &a != &b && (!a.mover || a.mover != b.mover) && layers_.MetBy(a.layer()).Has(b.layer());
    }

    /// Calls `visit` with each collider whose reach touches the box.
    template <class Visit>
    void VisitNear(const Aabb& box, Visit&& visit) const {
        for (const btDbvt* tree : {&fixed_, &roaming_}) VisitNearIn(*tree, box, visit);
    }
    /// The same, of the colliders alone that roam: those of bodies and of steered characters.
    template <class Visit>
    void VisitRoamingNear(const Aabb& box, Visit&& visit) const {
        VisitNearIn(roaming_, box, visit);
    }
    template <class Visit>
    void VisitAlong(const Corridor& way, Visit&& visit) const {
        for (const btDbvt* tree : {&fixed_, &roaming_}) {
            VisitLeaves(tree->m_root, way, [&](const btDbvtNode& leaf) { visit(SolidOf(leaf)); });
        }
    }

private:
    static Solid& SolidOf(const btDbvtNode& leaf) { return *static_cast<Solid*>(leaf.data); }
    template <class Visit>
    static void VisitNearIn(const btDbvt& tree, const Aabb& box, Visit& visit) {
        VisitLeaves(tree.m_root, box, [&](const btDbvtNode& leaf) {
            if (Intersect(SolidOf(leaf).reach, box)) visit(SolidOf(leaf));
        });
    }
    btDbvt& TreeOf(const Solid& solid) { return solid.leafRoams ? roaming_ : fixed_; }
    void Refresh(Solid& solid);
    /// The nearest body at or above the object; `former`, the one that its collider had, saves a search for it.
    Mover* MoverAbove(const Object* object, Mover* former) const;
    static void Attach(Solid& solid, Mover* mover);

    /// The colliders with neither a body nor a controller, and those with one, apart: a trigger without either, and a
    /// search for sleeping bodies, look only among the second. A collider changes trees when it is next refreshed,
    /// which is also the only time that it can come to roam; one that has ceased to roam waits in the second till then.
    btDbvt fixed_;
    btDbvt roaming_;
    int insertions_ = 0;
    int lastSerial_ = 0;
    std::vector<Solid*> solids_;
    std::vector<Solid*> stale_;
    std::vector<Mover*> movers_;
    std::unordered_map<const Object*, Mover*> moverOn_;
    LayerTable layers_;
};

}  // namespace tessera::detail
