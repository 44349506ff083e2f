/*
 * Turns flat shapes into one triangle list, with batches that say which texture each run takes.
 * AddPolygon drops what cannot be seen, clips the rest to the current rectangle and fans it into
 * triangles. Overlays::Collect fills a fresh set by calling the registered functions in the order
 * they were added.
 */
#include "engine/render/overlay.h"

namespace tessera {
namespace {

using Polygon = std::vector<OverlayVertex>;

std::vector<void (*)(Overlays&)>& Sources() {
    // A static inside the function exists from the first call, so sources can register during
    // static initialisation, whichever source file comes first.
    static std::vector<void (*)(Overlays&)> sources;
    return sources;
}

/// The part of a polygon on one side of the line `position[axis] == limit`: above it for a `side` of 1, below for -1.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OverlayVertex& from = polygon[i];
        const OverlayVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0) kept.push_back(from);
        // With limit 10 and side 1, an edge from x = 4 to x = 16 gives -6 and 6, so t is 0.5 and
        // the new corner lies at x = 10. A corner right on the line makes the product 0 and is
        // kept once.
        if (fromInside * toInside < 0) {
            const float t = fromInside / (fromInside - toInside);
            kept.push_back(
                {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    return kept;
}

Polygon Clipped(std::span<const OverlayVertex> corners, Rect clip) {
    Polygon polygon(corners.begin(), corners.end());
    for (const int axis : {0, 1}) polygon = Cut(Cut(polygon, axis, clip.min()[axis], 1), axis, clip.max()[axis], -1);
    return polygon;
}

}  // namespace

void Overlay::AddPolygon(const Shared<Texture>& texture, std::span<const OverlayVertex> corners) {
    // Invisible panels that only catch presses often cover the whole screen.
    if (std::ranges::all_of(corners, [](const OverlayVertex& corner) { return corner.color.a <= 0; })) return;

    Polygon clipped;
    if (clip_ && !std::ranges::all_of(corners, [&](const auto& corner) { return clip_->Contains(corner.position); })) {
        if (clip_->empty()) return;
        clipped = Clipped(corners, *clip_);
        // The span now views `clipped`, which is why that is declared outside this block.
        corners = clipped;
    }
    if (corners.size() < 3) return;

    if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture});
    // A fan from the first corner fills a convex shape: four corners give two triangles, six
    // vertices.
    for (size_t i = 2; i < corners.size(); ++i) {
        triangles_.insert(triangles_.end(), {corners[0], corners[i - 1], corners[i]});
        batches_.back().vertexCount += 3;
    }
}

Overlays Overlays::Collect() {
    Overlays overlays;
    for (const auto fill : Sources()) fill(overlays);
    return overlays;
}

bool detail::AddOverlaySource(void (*fill)(Overlays&)) {
    Sources().push_back(fill);
    return true;
}

}  // namespace tessera
