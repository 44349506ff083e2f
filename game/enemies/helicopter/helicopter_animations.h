#pragma once

#include "engine/scene/component.h"
#include "game/enemies/body_tilt.h"

namespace tessera {

/// Tilts the helicopter's body a degree a frame: nose up as it takes off, nose down as it fires, and back to level.
class HelicopterAnimations : public Component {
public:
    /// The body that tilts: an object, whatever the name that the scenes give it.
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
    /// The body's tilts, which go on without a body and count an axis level from the step that levelled it.
    BodyTilt Tilts();
};

}  // namespace tessera
