#pragma once

#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/layout/widget.h"

namespace tessera {

/// Moves content that is larger than its window, by dragging, the wheel or the focus. It runs on real time.
class ScrollList : public WidgetControl {
public:
    /// Anchored to the top of its parent, which is the window; to its left when the list is horizontal.
    Ref<Widget> content;
    bool horizontal = false;
    /// Stretched over the share of its parent that is in view.
    Ref<Widget> thumb;
    /// Units for a notch of the wheel or an arrow: a row's height, or a long strip's item.
    float step = 56;

    static void Describe(Type<ScrollList>& type);

    /// How far it has been scrolled from its start, in units.
    float position() const { return position_; }
    void ScrollTo(float position);
    /// Scrolls just far enough to show an object of its content.
    void Reveal(const Object& item);

    /// Only when there is nothing in it to take the focus instead.
    bool TakesFocus() const override;
    bool OnArrow(Vec2 direction) override;
    void OnSubmit() override {}
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;
    bool ClaimsDrags() const override { return interactable && Overflow() > 0; }

private:
    void OnLateFrame() override;

    int axis() const { return horizontal ? 0 : 1; }
    /// The way that the content moves along its axis as the position grows.
    float forward() const { return horizontal ? -1 : 1; }
    Rect Window() const;
    float Overflow() const;
    void Place(float position);
    void ShowThumb() const;

    float position_ = 0;
    float speed_ = 0;
    float draggedThisFrame_ = 0;
};

}  // namespace tessera
