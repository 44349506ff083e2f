#pragma once

#include <optional>

#include "engine/physics/contact.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Tether;

/// Lets the player pick up a loose body with the carry button, carry it before the camera, drop it or throw it.
class DragRigidbody : public Component, public ContactListener {
public:
    float reachDistance = 2.5f;
    float throwForce = 7;
    LayerMask layersToDrag;

    static void Describe(Type<DragRigidbody>& type);

    /// Lets go of the held body.
    void DropObject();
    /// Carries the body that was grabbed `distance` from the camera, for as long as use is held.
    Routine DragObject(float distance);

    const Ref<Rigidbody>& Held() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactStart(const Collision& collision) override;

    bool CanCarry() const;
    /// What loose body the camera looks at within reach, if any.
    std::optional<CastHit> InReach() const;
    /// The touch HUD's carry button while there is something to carry, and its throw button while it is carried.
    void ShowTouchButtons();
    void Grab();
    /// The held body, as it was before it was grabbed.
    void Restore();

    float reachDistanceAmt = 2.5f;
    Ref<Tether> springJoint;
    float oldDrag = 0;
    float oldAngularDrag = 0;
    bool dragState = false;
    Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    Ref<FPSPlayer> FPSPlayerComponent;
    Ref<InputControl> InputComponent;
    Ref<Transform> mainCamTransform;
};

}  // namespace tessera
