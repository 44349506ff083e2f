#pragma once

#include <functional>

#include "engine/assets/detail/box_faces.h"
#include "engine/assets/detail/palette.h"
#include "engine/assets/model.h"

namespace tessera::detail {

/// One entry of a model: a box, a profile or another model. docs/formats/models.md explains the fields.
struct ModelBox {
    enum class Axis { X, Y, Z };

    static void Describe(Type<ModelBox>& type);

    std::optional<std::array<float, 6>> box;
    std::string color;
    Value front, back, left, right, top, bottom, sides, all;
    bool round = false;
    Vec2 taper{1};
    Axis axis = Axis::Z;

    std::vector<std::string> profile;
    float width = 2;
    std::map<std::string, float> widths;

    Shared<Model> model;
    float scale = 1;

    Vec3 at;
    Vec3 turn;
    std::optional<Vec3> pivot;
    bool mirror = false;
    Vec4 repeat{1, 0, 0, 0};
    bool glow = false;

private:
    void Check();
};

/// What all boxes of a model have in common.
struct ModelStyle {
    Palette palette;
    float pixelsPerUnit;
    float detail;
    float grain;
    float edges;
};

/// A box to be painted, in model pixels.
struct BoxVolume {
    Bounds bounds;
    /// What a point in or near the box is made of; 0 is air. Edges are shaded where it changes.
    std::function<char(Vec3 point)> materialAt;
    std::map<char, std::vector<Color>> colors;
    bool flatShaded = false;
    /// Of a round box: the only direction in which it has edges.
    std::optional<Vec3> length;
};

/// Paints one face, with `picture` (which may be absent) stretched over it.
Shared<Texture> PaintFace(const BoxVolume& solid, const BoxFace& face, const Shared<Texture>& picture,
                          const ModelStyle& style, std::uint64_t seed);

float LongestSide(const Bounds& bounds);

/// The pictures on a box's faces, in the order of `kBoxFaces`; any may be absent, and an entry that is no box has
/// none. Reading them may load other assets, which only one thread may do, so they are read before anything is
/// painted, and a fault in a picture is named before one in the box's colour; painting touches nothing but the entry,
/// and may run beside the painting of the others.
using FacePictures = std::array<Shared<Texture>, kBoxFaces.size()>;
FacePictures PicturesOn(const ModelBox& box, const Palette& palette);

/// Each gives its surface in model pixels, before it is turned, mirrored and repeated.
std::vector<Facet> BoxFacets(const ModelBox& box, const FacePictures& pictures, const ModelStyle& style,
                             std::uint64_t seed);
std::vector<Facet> ProfileFacets(const ModelBox& box, const ModelStyle& style, std::uint64_t seed);

/// The finished surface of an entry, in world units.
std::vector<Facet> FacetsOf(const ModelBox& box, const FacePictures& pictures, const ModelStyle& style,
                            std::uint64_t seed);

}  // namespace tessera::detail
