/*
 * Turns drags, wheel notches, arrows and requests to reveal an item into one scroll position,
 * which Place clamps to the present overflow and writes into the content's offset. ScrollTo also
 * ends a glide, while a drag leaves the speed alone so that the list can be flung. Once a frame
 * the late step measures the finger's speed from the travel that the drags have added up, or lets
 * the speed fade after release, and then fits the thumb to the result.
 */
#include "engine/widgets/controls/scroll_list.h"

namespace tessera {
namespace {

/// Room left beside an item that is scrolled into view.
constexpr float kRevealMargin = 6;
/// The share of its speed that a flung list has left after a second.
constexpr float kGlide = 0.04f;
// In units per second; a slower glide stops at once instead of creeping on.
constexpr float kRestingSpeed = 8;
/// How quickly the measured speed follows the finger, per second.
constexpr float kSpeedResponse = 20;
constexpr float kShortestThumb = 0.12f;

}  // namespace

void ScrollList::Describe(Type<ScrollList>& type) {
    type.Extends<WidgetControl>();
    type.Field("content", &ScrollList::content).Field("horizontal", &ScrollList::horizontal);
    type.Field("thumb", &ScrollList::thumb).Field("step", &ScrollList::step);
    type.State("position", &ScrollList::position);
    type.Method("ScrollTo", &ScrollList::ScrollTo);
}
TESSERA_CLASS(ScrollList);

void ScrollList::ScrollTo(float position) {
    speed_ = 0;
    Place(position);
}

// Finds the span of positions that show the whole item and moves to the nearest one. With a window
// of 200, an item from 300 to 356 needs a position from 162 (356 + 6 - 200) to 294 (300 - 6), so a
// list at 0 goes to 162 and one at 200 stays.
void ScrollList::Reveal(const Object& item) {
    if (!content) return;
    const auto inContent = [&](Vec2 corner) {
        return content->transform().PointToLocal(item.transform().PointToWorld(Vec3(corner, 0)))[axis()];
    };
    const Rect own = RectOf(item), all = content->rect();
    const float start = horizontal ? inContent(own.min()) - all.x : all.max().y - inContent(own.max());
    const float end = horizontal ? inContent(own.max()) - all.x : all.max().y - inContent(own.min());
    ScrollTo(Clamp(position_, end + kRevealMargin - Window().size()[axis()], start - kRevealMargin));
}

bool ScrollList::TakesFocus() const {
    // ClaimsDrags has to come first: it is false without content, which the search then
    // dereferences.
    return ClaimsDrags() && std::ranges::none_of(content->object().GetAllBelow<WidgetControl>(),
                                                 [](const Ref<WidgetControl>& item) { return item->TakesFocus(); });
}

bool ScrollList::OnArrow(Vec2 direction) {
    const float before = position_;
    ScrollTo(position_ - direction[axis()] * forward() * step);
    // At either end the clamp leaves the position as it was, and false lets the focus leave the
    // list.
    return position_ != before;
}

void ScrollList::OnPress(const Pointer& pointer) {
    WidgetControl::OnPress(pointer);
    speed_ = 0;
}

void ScrollList::OnDrag(const Pointer& pointer) {
    if (!ClaimsDrags()) return;
    const float moved = pointer.travel[axis()] * forward() / transform().scale()[axis()];
    draggedThisFrame_ += moved;
    Place(position_ + moved);
}

bool ScrollList::OnWheel(float notches) {
    if (!ClaimsDrags()) return false;
    ScrollTo(position_ - notches * step);
    return true;
}

void ScrollList::OnLateFrame() {
    const float seconds = Time::RealDelta();
    const float dragged = std::exchange(draggedThisFrame_, 0);
    if (pressed()) {
        // Blending evens out jerky frames: at 60 frames a second each one moves the speed a third
        // of the way. A frame of no length would divide by zero.
        if (seconds > 0) speed_ = Lerp(speed_, dragged / seconds, kSpeedResponse * seconds);
    } else {
        // The power makes the glide independent of the frame rate: 1000 units per second are 200
        // after half a second, however many frames that took.
        speed_ = std::abs(speed_) > kRestingSpeed ? speed_ * std::pow(kGlide, seconds) : 0;
    }
    // At rest too, since the content may have shrunk.
    Place(pressed() ? position_ : position_ + speed_ * seconds);
    ShowThumb();
}

Rect ScrollList::Window() const {
    return RectOf(*content->object().parent());
}

float ScrollList::Overflow() const {
    return content ? std::max(0.0f, (content->SizeWithin(Window().size()) - Window().size())[axis()]) : 0;
}

void ScrollList::Place(float position) {
    if (!content || std::isnan(position)) return;
    position_ = Clamp(position, 0.0f, Overflow());
    content->offset[axis()] = position_ * forward();
}

void ScrollList::ShowThumb() const {
    if (!thumb || !content) return;
    const float overflow = Overflow();
    thumb->object().SetActive(overflow > 0);
    if (overflow <= 0) return;
    const float window = Window().size()[axis()];
    const float length = std::max(kShortestThumb, window / (window + overflow));
    // Anchors count from the bottom, so a vertical list at position 0 has its thumb at the top.
    // With a window of 200, an overflow of 600 and position 300, the length is 0.25 and the
    // anchors are 0.375 and 0.625.
    const float passed = horizontal ? position_ / overflow : 1 - position_ / overflow;
    thumb->anchor.min[axis()] = passed * (1 - length);
    thumb->anchor.max[axis()] = passed * (1 - length) + length;
}

}  // namespace tessera
