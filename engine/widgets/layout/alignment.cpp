/*
 * Reads anchors and margins from their short and long forms. Writing gives four numbers in either
 * case, which reading takes back through its four-number branch.
 */
#include "engine/widgets/layout/alignment.h"

#include "engine/base/strings.h"

namespace tessera {
namespace {

// Each pair is the lower left and the upper right corner: "TopEdge" runs from x 0 to 1 with y
// fixed at 1, so it stretches sideways only.
constexpr std::pair<std::string_view, Anchor> kStretchingAnchors[] = {
    {"Fill", {{0, 0}, {1, 1}}},       {"TopEdge", {{0, 1}, {1, 1}}},   {"BottomEdge", {{0, 0}, {1, 0}}},
    {"LeftEdge", {{0, 0}, {0, 1}}},   {"RightEdge", {{1, 0}, {1, 1}}}, {"Wide", {{0, 0.5f}, {1, 0.5f}}},
    {"Tall", {{0.5f, 0}, {0.5f, 1}}},
};

Anchor AnchorNamed(const Value& name) {
    if (const auto align = EnumFromName<Align>(name.AsString())) return Anchor::At(PointOf(*align));
    for (const auto& [known, anchor] : kStretchingAnchors) {
        if (EqualsIgnoringCase(known, name.AsString())) return anchor;
    }
    name.Reject("an anchor such as \"TopLeft\", \"Center\", \"BottomEdge\" or \"Fill\"");
}

bool HasFour(const Value& source) {
    return source.isList() && source.AsList().size() == 4;
}

}  // namespace

Value Codec<Anchor>::Write(const Anchor& anchor) {
    return ToValue(Vec4(anchor.min, anchor.max));
}

void Codec<Anchor>::Read(const Value& source, Anchor& target, Reader&) {
    if (source.isString()) {
        target = AnchorNamed(source);
    } else if (HasFour(source)) {
        const auto sides = FromValue<Vec4>(source);
        target = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else {
        target = Anchor::At(FromValue<Vec2>(source));
    }
}

Value Codec<Margins>::Write(const Margins& margins) {
    // Clockwise from the left, unlike an anchor's order, so top comes from `high` and bottom from
    // `low`.
    return ToValue(Vec4(margins.low.x, margins.high.y, margins.high.x, margins.low.y));
}

void Codec<Margins>::Read(const Value& source, Margins& target, Reader&) {
    if (HasFour(source)) {
        const auto sides = FromValue<Vec4>(source);
        // [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
        target = {{sides.x, sides.w}, {sides.z, sides.y}};
    } else {
        // Opposite sides get the same margin: [10, 5] takes 20 off the width and 10 off the
        // height.
        target.low = target.high = FromValue<Vec2>(source);
    }
}

}  // namespace tessera
