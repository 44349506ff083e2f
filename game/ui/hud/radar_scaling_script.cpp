/*
 * Reads the radar's range on the first frame, scales it in whole numbers and writes it back.
 */
#include "game/ui/hud/radar_scaling_script.h"

#include "engine/render/screen.h"
#include "game/ui/hud/new_radar_script.h"

namespace tessera {
namespace {

constexpr float kDesignWidth = 414;
constexpr float kTenths = 10;

}  // namespace

void RadarScalingScript::Describe(Type<RadarScalingScript>& type) {
    type.Field("m_RadarDistance", &RadarScalingScript::m_RadarDistance);
}
TESSERA_CLASS(RadarScalingScript);

int RadarScalingScript::Scaled(int distance, int screenWidth) {
    // The cast drops the rest: 1000 pixels give 24 tenths, so a range of 50 becomes 50 * 24 / 10 =
    // 120.
    const int k = static_cast<int>(static_cast<float>(screenWidth) / kDesignWidth * kTenths);
    return distance * k / static_cast<int>(kTenths);
}

void RadarScalingScript::OnFirstFrame() {
    if (m_RadarDistance) m_RadarDistance->SetDistance(Scaled(m_RadarDistance->Distance(), Screen::Width()));
}

}  // namespace tessera
