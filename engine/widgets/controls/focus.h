#pragma once

#include "engine/widgets/controls/widget_control.h"
#include "engine/widgets/pointers/pointer_router.h"

namespace tessera {

/// Lets arrows or a gamepad work the controls that a press would reach, the HUD's aside. The focus shows from the first
/// arrow, or at once with a gamepad, until a pointer is used.
class Focus {
public:
    /// Empty while it does not show.
    static Ref<WidgetControl> Current();

    /// Sees the screen as the pointers left it.
    void Update(PointerRouter& pointers);

private:
    struct Candidate {
        Ref<WidgetControl> control;
        /// In pixels with +y up, as if nothing clipped it.
        Rect area;
    };

    static std::vector<Candidate> Candidates(const ShownWidgets& shown);
    /// The direction that is newly pressed, or due to repeat.
    Vec2 TakeArrow();
    Ref<WidgetControl> StartingPoint(const std::vector<Candidate>& candidates) const;
    static Ref<WidgetControl> Neighbour(const std::vector<Candidate>& candidates, const Rect& from, Vec2 direction);
    void MoveTo(const Ref<WidgetControl>& control);

    bool showing_ = false;
    Ref<WidgetControl> current_;
    /// Those that lost it to something that covered them, to get it back; the latest last.
    std::vector<Ref<WidgetControl>> covered_;
    Vec2 heldArrow_;
    double repeatAt_ = 0;
};

}  // namespace tessera
