#pragma once

#include "engine/scene/component.h"

namespace tessera {

class NewRadarScript;

/// Widens the radar's range with the screen, once, for a design 414 pixels wide.
class RadarScalingScript : public Component {
public:
    Ref<NewRadarScript> m_RadarDistance;

    static void Describe(Type<RadarScalingScript>& type);

    /// The range for that screen width, in tenths of the design's scale.
    static int Scaled(int distance, int screenWidth);

private:
    void OnFirstFrame() override;
};

}  // namespace tessera
