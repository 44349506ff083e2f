/*
 * Builds the surface of a box entry, square or eight-sided, as facets with painted textures.
 * `PicturesOn` runs first and settles which picture each of the six box faces shows; `BoxFacets`
 * then paints one patch per face and hands the patches out to the outlines. Outlines are made in a
 * unit box centred on the origin, where their facing and picture position are easy to find, and
 * only then tapered and scaled to the real bounds.
 */
#include "engine/assets/detail/model_box.h"
#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

/// Half a side of the regular octagon that fits the unit square.
constexpr float kFlat = 0.2071f;
// Must differ from 0, which means air; it is also the key under which `SolidOf` files the colours.
constexpr char kStuff = 1;

using Outline = std::vector<Vec3>;

/// The two directions across an axis, in x, y, z order.
Int2 Across(int axis) {
    return {axis == 0 ? 1 : 0, axis == 2 ? 1 : 2};
}

/// The faces of the unit box, or of the eight-sided prism inside it, each in either order.
std::vector<Outline> OutlinesOf(bool round, int axis) {
    const std::vector<Vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const std::vector<Vec2> octagon{{-kFlat, -0.5f}, {kFlat, -0.5f}, {0.5f, -kFlat}, {0.5f, kFlat},
                                    {kFlat, 0.5f},   {-kFlat, 0.5f}, {-0.5f, kFlat}, {-0.5f, -kFlat}};
    Outline near, far;
    for (const Vec2& corner : round ? octagon : square) {
        Vec3 point;
        point[Across(axis).x] = corner.x;
        point[Across(axis).y] = corner.y;
        point[axis] = -0.5f;
        near.push_back(point);
        point[axis] = 0.5f;
        far.push_back(point);
    }
    // The two ends come first, then one side for each corner: 6 outlines for a square, 10 for an
    // octagon.
    std::vector<Outline> outlines{near, far};
    for (int i = 0; i < Size(near); ++i) {
        const int next = (i + 1) % Size(near);
        outlines.push_back({near[i], near[next], far[next], far[i]});
    }
    return outlines;
}

/// Makes the outline run clockwise, and returns the face of the box whose picture it shows.
int Orient(Outline& outline) {
    Vec3 outward = Cross(outline[1] - outline[0], outline[2] - outline[0]);
    // The unit box is centred on the origin, so a normal that points outward agrees with the
    // direction of any corner of its face.
    if (Dot(outward, outline[0]) < 0) {
        std::ranges::reverse(outline);
        outward = -outward;
    }
    // A slanted side of the octagon leans equally towards two box faces; `max_element` then takes
    // the one that comes first in `kBoxFaces`.
    const auto facing =
        std::ranges::max_element(kBoxFaces, {}, [&](const BoxFace& face) { return Dot(face.normal, outward); });
    return static_cast<int>(facing - kBoxFaces.begin());
}

// A bare list is short for a recipe with only rows. The model's colours are put into the recipe,
// so one without a palette of its own still paints with them.
Shared<Texture> ReadPicture(const Value& written, const Palette& palette) {
    if (written.isNull() || written.isString()) return FromValue<Shared<Texture>>(written);
    Value recipe = written.isList() ? Value(Value::Members{{"rows", written}}) : written;
    Palette::Entries colors = palette.entries();
    if (const Value* own = recipe.Find("palette")) Codec<Palette::Entries>::Read(*own, colors, Reader::Plain());
    recipe.Set("palette", ToValue(colors));
    return Assets::Make<Texture>(recipe);
}

// The entry must have a box, as the optional is read unchecked. {2, 0, 1, 4, 6, 3} gives bounds
// from (2, 0, 1) to (6, 6, 4).
BoxVolume SolidOf(const ModelBox& box, const Palette& palette) {
    const auto [x, y, z, width, height, depth] = *box.box;
    const Bounds bounds{{x, y, z}, {x + width, y + height, z + depth}};
    BoxVolume solid{bounds, [bounds](Vec3 point) -> char { return bounds.Contains(point) ? kStuff : 0; }};
    solid.colors[kStuff] = AtPlace("color", [&] { return palette.FindAll(box.color); });
    solid.flatShaded = box.glow;
    // A column of the identity matrix is the unit vector along that axis: `Axis::Y` gives (0, 1,
    // 0).
    if (box.round) solid.length = Mat3(1)[static_cast<int>(box.axis)];
    return solid;
}

// Narrows only the end on the positive side of the axis. Works on unit box points: with a taper of
// 0.5, a corner at 0.5 across moves to 0.25.
Vec3 Tapered(Vec3 point, Vec2 taper, int axis) {
    if (point[axis] < 0) return point;
    point[Across(axis).x] *= taper.x;
    point[Across(axis).y] *= taper.y;
    return point;
}

}  // namespace

FacePictures PicturesOn(const ModelBox& box, const Palette& palette) {
    FacePictures pictures;
    if (!box.box) return pictures;
    const auto read = [&](const char* name, const Value& written) {
        return AtPlace(name, [&] { return ReadPicture(written, palette); });
    };
    // Has to follow the order of `kBoxFaces`, since one index picks from both.
    const std::array owns{&box.front, &box.back, &box.left, &box.right, &box.top, &box.bottom};
    for (int face = 0; face < Size(kBoxFaces); ++face) {
        const Value& own = *owns[face];
        if (!own.isNull()) {
            pictures[face] = read(kBoxFaces[face].name, own);
        } else {
            // A face's own picture wins, then `sides` for upright faces, then `all`.
            const bool sides = kBoxFaces[face].upright() && !box.sides.isNull();
            pictures[face] = sides ? read("sides", box.sides) : read("all", box.all);
        }
    }
    return pictures;
}

float LongestSide(const Bounds& bounds) {
    const Vec3 size = bounds.size();
    return std::max({size.x, size.y, size.z});
}

std::vector<Facet> BoxFacets(const ModelBox& box, const FacePictures& pictures, const ModelStyle& style,
                             std::uint64_t seed) {
    const BoxVolume solid = SolidOf(box, style.palette);
    std::vector<Shared<Texture>> patches;
    for (int face = 0; face < Size(kBoxFaces); ++face) {
        patches.push_back(PaintFace(solid, kBoxFaces[face], pictures[face], style, seed + face));
    }

    const int axis = static_cast<int>(box.axis);
    std::vector<Facet> facets;
    for (Outline& outline : OutlinesOf(box.round, axis)) {
        const int face = Orient(outline);
        Facet& facet = facets.emplace_back(Facet{.patch = patches[face], .boxSize = LongestSide(solid.bounds)});
        for (const Vec3& point : outline) {
            // For a box from the origin with size (4, 6, 2), the untapered corner (0.5, 0.5, 0.5)
            // lands on (2, 3, 1) + (2, 3, 1) = (4, 6, 2). The picture position below uses the
            // untapered point, so the picture narrows with the face.
            const Vec3 position = solid.bounds.center() + Tapered(point, box.taper, axis) * solid.bounds.size();
            facet.corners.push_back({.position = position, .uv = kBoxFaces[face].UvOf(point)});
        }
    }
    return facets;
}

}  // namespace tessera::detail
