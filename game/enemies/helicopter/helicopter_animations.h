#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Tilts the helicopter's body a degree a frame: nose up as it takes off, nose down as it fires, and back to level.
class HelicopterAnimations : public Component {
public:
    /// The body that tilts.
    Ref<Object> helicopterTransform;
    /// Degrees.
    float frontTiltDegrees = 0;
    float backTiltDegrees = 0;
    float sidesTiltDegrees = 0;
    /// Which ways it has tilted, so that the way back is known; all cleared once it is level.
    bool frontTilt = false;
    bool backTilt = false;
    bool leftTilt = false;
    bool rightTilt = false;

    static void Describe(Type<HelicopterAnimations>& type);

    void StartFrontTilt();
    void StartBackTilt();
    void StartLeftTilt();
    void StartRightTilt();
    /// Levels the body; a tilt still under way keeps going meanwhile.
    void StopTilts();
    float GetFrontTiltDegrees() const { return frontTiltDegrees; }
    void SetUpHelicopterAnimations();

private:
    void OnFirstFrame() override;

    Routine FrontTilt();
    Routine BackTilt();
    Routine LeftTilt();
    Routine RightTilt();
    Routine ReturnToOriginalRotation();
    /// One tilt on one axis of the body's angles, counting up from 0 or down from a whole turn, until it has gone the
    /// tilt's `degrees`. The other two angles are the body's own at each step, or, with `holdOthers`, those that it had
    /// when the tilt began.
    Routine Tilt(int axis, bool up, float HelicopterAnimations::*degrees, bool holdOthers);
    Vec3 Angles() const;
    void SetAngles(Vec3 degrees);
};

}  // namespace tessera
