#pragma once

#include "engine/widgets/layout/widget.h"

namespace tessera {

enum class Flow { Column, Row, Grid };

/// Gives each active child widget a slot of its own, in which the child's anchor and margin then apply. In a row or a
/// column, the children that stretch along it share the room that the others leave.
class Layout : public Component, public Measurable {
public:
    Flow flow = Flow::Column;
    float spacing = 0;
    Margins padding;
    /// Where the slots gather when they leave room over.
    Align align = Align::Top;
    /// The slots of a grid. Its rows hold `columns` of them, or with 0 as many as fit.
    Vec2 cell{100};
    int columns = 0;

    static void Describe(Type<Layout>& type);

    void PlaceChildren(const Rect& area) const;
    Vec2 Measure(Vec2 size) const override;

private:
    /// What one pass works on: the active child widgets and, in a row or a column, the share of each. The lists are
    /// the layout's own, kept so that its passes, which come several times a frame, make none anew; each pass empties
    /// them as it ends, so that they hold nothing that is destroyed meanwhile and the next pass finds them empty.
    struct Pass {
        std::vector<Ref<Widget>>& members;
        std::vector<float>& lengths;

        explicit Pass(const Layout& layout);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    };

    int axis() const { return flow == Flow::Row ? 0 : 1; }
    /// Each member's share of a row or column, into the pass's lengths.
    const std::vector<float>& Lengths(Pass& pass, Vec2 room) const;
    float TotalLength(const std::vector<float>& lengths) const;
    /// Columns and rows.
    Int2 GridShape(int count, float width) const;
    Vec2 GridSize(Int2 shape) const;
    void PlaceInLine(const Rect& room) const;
    void PlaceInGrid(const Rect& room) const;

    mutable std::vector<Ref<Widget>> members_;
    mutable std::vector<float> lengths_;
};

}  // namespace tessera
