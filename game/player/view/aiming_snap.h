#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace tessera {

class SmoothMouseLook;

/// Aim assist for thumbs. Its object looks where the player alone would look; while an enemy stands there, the camera
/// turns onto that enemy and the look slows. A mouse is left alone.
class AimingSnap : public Component {
public:
    Ref<Object> player;
    Ref<Object> cameraObject;
    float snapSensitivity = 0;
    float distanceToCheck = 0;
    LayerMask layerMask;

    static void Describe(Type<AimingSnap>& type);

    /// Lines its object up with the camera.
    void SetPosition();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { Restore(); }

    void SnapTo(Object& enemy);
    void Restore();

    Ref<SmoothMouseLook> smoothMouseLook;
    Ref<SmoothMouseLook> thisSmoothMouseLook;
    std::optional<CastHit> hit;
    bool hasSeenEnemy = false;
    float originalSensitivity = 0;
};

}  // namespace tessera
