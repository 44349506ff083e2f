/*
 * Turns a drawing made of rows of characters into a solid with thickness. `ProfileFacets` has the
 * drawing split into slabs of one thickness, drops the faces that lie against other slabs and
 * paints the rest. Colours are looked up in the whole drawing rather than in the slab, so a seam
 * between two slabs of the same character is not shaded as an edge.
 */
#include "engine/assets/detail/model_box.h"
#include "engine/assets/detail/paint_step.h"
#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

/// A drawing from the side, given thickness. Its cells count along z and upward.
class Profile {
public:
    // Keeps a reference, so the box must outlive the profile. Measuring throws on uneven rows,
    // which lets `CharacterAt` index any row up to the common width.
    explicit Profile(const ModelBox& box) : box_(box), size_(MeasureRows(box.profile)) {}

    char MaterialAt(Vec3 point) const {
        const Int2 cell{FloorToInt(point.z), FloorToInt(point.y)};
        // Thickness is centred on x = 0: a width of 2 fills -1 to 1. A blank cell has width 0,
        // which no point can be within.
        return std::abs(point.x) < WidthAt(cell) / 2 ? CharacterAt(cell) : 0;
    }

    /// Covers the drawing with few boxes, each of one thickness.
    std::vector<Bounds> Slabs() const {
        std::vector<Bounds> slabs;
        // Widths of the cells not yet covered, row by row from the bottom; 0 marks a cell that is
        // blank or already taken.
        std::vector<float> left;
        for (int i = 0; i < size_.x * size_.y; ++i) left.push_back(WidthAt({i % size_.x, i / size_.x}));
        for (int i = 0; i < Size(left); ++i) {
            if (left[i] > 0) slabs.push_back(TakeSlab(left, {i % size_.x, i / size_.x}));
        }
        return slabs;
    }

    /// Whether a face of a slab lies wholly against others.
    bool Hides(const Bounds& slab, const BoxFace& face) const {
        if (face.normal.x != 0) return false;
        for (int y = ToInt(slab.min.y); y < slab.max.y; ++y) {
            for (int z = ToInt(slab.min.z); z < slab.max.z; ++z) {
                // A thinner neighbour leaves a rim in view, so the face stays. Beyond the drawing
                // the width is 0, which keeps the outer faces.
                if (WidthAt(Int2(z, y) + Int2(face.normal.z, face.normal.y)) < slab.size().x) return false;
            }
        }
        return true;
    }

private:
    char CharacterAt(Int2 cell) const {
        if (cell.x < 0 || cell.y < 0 || cell.x >= size_.x || cell.y >= size_.y) return '.';
        // The first row is the top of the drawing: of 3 rows, cell.y = 0 reads row 2.
        return box_.profile[size_.y - 1 - cell.y][cell.x];
    }

    float WidthAt(Int2 cell) const {
        const char character = CharacterAt(cell);
        if (IsBlank(character)) return 0;
        const auto own = box_.widths.find(std::string(1, character));
        return own == box_.widths.end() ? box_.width : own->second;
    }

    /// Grows a box from `corner` over the cells that are left, and strikes them out.
    Bounds TakeSlab(std::vector<float>& left, Int2 corner) const {
        const auto row = [&](int y) { return left.begin() + y * size_.x; };
        const float width = row(corner.y)[corner.x];
        Int2 end = corner;
        while (end.x < size_.x && row(corner.y)[end.x] == width) ++end.x;
        // Rows are added while every cell over the slab's length has the same width. If `a` and
        // `b` differ in width, the rows "aaa" over "aab" give a 2 by 2 slab first, then one slab
        // each for `b` and the `a` above it.
        while (end.y < size_.y && std::count(row(end.y) + corner.x, row(end.y) + end.x, width) == end.x - corner.x) {
            std::fill(row(end.y) + corner.x, row(end.y) + end.x, 0.0f);
            ++end.y;
        }
        return {Vec3(-width / 2, corner.y, corner.x), Vec3(width / 2, end.y, end.x)};
    }

    const ModelBox& box_;
    Int2 size_;
};

std::map<char, std::vector<Color>> ColorsOf(const std::vector<std::string>& rows, const Palette& palette) {
    std::map<char, std::vector<Color>> colors;
    for (const std::string& row : rows) {
        for (const char character : row) {
            if (!IsBlank(character) && !colors.contains(character)) colors[character] = {palette.Find({&character, 1})};
        }
    }
    return colors;
}

}  // namespace

std::vector<Facet> ProfileFacets(const ModelBox& box, const ModelStyle& style, std::uint64_t seed) {
    const Profile profile(box);
    // The material callback refers to `profile`, so `solid` must not be used after this function
    // returns.
    BoxVolume solid{.materialAt = [&](Vec3 point) { return profile.MaterialAt(point); },
                    .colors = ColorsOf(box.profile, style.palette),
                    .flatShaded = box.glow};
    std::vector<Facet> facets;
    for (const Bounds& slab : profile.Slabs()) {
        solid.bounds = slab;
        for (const BoxFace& face : kBoxFaces) {
            if (profile.Hides(slab, face)) continue;
            // The seed moves on only for faces that are painted, which gives each its own grain.
            Facet& facet = facets.emplace_back(
                Facet{.patch = PaintFace(solid, face, nullptr, style, seed++), .boxSize = LongestSide(slab)});
            for (const Vec2& uv : kPictureCorners) {
                facet.corners.push_back({.position = slab.center() + face.PointAt(uv) * slab.size(), .uv = uv});
            }
        }
    }
    return facets;
}

}  // namespace tessera::detail
