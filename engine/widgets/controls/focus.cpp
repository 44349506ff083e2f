/*
 * Lets arrows and a submit button work the controls through a single focus. Each Update reads the
 * input, decides whether the focus shows, gathers the controls in reach and acts on the focused
 * one. When that one is no longer among them, StartingPoint chooses the most recently covered
 * control, else one marked firstFocus, else the first. Otherwise a submit goes to the focused
 * control, and an arrow that it does not use itself moves the focus to the neighbour of lowest
 * cost.
 */
#include "engine/widgets/controls/focus.h"

#include "engine/widgets/controls/scroll_list.h"

namespace tessera {
namespace {

constexpr float kArrowThreshold = 0.5f;
constexpr double kFirstRepeatSeconds = 0.4;
constexpr double kRepeatSeconds = 0.11;
/// How much more a step to the side counts than one ahead, in finding a neighbour.
constexpr float kSidewaysCost = 3;
constexpr float kOffCenterCost = 0.05f;

Ref<ScrollList> ListAround(const Object& object) {
    return object.parent() ? object.parent()->GetAbove<ScrollList>() : Ref<ScrollList>();
}

/// What has been scrolled out of a list that is in reach counts as in reach.
bool InReach(const ShownWidgets& shown, const ShownWidget& widget) {
    if (shown.Reaches(widget)) return true;
    const Ref<ScrollList> list = ListAround(*widget.object);
    const ShownWidget* window = list && widget.catchesPointers ? shown.Find(list->object()) : nullptr;
    // The middle of the list stands in for the widget that is scrolled out. If what is struck
    // there does not lie within the list, something covers the list and so the widget too.
    const ShownWidget* struck = window ? shown.At(window->pixels().center()) : nullptr;
    return struck && struck->object->IsWithin(*window->object) && struck->onTop == widget.onTop;
}

Vec2 HeldArrow() {
    const Vec2 stick{Input::Axis("Menu X"), Input::Axis("Menu Y")};
    if (Length(stick) < kArrowThreshold) return {};
    // The longer axis wins and a tie goes to the vertical: (-0.8, 0.3) gives (-1, 0), and (0.6,
    // 0.6) gives (0, 1).
    return std::abs(stick.x) > std::abs(stick.y) ? Vec2(Sign(stick.x), 0) : Vec2(0, Sign(stick.y));
}

}  // namespace

Ref<WidgetControl> Focus::Current() {
    return PerRun<Focus>().showing_ ? PerRun<Focus>().current_ : nullptr;
}

void Focus::Update(PointerRouter& pointers) {
    const Vec2 arrow = TakeArrow();
    const bool submit = Input::Pressed("Submit");
    // Taken before showing_ changes below, to tell a focus that was already visible from one that
    // this press brings up.
    const bool wasShown = Current() && Current()->running();
    if (!Input::PointerChanges().empty()) showing_ = false;
    // Weighed after the pointer, so that in a frame with both the focus shows.
    if (arrow != Vec2() || submit || Input::LastDevice() == InputDevice::Gamepad) showing_ = true;
    if (!showing_) return;

    // A captured mouse leaves no candidates, so the focus goes to none. A control still running is
    // kept in covered_ and can have it back afterwards.
    const std::vector<Candidate> candidates =
        Input::MouseCaptured() ? std::vector<Candidate>() : Candidates(pointers.shown());
    const auto focused = std::ranges::find(candidates, current_, &Candidate::control);
    if (focused == candidates.end()) {
        // One that was hidden is forgotten, so that a pop-up never reopens on the choice that closed it.
        if (current_ && current_->running()) covered_.push_back(current_);
        return MoveTo(StartingPoint(candidates));
    }
    // The press that brings the focus into view does nothing else.
    if (!wasShown) return;
    if (submit) return Guarded(current_, [&] { current_->OnSubmit(); });
    if (arrow == Vec2() || current_->OnArrow(arrow)) return;
    if (const Ref<WidgetControl> next = Neighbour(candidates, focused->area, arrow)) MoveTo(next);
}

std::vector<Focus::Candidate> Focus::Candidates(const ShownWidgets& shown) {
    std::vector<Candidate> candidates;
    for (const ShownWidget& widget : shown.all()) {
        const Ref<WidgetControl> control = widget.hud ? nullptr : widget.object->Get<WidgetControl>();
        if (!control || !control->running() || !control->TakesFocus() || !InReach(shown, widget)) continue;
        const Vec2 a = control->transform().PointToWorld(Vec3(widget.rect.min(), 0));
        // Negative scales or half turns swap the two corners, so they are sorted again below.
        const Vec2 b = control->transform().PointToWorld(Vec3(widget.rect.max(), 0));
        candidates.push_back({control, Rect::Between(glm::min(a, b), glm::max(a, b))});
    }
    return candidates;
}

Vec2 Focus::TakeArrow() {
    const Vec2 held = HeldArrow();
    // A new direction acts at once, and one that is held repeats after a longer first wait: from
    // time 0 it acts at about 0, 0.4, 0.51 and 0.62 seconds.
    const bool fresh = std::exchange(heldArrow_, held) != held;
    if (!fresh && Time::ExactReal() < repeatAt_) return {};
    repeatAt_ = Time::ExactReal() + (fresh ? kFirstRepeatSeconds : kRepeatSeconds);
    return held;
}

Ref<WidgetControl> Focus::StartingPoint(const std::vector<Candidate>& candidates) const {
    for (auto old = covered_.rbegin(); old != covered_.rend(); ++old) {
        if (std::ranges::count(candidates, *old, &Candidate::control) > 0) return *old;
    }
    for (const Candidate& candidate : candidates) {
        if (candidate.control->firstFocus) return candidate.control;
    }
    return candidates.empty() ? nullptr : candidates.front().control;
}

Ref<WidgetControl> Focus::Neighbour(const std::vector<Candidate>& candidates, const Rect& from, Vec2 direction) {
    const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
    Ref<WidgetControl> best;
    float lowestCost = kInfinity;
    for (const auto& [control, area] : candidates) {
        const Vec2 apart = area.center() - from.center();
        // The centre must lie ahead by more than half the smaller size: for heights of 40 and 60,
        // by more than 20. This also rules out the focused control itself, whose distance is 0.
        if (Dot(apart, direction) <= std::min(from.size()[along], area.size()[along]) / 2) continue;
        const Vec2 gap = glm::max(Vec2(0), glm::abs(apart) - (area.size() + from.size()) / 2.0f);
        // One that lies in the same column is not to the side, nor one in the same row above or below.
        if (gap[along] == 0 && gap[across] > 0) continue;
        // With 50 ahead, nothing sideways and centres 90 apart the cost is 50 + 0 + 4.5 = 54.5.
        // With 10 ahead, 20 sideways and centres 100 apart it is 10 + 60 + 5 = 75, so the first
        // wins.
        const float cost = gap[along] + gap[across] * kSidewaysCost + Length(apart) * kOffCenterCost;
        if (cost >= lowestCost) continue;
        lowestCost = cost;
        best = control;
    }
    return best;
}

void Focus::MoveTo(const Ref<WidgetControl>& control) {
    current_ = control;
    // Drops those that have ended or stopped running, and the newly focused one, which is covered
    // no longer.
    std::erase_if(covered_, [&](const Ref<WidgetControl>& old) { return !old || !old->running() || old == control; });
    if (!control) return;
    if (const Ref<ScrollList> list = ListAround(control->object())) list->Reveal(control->object());
}

}  // namespace tessera
