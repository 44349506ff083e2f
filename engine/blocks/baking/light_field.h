#pragma once

#include <glm/gtc/type_precision.hpp>
#include <mutex>
#include <unordered_map>

#include "engine/blocks/block_grid.h"
#include "engine/blocks/daylight.h"

namespace tessera::detail {

/// The light that arrives in one place, by source.
struct LightSample {
    float sky = 0;  ///< 1 in the open, 0 deep indoors.
    float sun = 0;  ///< 1 in full sun, 0 in shadow.
    Vec3 lamp{0};

    void Add(const LightSample& other, float weight) {
        sky += other.sky * weight;
        sun += other.sun * weight;
        lamp += other.lamp * weight;
    }
};

/// How sky light, sunlight and lamp light fill a grid, which must outlive it.
class LightField {
public:
    LightField(const BlockGrid& grid, const Daylight& daylight);

    /// The sky and lamp light in a cell. The sun needs a point: see `SunReaches`.
    LightSample In(Coord cell) const;
    bool SunReaches(Vec3 point) const;
    bool FacesSun(Side side) const { return glm::dot(Vec3(NormalOf(side)), toSun_) > 0; }

    /// The colour that a sample gives to a face.
    Vec3 Shade(const LightSample& sample, Side side) const;
    /// The light at a point, smooth from cell to cell.
    LightSample Around(Vec3 point) const;

private:
    void SpreadSky();
    void SpreadLamps();
    /// `SunReaches` at the cell's centre, remembered: `Around` asks it of the same few cells round every model in
    /// every drawn frame, and the grid never changes under the field.
    bool SunReachesCentre(Coord cell) const;

    const BlockGrid& grid_;
    Daylight daylight_;
    Vec3 toSun_;
    int ceiling_;
    CellArray<uint8_t> sky_;
    CellArray<glm::u8vec3> lamps_;
    mutable std::mutex sunLock_;
    mutable std::unordered_map<std::uint64_t, bool> sunAtCentres_;
};

}  // namespace tessera::detail
