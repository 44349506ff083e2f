/*
 * Builds the facets of one part of a model, from a box, a profile or another model. `FacetsOf`
 * makes them unplaced, turns them, repeats them and mirrors them, in that order, and works in
 * pixels until the final loop divides by `pixelsPerUnit`. Normals are set at the very end, from
 * the order of the corners, so each step before must keep that order right.
 */
#include "engine/assets/detail/model_box.h"

#include "engine/base/lists.h"

namespace tessera::detail {
namespace {

constexpr int kMostRepeats = 256;

Vec3 MiddleOf(const std::array<float, 6>& box) {
    // The first three numbers are a corner and the last three the size: 0, 0, 0, 4, 2, 6 has its
    // middle at (2, 1, 3).
    return Vec3(box[0], box[1], box[2]) + Vec3(box[3], box[4], box[5]) / 2.0f;
}

template <class Change>
void MoveCorners(std::vector<Facet>& facets, Change change) {
    for (Facet& facet : facets) {
        for (MeshVertex& corner : facet.corners) corner.position = change(corner.position);
    }
}

std::vector<Facet> Unplaced(const ModelBox& box, const FacePictures& pictures, const ModelStyle& style,
                            std::uint64_t seed) {
    if (box.box) return BoxFacets(box, pictures, style, seed);
    if (!box.model) return AtPlace("profile", [&] { return ProfileFacets(box, style, seed); });
    std::vector<Facet> facets = box.model->facets();
    // Brings a model into pixels like the other shapes. At 16 pixels per unit and a scale of 2,
    // 0.5 becomes 16, which `FacetsOf` divides back to 1. The facets are a copy, so the shared
    // model is unchanged.
    MoveCorners(facets, [&](Vec3 point) { return point * style.pixelsPerUnit * box.scale; });
    for (Facet& facet : facets) facet.boxSize *= style.pixelsPerUnit * box.scale;
    return facets;
}

std::vector<Facet> Repeated(std::vector<Facet> facets, Vec4 repeat) {
    std::vector<Facet> all;
    for (int i = 0; i < ToInt(repeat.x); ++i) {
        all.insert(all.end(), facets.begin(), facets.end());
        // Moves the working copy one step on after each insertion: a repeat of (3, 4, 0, 0) stands
        // at 0, 4 and 8. The step is not turned with the box, as the turn is already done.
        MoveCorners(facets, [&](Vec3 point) { return point + Vec3(repeat.y, repeat.z, repeat.w); });
    }
    return all;
}

void AddMirrorImage(std::vector<Facet>& facets) {
    std::vector<Facet> image = facets;
    MoveCorners(image, [](Vec3 point) { return point * Vec3(-1, 1, 1); });
    // Mirroring reverses the winding, and without this the normals would point inwards.
    for (Facet& facet : image) std::ranges::reverse(facet.corners);
    facets.insert(facets.end(), image.begin(), image.end());
}

/// Zero for a facet that has tapered to nothing.
Vec3 NormalOf(const Facet& facet) {
    const Vec3 first = facet.corners.front().position;
    Vec3 sum;
    for (int i = 2; i < Size(facet.corners); ++i) {
        // Sums a fan of triangles, so a quad with two corners merged still gets its normal from
        // the triangle that is left.
        sum += Cross(facet.corners[i - 1].position - first, facet.corners[i].position - first);
    }
    return Normalized(sum);
}

}  // namespace

void ModelBox::Describe(Type<ModelBox>& type) {
    using Self = ModelBox;
    type.Field("box", &Self::box).Field("color", &Self::color).Field("sides", &Self::sides).Field("all", &Self::all);
    type.Field("front", &Self::front)
        .Field("back", &Self::back)
        .Field("left", &Self::left)
        .Field("right", &Self::right);
    type.Field("top", &Self::top).Field("bottom", &Self::bottom);
    type.Field("round", &Self::round).Field("taper", &Self::taper).Field("axis", &Self::axis);
    type.Field("profile", &Self::profile).Field("width", &Self::width).Field("widths", &Self::widths);
    type.Field("model", &Self::model).Field("scale", &Self::scale);
    type.Field("at", &Self::at).Field("turn", &Self::turn).Field("pivot", &Self::pivot).Field("mirror", &Self::mirror);
    type.Field("repeat", &Self::repeat).Field("glow", &Self::glow).AfterRead(&Self::Check);
}

void ModelBox::Check() {
    // Each test counts as 0 or 1, so a sum other than 1 means none or several. `Unplaced` relies
    // on this when it picks the shape.
    if (box.has_value() + !profile.empty() + (model != nullptr) != 1) {
        throw Error("expected exactly one of \"box\", \"profile\" and \"model\"");
    }
    if (box && std::min({(*box)[3], (*box)[4], (*box)[5]}) <= 0) {
        throw Error("every side of a box must be longer than 0");
    }
    // A taper of 0 is allowed; facets that shrink to nothing are dropped in `FacetsOf`.
    if (std::min(taper.x, taper.y) < 0 || scale <= 0) throw Error("a taper or scale must not turn a box inside out");
    if (repeat.x < 1 || repeat.x > kMostRepeats) throw Error("a box stands 1 to {} times", kMostRepeats);
}

std::vector<Facet> FacetsOf(const ModelBox& box, const FacePictures& pictures, const ModelStyle& style,
                            std::uint64_t seed) {
    std::vector<Facet> facets = Unplaced(box, pictures, style, seed);
    // Without a pivot, a box turns about its middle where it stands, and other shapes about `at`.
    // A written pivot is used as it is, without `at` added.
    const Vec3 pivot = box.pivot.value_or(box.at + (box.box ? MiddleOf(*box.box) : Vec3()));
    const Quat rotation = FromEuler(box.turn);
    MoveCorners(facets, [&](Vec3 point) { return pivot + rotation * (point + box.at - pivot); });
    facets = Repeated(std::move(facets), box.repeat);
    if (box.mirror) AddMirrorImage(facets);

    std::erase_if(facets, [](const Facet& facet) { return NormalOf(facet) == Vec3(); });
    for (Facet& facet : facets) {
        const Vec3 normal = NormalOf(facet);
        facet.boxSize /= style.pixelsPerUnit;
        for (MeshVertex& corner : facet.corners) {
            corner.position /= style.pixelsPerUnit;
            corner.normal = normal;
            // Set but not cleared, so corners of a nested model that glow already go on glowing.
            if (box.glow) corner.glow = 1;
        }
    }
    return facets;
}

}  // namespace tessera::detail
