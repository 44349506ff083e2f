#include "engine/blocks/baking/light_field.h"

#include <algorithm>
#include <utility>

namespace tessera::detail {
namespace {

/// Sky light loses one level with each cell that it travels under cover.
constexpr uint8_t kOpenSky = 14;
/// Eaves and trees do not dim the sky: their shadow is enough, and even light lets faces merge.
constexpr float kFullSkyLevel = 11;

constexpr float kLampUnit = 100;  ///< The stored value of a light of strength 1.
constexpr int kLampKeptPercent = 87;
constexpr int kLampLossPerCell = 2;
/// Lamp light below this share of the daylight is lost, so by day a lamp brightens only what is close to it.
constexpr float kDrownedByDay = 0.6f;

/// Sides differ even in the shade, so that edges read. In the order of `Side`.
constexpr std::array kSideBrightness = {0.88f, 0.78f, 0.88f, 0.78f, 1.0f, 0.66f};

float Brightest(Vec3 light) {
    return std::max({light.r, light.g, light.b, 0.0f});
}

glm::u8vec3 Dimmed(glm::u8vec3 light) {
    return glm::u8vec3(glm::max(Int3(light) * kLampKeptPercent / 100 - kLampLossPerCell, 0));
}

/// Floods outwards from `front`. `carry(from, to)` tells whether it brightened `to`. Light enters a block that stops
/// it, so that slabs and stairs are lit, but goes no further.
template <class Carry>
void Flood(const BlockGrid& grid, std::vector<Coord> front, Carry carry) {
    for (size_t next = 0; next < front.size(); ++next) {
        const Coord from = front[next];
        for (Side side : kSides) {
            const Coord to = from + NormalOf(side);
            if (grid.box().Contains(to) && carry(from, to) && !grid.KindAt(to).stopsLight()) front.push_back(to);
        }
    }
}

}  // namespace

LightField::LightField(const BlockGrid& grid, const Daylight& daylight)
    : grid_(grid),
      daylight_(daylight),
      toSun_(Normalized(daylight.sunFrom)),
      ceiling_(grid.box().low.y),
      sky_(grid.box()),
      lamps_(grid.box(), glm::u8vec3(0)) {
    grid.box().ForEachColumn([&](int x, int z) { ceiling_ = std::max(ceiling_, grid.CeilingAt(x, z)); });
    SpreadSky();
    SpreadLamps();
}

void LightField::SpreadSky() {
    const CellBox& box = grid_.box();
    std::vector<Coord> front;
    box.ForEachColumn([&](int x, int z) {
        const int beside = grid_.CeilingAround(x, z);
        for (Coord cell(x, box.high.y, z); cell.y >= box.low.y; --cell.y) {
            sky_[cell] = kOpenSky;
            if (grid_.KindAt(cell).stopsLight()) break;
            if (cell.y < beside) front.push_back(cell);
        }
    });
    Flood(grid_, std::move(front), [&](Coord from, Coord to) {
        if (sky_[to] + 1 >= sky_[from]) return false;
        sky_[to] = static_cast<uint8_t>(sky_[from] - 1);
        return true;
    });
}

void LightField::SpreadLamps() {
    std::vector<Coord> front;
    grid_.box().ForEachColumn([&](int x, int z) {
        for (Coord cell(x, grid_.CeilingAt(x, z) - 1, z); cell.y >= grid_.box().low.y; --cell.y) {
            const BlockKind& kind = grid_.KindAt(cell);
            if (kind.glow <= 0) continue;
            lamps_[cell] = glm::u8vec3(glm::clamp(kind.glowColor.rgb() * kind.glow * kLampUnit, 0.0f, 255.0f));
            front.push_back(cell);
        }
    });
    Flood(grid_, std::move(front), [&](Coord from, Coord to) {
        const glm::u8vec3 brightest = glm::max(lamps_[to], Dimmed(lamps_[from]));
        return std::exchange(lamps_[to], brightest) != brightest;
    });
}

LightSample LightField::In(Coord cell) const {
    if (!grid_.box().Contains(cell)) return {.sky = 1};
    return {.sky = std::min(sky_[cell] / kFullSkyLevel, 1.0f), .lamp = Vec3(lamps_[cell]) / kLampUnit};
}

bool LightField::SunReaches(Vec3 point) const {
    if (toSun_.y <= 0) return false;
    Coord cell = CellAt(point);
    if (cell.y < grid_.box().low.y - 1) return true;
    const Coord step(glm::sign(toSun_));
    Vec3 stride(kInfinity);
    Vec3 next = stride;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) continue;
        stride[axis] = 1 / std::abs(toSun_[axis]);
        const float inCell = point[axis] - std::floor(point[axis]);
        next[axis] = (step[axis] > 0 ? 1 - inCell : inCell) * stride[axis];
    }
    while (cell.y < ceiling_ && grid_.box().Grown(Coord(1)).ContainsColumn(cell.x, cell.z)) {
        const int axis = next.x < next.y ? (next.x < next.z ? 0 : 2) : (next.y <= next.z ? 1 : 2);
        cell[axis] += step[axis];
        next[axis] += stride[axis];
        if (grid_.KindAt(cell).castsShadow()) return false;
    }
    return true;
}

bool LightField::SunReachesCentre(Coord cell) const {
    constexpr int kBits = 21;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kBits) - 1;
    const std::uint64_t key = (static_cast<std::uint64_t>(cell.x) & kMask) << (2 * kBits) |
                              (static_cast<std::uint64_t>(cell.y) & kMask) << kBits |
                              (static_cast<std::uint64_t>(cell.z) & kMask);
    const std::scoped_lock lock(sunLock_);
    const auto [found, added] = sunAtCentres_.try_emplace(key);
    if (added) found->second = SunReaches(CentreOf(cell));
    return found->second;
}

Vec3 LightField::Shade(const LightSample& sample, Side side) const {
    const float brightness = kSideBrightness[static_cast<size_t>(side)];
    // The root keeps walls that the sun only grazes from looking as dull as those in the shade.
    const float slant = std::sqrt(std::max(Dot(Vec3(NormalOf(side)), toSun_), 0.0f));
    const Vec3 ambient = glm::mix(daylight_.indoors.rgb(), daylight_.ambient.rgb(), sample.sky * sample.sky);
    const Vec3 day = ambient * brightness + daylight_.sun.rgb() * (slant * sample.sun);
    const float lamp = Brightest(sample.lamp) * brightness;
    const float excess = lamp - Brightest(day) * kDrownedByDay;
    return excess > 0 ? day + sample.lamp * (brightness * excess / lamp) : day;
}

LightSample LightField::Around(Vec3 point) const {
    const Coord first = CellAt(point - 0.5f);
    const Vec3 past = glm::clamp(point - CentreOf(first), 0.0f, 1.0f);
    LightSample sum;
    float total = 0;
    CellBox{first, first + 1}.ForEach([&](Coord cell) {
        if (grid_.KindAt(cell).isOpaqueCube()) return;
        const Vec3 share = glm::mix(1.0f - past, past, Vec3(cell - first));
        const float weight = share.x * share.y * share.z;
        LightSample sample = In(cell);
        sample.sun = SunReachesCentre(cell);
        sum.Add(sample, weight);
        total += weight;
    });
    if (!(total > 0)) return In(CellAt(point));
    LightSample mean;
    mean.Add(sum, 1 / total);
    return mean;
}

}  // namespace tessera::detail
