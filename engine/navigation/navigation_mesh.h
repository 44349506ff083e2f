#pragma once

#include <string>
#include <vector>

#include "engine/navigation/navigation_barrier.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

namespace detail {
class NavGraph;
}

/// Where agents can walk. It is made once, when the component is created, from the scene's solid block worlds and the
/// colliders that never move. A scene with vehicles holds a second one, of a wider clearance.
class NavigationMesh : public Component {
public:
    /// How far an agent's centre stays from walls and drops, in thirds of a block. One third passes a one-block door.
    float clearance = 0.33f;
    float headroom = 2;
    float stepHeight = 1;
    /// In degrees, for colliders that are tilted.
    float maxSlope = 50;
    LayerMask layers = LayerMask::All();
    /// The surfaces of the liquids that agents walk into; they keep out of all others.
    std::vector<std::string> wadeThrough;

    static void Describe(Type<NavigationMesh>& type);

    /// The running mesh with the widest clearance that `radius` fills; failing that, the narrowest.
    static Ref<NavigationMesh> For(float radius);

    /// For this folder's own use. Null when the mesh could not be made.
    const Shared<detail::NavGraph>& graph() const { return graph_; }

private:
    struct PlacedBarrier {
        Ref<NavigationBarrier> barrier;
        Vec3 home;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override { graph_.reset(); }

    Shared<detail::NavGraph> graph_;
    std::vector<PlacedBarrier> barriers_;
};

}  // namespace tessera
