#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tessera {

/// How the gunship and the drone lean their bodies: a degree a frame, written once each frame is drawn, on the pitch
/// or the roll, and back to level. The angles are the body's own in world space.
struct BodyTilt {
    /// The places of the pitch and the roll among the body's angles.
    static constexpr int kPitch = 0;
    static constexpr int kRoll = 2;

    /// The body that leans, looked up at each step; empty once it is gone.
    std::function<Ref<Transform>()> body;
    /// Without a body the drone's tilts end; the gunship's go on counting and turn nothing.
    bool endWithoutBody = false;
    /// The gunship counts an axis level from the step that levelled it, even if a tilt still under way leans it again;
    /// the drone looks at both axes afresh each frame, so that such a tilt keeps it returning.
    bool levelStaysLevel = false;
};

// Both take the caller's own fields by reference: the component's routine that awaits them keeps those in memory.

/// One tilt on one axis, counting up from 0 or down from a whole turn, until it has gone `degrees`, which it reads at
/// each step. The other two angles are the body's own at each step, or, with `holdOthers`, those that it had when the
/// tilt began.
Routine LeanBody(BodyTilt tilt, int axis, bool up, const float& degrees, bool holdOthers);

/// Back to level on both axes, each by undoing the way that it leant: nose up (`front`) or back, to the left or the
/// right. Once both are level all four are cleared.
Routine LevelBody(BodyTilt tilt, bool& front, bool& back, bool& left, bool& right);

}  // namespace tessera
