/*
 * Divides a rectangle into slots, in a line or a grid, and has each active child widget place
 * itself in its slot. Measuring uses the same lengths and grid shape as placing, so a widget
 * fitted to its layout gets the size that the slots take up. Both work on lists that belong to the
 * layout, so only one pass of a layout may be open at a time.
 */
#include "engine/widgets/layout/layout.h"

#include <numeric>

namespace tessera {

void Layout::Describe(Type<Layout>& type) {
    type.Field("flow", &Layout::flow).Field("spacing", &Layout::spacing).Field("padding", &Layout::padding);
    type.Field("align", &Layout::align).Field("cell", &Layout::cell).Field("columns", &Layout::columns);
}
TESSERA_CLASS(Layout);

void Layout::PlaceChildren(const Rect& area) const {
    if (flow == Flow::Grid) {
        PlaceInGrid(padding.Inside(area));
    } else {
        PlaceInLine(padding.Inside(area));
    }
}

Layout::Pass::Pass(const Layout& layout) : members(layout.members_), lengths(layout.lengths_) {
    for (const Ref<Object>& child : layout.object().children()) {
        if (!child->active()) continue;
        // Children that are inactive or have no widget take up neither a slot nor spacing.
        if (Ref<Widget> widget = child->Get<Widget>()) members.push_back(std::move(widget));
    }
}

Layout::Pass::~Pass() {
    members.clear();
    lengths.clear();
}

Vec2 Layout::Measure(Vec2 size) const {
    Pass pass(*this);
    Vec2 room = size - padding.total();
    // With no room along the axis, stretching children have nothing to share. A grid's axis is the
    // vertical one, so its width stays for counting columns.
    room[axis()] = 0;
    const float length =
        flow == Flow::Grid ? GridSize(GridShape(Size(pass.members), room.x)).y : TotalLength(Lengths(pass, room));
    // Only the side along the axis is replaced. Three children of 30 with spacing 5 and padding of
    // 10 at both ends make 120.
    size[axis()] = length + padding.total()[axis()];
    return size;
}

const std::vector<float>& Layout::Lengths(Pass& pass, Vec2 room) const {
    const auto stretches = [&](const Ref<Widget>& member) { return member->anchor.Stretches(axis()); };
    const std::vector<Ref<Widget>>& members = pass.members;
    std::vector<float>& lengths = pass.lengths;
    for (const Ref<Widget>& member : members) {
        // A slot includes the child's margin, which `PlaceWithin` takes off again. Stretching
        // children count 0 until the rest is known.
        lengths.push_back(stretches(member) ? 0 : (member->SizeWithin(room) + member->margin.total())[axis()]);
    }
    const float spare = std::max(0.0f, room[axis()] - TotalLength(lengths));
    const auto sharers = static_cast<float>(std::ranges::count_if(members, stretches));
    for (int i = 0; i < Size(members); ++i) {
        // In a room of 300 with spacing 10, one fixed child of 80 and two that stretch, 200 is
        // spare and each gets 100.
        if (stretches(members[i])) lengths[i] = spare / sharers;
    }
    return lengths;
}

float Layout::TotalLength(const std::vector<float>& lengths) const {
    return std::accumulate(lengths.begin(), lengths.end(), spacing * std::max(0, Size(lengths) - 1));
}

Int2 Layout::GridShape(int count, float width) const {
    // n cells have only n - 1 gaps, so one spacing is added to the width: 320 holds (320 + 10) /
    // (100 + 10) = 3 cells of 100.
    const int room = columns > 0 ? columns : FloorToInt((width + spacing) / (cell.x + spacing));
    // At least one column, even without children, since the next line divides by it. That line
    // rounds up: 7 children in 3 columns take 3 rows.
    const int across = std::max(1, std::min(room, count));
    return {across, (count + across - 1) / across};
}

Vec2 Layout::GridSize(Int2 shape) const {
    // Without rows the formula would give minus one spacing, hence the bound at 0.
    return glm::max(Vec2(0), Vec2(shape) * (cell + spacing) - spacing);
}

void Layout::PlaceInLine(const Rect& room) const {
    Pass pass(*this);
    const std::vector<Ref<Widget>>& members = pass.members;
    const std::vector<float>& lengths = Lengths(pass, room.size());
    const float spare = room.size()[axis()] - TotalLength(lengths);
    // A column is filled from the top while `PointOf` counts from the bottom, hence the 1 - y.
    // Negative spare makes the line overflow, at both ends when centered.
    float passed = spare * (flow == Flow::Row ? PointOf(align).x : 1 - PointOf(align).y);
    for (int i = 0; i < Size(members); ++i) {
        members[i]->PlaceWithin(flow == Flow::Row
                                    ? Rect{room.x + passed, room.y, lengths[i], room.height}
                                    : Rect{room.x, room.max().y - passed - lengths[i], room.width, lengths[i]});
        passed += lengths[i] + spacing;
    }
}

void Layout::PlaceInGrid(const Rect& room) const {
    const Pass pass(*this);
    const std::vector<Ref<Widget>>& members = pass.members;
    const Int2 shape = GridShape(Size(members), room.width);
    const Vec2 corner = room.min() + (room.size() - GridSize(shape)) * PointOf(align);
    for (int i = 0; i < Size(members); ++i) {
        // The first row lies highest: in 3 columns and 2 rows, child 4 gets column 1 of the bottom
        // row. An unfilled last row starts at the left.
        const Vec2 low = corner + Vec2(i % shape.x, shape.y - 1 - i / shape.x) * (cell + spacing);
        members[i]->PlaceWithin(Rect::Between(low, low + cell));
    }
}

}  // namespace tessera
