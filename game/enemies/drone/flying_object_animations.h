#pragma once

#include "engine/scene/component.h"
#include "game/enemies/body_tilt.h"

namespace tessera {

/// Pitches and rolls a drone's model a degree a frame: nose up for the take-off, nose down to fly, and back to level.
class FlyingObjectAnimations : public Component {
public:
    /// The drone's model, which the tilts turn in world space; the scenes name it as they do the gunship's body.
    Ref<Transform> helicopterTransform;
    float frontTiltDegrees = 0;
    float backTiltDegrees = 0;
    float sidesTiltDegrees = 0;

    static void Describe(Type<FlyingObjectAnimations>& type);

    void StartFrontTilt();
    void StartBackTilt();
    void StartLeftTilt();
    void StartRightTilt();
    /// Brings pitch and roll back to level, a degree a frame.
    void StopTilts();
    float GetFrontTiltDegrees() const { return frontTiltDegrees; }

private:
    Routine FrontTilt();
    Routine BackTilt();
    Routine LeftTilt();
    Routine RightTilt();
    Routine ReturnToOriginalRotation();
    /// The model's tilts, which end once it is gone and look at both axes afresh on the way back to level.
    BodyTilt Tilts();

    // The tilt applied last on each axis, which the return to level undoes.
    bool frontTilt = false;
    bool backTilt = false;
    bool leftTilt = false;
    bool rightTilt = false;
};

}  // namespace tessera
