#pragma once

#include <optional>

#include "engine/blocks/cell.h"
#include "engine/reflect/type.h"

namespace tessera {

/// From where a world is looked at. What cannot be seen from there gets no triangles.
struct WorldView {
    /// The columns that are seen from close by, from x, z to x, z; by default all. The others get flat light, which
    /// needs far fewer triangles.
    std::optional<std::array<int, 4>> near;
    /// Whether the outer sides and the underside show, as a miniature's do.
    bool rim = false;
    /// A cell in each sealed room that is to be drawn although no opening leads there.
    std::vector<Coord> inside;

    static void Describe(Type<WorldView>& type) {
        type.Field("near", &WorldView::near).Field("rim", &WorldView::rim).Field("inside", &WorldView::inside);
    }

    std::optional<CellBox> nearArea() const { return near ? std::optional(CellBox::OfColumns(*near)) : std::nullopt; }
};

}  // namespace tessera
