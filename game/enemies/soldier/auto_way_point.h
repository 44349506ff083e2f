#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

/// A numbered point of an older soldier's patrol route. The points of one group that see one another link up as they
/// are made, each counting itself too, so the route's last point is the one whose number equals its links.
class AutoWayPoint : public Component {
public:
    /// The points of its group in its line of sight, itself included.
    std::vector<Ref<AutoWayPoint>> connected;
    /// The radius of the line of sight.
    static constexpr float kLineOfSightCapsuleRadius = 0.25f;
    int waypointGroup = 0;
    /// Its place on the route, from 1.
    int waypointNumber = 0;
    /// What blocks the line of sight.
    LayerMask capsuleMask{1, 3};

    static void Describe(Type<AutoWayPoint>& type);

    /// Every point of the scene, as the last one made found them.
    static std::vector<Ref<AutoWayPoint>>& waypointsObj();
    static void RebuildWaypointList();
    void RecalculateConnectedWaypoints();

private:
    void OnCreate() override { RebuildWaypointList(); }
};

}  // namespace tessera
