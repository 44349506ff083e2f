/*
 * Turns the room that a widget is given into a rectangle about its pivot and a position for its
 * transform. The position last given is remembered, so that the next layout can tell its own share
 * from what others have added.
 */
#include "engine/widgets/layout/widget.h"

#include "engine/widgets/layout/canvas.h"

namespace tessera {

void Widget::Describe(Type<Widget>& type) {
    type.Field("anchor", &Widget::anchor).Field("size", &Widget::size).Field("margin", &Widget::margin);
    type.Field("offset", &Widget::offset).Field("pivot", &Widget::pivot).Field("fit", &Widget::fit);
    // A copy takes over a transform that is laid out already, and must know by how much.
    type.Field("placedAt", &Widget::placedAt_);
    type.State("rect", &Widget::rect);
}
TESSERA_CLASS(Widget);

Vec2 Widget::SizeWithin(Vec2 room) const {
    // An anchor from 0 to 1 in a room 300 wide, with margins of 10 on both sides, gives 280.
    const Vec2 stretched = room * (anchor.max - anchor.min) - margin.total();
    Vec2 result{anchor.Stretches(0) ? stretched.x : size.x, anchor.Stretches(1) ? stretched.y : size.y};
    if (fit) {
        for (const Ref<Component>& component : object().components()) {
            // The cast that is remembered per class: every pass asks this of each fitted widget's components.
            if (const Measurable* content = EntityAs<Measurable>(component.get())) {
                // Each measurable component starts from the result of the one before.
                result = content->Measure(result);
            }
        }
    }
    return glm::max(result, Vec2(0));
}

void Widget::PlaceWithin(const Rect& room) {
    const Vec2 low = room.min() + room.size() * anchor.min + margin.low;
    const Vec2 high = room.min() + room.size() * anchor.max - margin.high;
    const Vec2 natural{anchor.Stretches(0) ? 0.5f : anchor.min.x, anchor.Stretches(1) ? 0.5f : anchor.min.y};
    const Vec2 origin = pivot.value_or(natural);
    // Where the anchor is a point, its fraction also chooses the margin: at the right edge only
    // the right one counts, in the middle half of each.
    const Vec2 along{anchor.Stretches(0) ? origin.x : natural.x, anchor.Stretches(1) ? origin.y : natural.y};

    const Vec2 extent = SizeWithin(room.size());
    rect_ = Rect::Between(-origin * extent, (1.0f - origin) * extent);

    const Vec2 place = low + (high - low) * along + offset;
    if (place == placedAt_) return;
    // Placed at 50 and since moved to 58, a widget whose new place is 70 goes to 78. Its z is
    // never changed here.
    const Vec3 movedByRules = transform().localPosition() - Vec3(placedAt_, 0);
    transform().SetLocalPosition(Vec3(place, 0) + movedByRules);
    placedAt_ = place;
}

Rect RectOf(const Object& object) {
    if (const Ref<Canvas> canvas = object.Get<Canvas>()) return canvas->rect();
    if (const Ref<Widget> widget = object.Get<Widget>()) return widget->rect();
    // Climbs to the nearest canvas or widget; with none above, the rectangle is a default one.
    return object.parent() ? RectOf(*object.parent()) : Rect();
}

}  // namespace tessera
