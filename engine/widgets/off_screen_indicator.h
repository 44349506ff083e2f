#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class Camera;

/// Keeps the list of objects that the screen's edge points to while they are out of view. With an arrow, it shows a
/// copy of it at the edge for each of them, turned toward it; the indicator's object should fill its canvas. The
/// bottom edge is left to the player's hands: arrows for targets below or behind stand on the nearer side edge.
class OffScreenIndicator : public Component {
public:
    /// A widget that points up from the middle of its parent, copied for each target.
    Ref<Object> arrow;
    /// Canvas units between the screen's edge and the middle of an arrow.
    float edge = 48;
    /// Where on a target the arrows point, above its origin.
    float height = 1;

    static void Describe(Type<OffScreenIndicator>& type);

    /// Once for each object.
    void AddIndicator(const Ref<Object>& target);
    void RemoveIndicator(const Ref<Object>& target);
    /// Without those that were destroyed.
    std::vector<Ref<Object>> targets() const;
    /// The arrow that points to that target, if any.
    Ref<Object> ArrowOf(const Ref<Object>& target) const;

private:
    struct Marker {
        Ref<Object> target;
        Ref<Object> arrow;
    };

    void OnLateFrame() override;
    void Place(const Marker& marker, const Camera& camera, Vec2 room) const;

    std::vector<Ref<Object>> targets_;
    std::vector<Marker> markers_;
};

}  // namespace tessera
