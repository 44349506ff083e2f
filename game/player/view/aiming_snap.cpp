/*
 * Keeps its object at the player's place and the camera's height, and casts a ray ahead of it
 * unless keys and mouse were used last. An enemy hit leads to SnapTo, anything else to Restore,
 * and hasSeenEnemy makes the undoing happen once per sighting. Both write to the camera's look and
 * to the one on its own object, so OnFrame waits until both are known.
 */
#include "game/player/view/aiming_snap.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/player/view/smooth_mouse_look.h"

namespace tessera {

void AimingSnap::Describe(Type<AimingSnap>& type) {
    type.Field("player", &AimingSnap::player)
        .Field("cameraObject", &AimingSnap::cameraObject)
        .Field("snapSensitivity", &AimingSnap::snapSensitivity)
        .Field("distanceToCheck", &AimingSnap::distanceToCheck)
        .Field("layerMask", &AimingSnap::layerMask);
    type.State("hasSeenEnemy", &AimingSnap::hasSeenEnemy)
        .State("originalSensitivity", &AimingSnap::originalSensitivity);
    type.Method("SetPosition", &AimingSnap::SetPosition);
    // After the sights, which set the sensitivity in every frame too.
    type.Runs(Order::Late, Phase::Frame);
}
TESSERA_CLASS(AimingSnap);

void AimingSnap::OnFirstFrame() {
    if (cameraObject) smoothMouseLook = cameraObject->Get<SmoothMouseLook>();
    // The camera's value stands for both looks: Restore writes it to the one on this object too.
    if (smoothMouseLook) originalSensitivity = smoothMouseLook->sensitivity;
    thisSmoothMouseLook = Get<SmoothMouseLook>();
    CallAfter(1, "SetPosition");
}

void AimingSnap::SetPosition() {
    if (!cameraObject) return;
    transform().SetPosition(cameraObject->transform().position());
    transform().SetRotation(cameraObject->transform().rotation());
}

void AimingSnap::OnFrame() {
    if (!player || !smoothMouseLook || !thisSmoothMouseLook) return;
    const Vec3 eyes = Flat(player->transform().position()) + kUp * cameraObject->transform().position().y;
    transform().SetPosition(eyes);

    // Cleared before the device test, so that switching to a mouse ends a snap through Restore
    // instead of reusing an old hit.
    hit.reset();
    if (Input::LastDevice() != InputDevice::KeysAndMouse) {
        hit = Physics::CastRay(eyes, transform().forward(), distanceToCheck, layerMask);
    }
    if (hit && hit->object().tag() == Tag::kEnemy) {
        SnapTo(hit->object());
    } else {
        Restore();
    }
}

void AimingSnap::SnapTo(Object& enemy) {
    hasSeenEnemy = true;
    smoothMouseLook->currentEnemy = Ref<Object>(&enemy);
    smoothMouseLook->isSnapping = true;
    smoothMouseLook->sensitivityAmt = thisSmoothMouseLook->sensitivityAmt = snapSensitivity;
}

// OnDisable calls this too, perhaps before the first frame has found the looks, hence the null
// tests.
void AimingSnap::Restore() {
    // Only once: doing it for every wall in view would undo the slower look down the sights.
    if (!std::exchange(hasSeenEnemy, false) || !smoothMouseLook || !thisSmoothMouseLook) return;
    smoothMouseLook->currentEnemy = {};
    smoothMouseLook->isSnapping = false;
    smoothMouseLook->sensitivityAmt = thisSmoothMouseLook->sensitivityAmt = originalSensitivity;
}

}  // namespace tessera
