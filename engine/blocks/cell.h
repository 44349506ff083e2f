#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace tessera {

/// A place on a block grid. The cell (x, y, z) spans from that point to (x + 1, y + 1, z + 1).
using Coord = Int3;

inline constexpr Coord kCellAbove{0, 1, 0};

inline Coord CellAt(Vec3 point) {
    constexpr float kFar = 1e6f;
    if (glm::any(glm::isnan(point))) return Coord(static_cast<int>(kFar));
    return Coord(glm::floor(glm::clamp(point, -kFar, kFar)));
}

inline Vec3 CentreOf(Coord cell) {
    return Vec3(cell) + 0.5f;
}

/// The six sides of a cell. The first four go clockwise seen from above.
enum class Side : uint8_t { PlusZ, PlusX, MinusZ, MinusX, Top, Bottom };

inline constexpr std::array kSides = {Side::PlusZ, Side::PlusX, Side::MinusZ, Side::MinusX, Side::Top, Side::Bottom};
inline constexpr std::array kWallSides = {Side::PlusZ, Side::PlusX, Side::MinusZ, Side::MinusX};

inline Coord NormalOf(Side side) {
    static constexpr std::array<Coord, 6> kNormals = {
        {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};
    return kNormals[static_cast<size_t>(side)];
}

/// 0 for x, 1 for y, 2 for z.
inline int AxisOf(Side side) {
    if (side >= Side::Top) return 1;
    return side == Side::PlusX || side == Side::MinusX ? 0 : 2;
}

inline bool IsPositive(Side side) {
    return side == Side::PlusZ || side == Side::PlusX || side == Side::Top;
}

/// One of the four wall sides after clockwise quarter turns.
inline Side Turned(Side side, int quarters) {
    return static_cast<Side>((static_cast<int>(side) + quarters) & 3);
}

/// A box of cells; both corners belong to it.
struct CellBox {
    Coord low{0};
    Coord high{-1};

    static CellBox Between(Coord a, Coord b) { return {glm::min(a, b), glm::max(a, b)}; }
    /// From x, z to x, z, at height 0.
    static CellBox OfColumns(const std::array<int, 4>& r) { return Between({r[0], 0, r[1]}, {r[2], 0, r[3]}); }

    Coord size() const { return glm::max(high - low + 1, 0); }
    CellBox Grown(Coord by) const { return {low - by, high + by}; }
    CellBox Within(const CellBox& other) const { return {glm::max(low, other.low), glm::min(high, other.high)}; }

    bool ContainsColumn(int x, int z) const { return x >= low.x && x <= high.x && z >= low.z && z <= high.z; }
    bool Contains(Coord cell) const { return ContainsColumn(cell.x, cell.z) && cell.y >= low.y && cell.y <= high.y; }

    template <class Visit>
    void ForEachColumn(Visit visit) const {
        for (int z = low.z; z <= high.z; ++z) {
            for (int x = low.x; x <= high.x; ++x) visit(x, z);
        }
    }

    /// Column by column, each from the bottom up.
    template <class Visit>
    void ForEach(Visit visit) const {
        ForEachColumn([&](int x, int z) {
            for (int y = low.y; y <= high.y; ++y) visit(Coord(x, y, z));
        });
    }
};

/// One value for each cell of a box.
template <class T>
class CellArray {
public:
    CellArray() = default;
    explicit CellArray(const CellBox& box, T fill = T{})
        : box_(box), size_(box.size()), values_(static_cast<size_t>(size_.x) * size_.y * size_.z, fill) {}

    const CellBox& box() const { return box_; }

    /// The cell must lie in the box.
    T& operator[](Coord cell) { return values_[IndexOf(cell)]; }
    const T& operator[](Coord cell) const { return values_[IndexOf(cell)]; }

    T Get(Coord cell, T outside = T{}) const { return box_.Contains(cell) ? values_[IndexOf(cell)] : outside; }

private:
    size_t IndexOf(Coord cell) const {
        const Coord at = cell - box_.low;
        return static_cast<size_t>((at.z * size_.x + at.x) * size_.y + at.y);
    }

    CellBox box_;
    Coord size_{0};
    std::vector<T> values_;
};

}  // namespace tessera
