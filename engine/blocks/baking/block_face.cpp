/*
 * Shortens a list of faces by joining them into strips along u, then joining matching strips along
 * v. Four like faces in a square become two strips, then one face.
 */
#include "engine/blocks/baking/block_face.h"

#include <algorithm>
#include <tuple>

namespace tessera::detail {
namespace {

bool IsEvenAlong(const BlockFace& face, int along) {
    const auto& colors = face.colors;
    return along == 0 ? colors[0] == colors[1] && colors[2] == colors[3]
                      : colors[0] == colors[2] && colors[1] == colors[3];
}

void MergeAlong(std::vector<BlockFace>& faces, int along) {
    const int across = 1 - along;
    const auto strip = [&](const BlockFace& face) {
        return std::tuple(face.batch, face.side, face.lying, face.plane, face.low[across], face.high[across]);
    };
    // Faces of one strip end up next to each other in rising order, so a look at the last kept
    // face is enough to find a partner.
    std::ranges::stable_sort(faces, {}, [&](const BlockFace& face) { return std::pair(strip(face), face.low[along]); });

    size_t kept = 0;
    for (const BlockFace& face : faces) {
        BlockFace* last = kept > 0 ? &faces[kept - 1] : nullptr;
        // A joined face has only four corner colours, so a change of colour along the way would be
        // stretched; colours may still differ across it.
        if (last && strip(*last) == strip(face) && last->high[along] == face.low[along] &&
            last->colors == face.colors && IsEvenAlong(face, along)) {
            last->high[along] = face.high[along];
        } else {
            faces[kept++] = face;
        }
    }
    faces.resize(kept);
}

}  // namespace

void MergeFaces(std::vector<BlockFace>& faces) {
    MergeAlong(faces, 0);
    MergeAlong(faces, 1);
}

}  // namespace tessera::detail
