#pragma once

#include <optional>

#include "engine/blocks/cell.h"
#include "engine/reflect/type.h"

namespace tessera {

/// From where a world is looked at. What cannot be seen from there gets no triangles.
struct WorldView {
    /// The cells that cameras stay within; without them, anywhere.
    std::optional<Coord> from, to;
    /// Blocks farther than this from those cells get flat light, which needs far fewer triangles.
    int detail = 16;
    /// Whether the outer sides and the underside show, as a miniature's do.
    bool rim = false;
    /// A cell in each sealed room that is to be drawn although no opening leads there.
    std::vector<Coord> inside;

    static void Describe(Type<WorldView>& type) {
        type.Field("from", &WorldView::from).Field("to", &WorldView::to).Field("detail", &WorldView::detail);
        type.Field("rim", &WorldView::rim).Field("inside", &WorldView::inside).AfterRead(&WorldView::Check);
    }

    std::optional<CellBox> area() const {
        return from && to ? std::optional(CellBox::Between(*from, *to)) : std::nullopt;
    }

private:
    void Check() {
        if (from.has_value() != to.has_value()) throw Error("\"from\" and \"to\" go together");
    }
};

}  // namespace tessera
