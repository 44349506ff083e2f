/*
 * Turns objects in two simple ways: MouseLook by mouse movement, within limits, and LookAtPlayer
 * toward the main camera's player. Both take their reference in the first frame, a starting
 * rotation or the player, and set the rotation anew in later ones.
 */
#include "game/player/view/simple_looks.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/player/view/camera_kick.h"

namespace tessera {
namespace {

/// Takes off at most one whole turn before it clamps.
float Limited(float angle, float min, float max) {
    // With limits of ±360, 365 becomes 5, so turning can go on without end. 800 only comes down to
    // 440 and is clamped to 360.
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Clamp(angle, min, max);
}

}  // namespace

void MouseLook::Describe(Type<MouseLook>& type) {
    type.Field("axes", &MouseLook::axes)
        .Field("sensitivityX", &MouseLook::sensitivityX)
        .Field("sensitivityY", &MouseLook::sensitivityY)
        .Field("minimumX", &MouseLook::minimumX)
        .Field("maximumX", &MouseLook::maximumX)
        .Field("minimumY", &MouseLook::minimumY)
        .Field("maximumY", &MouseLook::maximumY);
    type.State("rotationX", &MouseLook::rotationX).State("rotationY", &MouseLook::rotationY);
}
TESSERA_CLASS(MouseLook);

void MouseLook::OnFirstFrame() {
    // Keeps physics from turning the body against the look.
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->freezeRotation = Axes::All;
    originalRotation = transform().localRotation();
}

void MouseLook::OnFrame() {
    // Rebuilt from the starting rotation each frame, so errors don't pile up, but a turn made by
    // other code is overwritten.
    Quat rotation = originalRotation;
    if (axes != RotationAxes::MouseY) {
        rotationX = Limited(rotationX + Input::Axis("Mouse X") * sensitivityX, minimumX, maximumX);
        rotation *= AroundAxis(kUp, rotationX);
    }
    if (axes != RotationAxes::MouseX) {
        rotationY = Limited(rotationY + Input::Axis("Mouse Y") * sensitivityY, minimumY, maximumY);
        // Multiplied in after the yaw, so the pitch is about the already turned sideways axis and
        // adds no roll.
        rotation *= AroundAxis(kLeft, rotationY);
    }
    transform().SetLocalRotation(rotation);
}

void LookAtPlayer::Describe(Type<LookAtPlayer>& type) {
    type.Field("neutral_Y", &LookAtPlayer::neutral_Y).Field("damping", &LookAtPlayer::damping);
    type.State("player_ref", &LookAtPlayer::player_ref);
}
TESSERA_CLASS(LookAtPlayer);

void LookAtPlayer::OnFirstFrame() {
    player_ref = CameraKick::PlayerOfMainCamera();
}

void LookAtPlayer::OnFrame() {
    if (!player_ref) return;
    const Vec3 toPlayer = player_ref->transform().position() - transform().position();
    if (!neutral_Y) return transform().Face(toPlayer);
    const Quat now = transform().rotation();
    // The share turned is frame time times damping: a damping of 3 and a frame of 0.02 seconds
    // give 6 percent of what remains. At the default of 0 the object doesn't turn.
    transform().SetRotation(Slerp(now, Facing(Flat(toPlayer), kUp, now), Time::Delta() * damping));
}

}  // namespace tessera
