/*
 * Turns an object by look input and recoil, easing its rotation toward the angles they add up to.
 * SmoothLook holds the shared steps: Begin sets the starting heading and input, CanLook gates each
 * frame, ReadLookInput updates the angles, and EaseTowards or FollowInput applies them. The order
 * matters, because the easing uses the angles just read and divides by a time scale that CanLook
 * has found to be above zero. The two subclasses differ in where they find the input, in aim
 * assist and in capturing the mouse.
 */
#include "game/player/view/smooth_mouse_look.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/view/camera_kick.h"

namespace tessera {

void SmoothLook::Describe(Type<SmoothLook>& type) {
    type.Field("sensitivity", &SmoothLook::sensitivity)
        .Field("minimumX", &SmoothLook::minimumX)
        .Field("maximumX", &SmoothLook::maximumX)
        .Field("minimumY", &SmoothLook::minimumY)
        .Field("maximumY", &SmoothLook::maximumY)
        .Field("smoothSpeed", &SmoothLook::smoothSpeed)
        .Field("mouseSmoothSpeed", &SmoothLook::mouseSmoothSpeed);
    type.State("input", &SmoothLook::input)
        .State("sensitivityAmt", &SmoothLook::sensitivityAmt)
        .State("rotationX", &SmoothLook::rotationX)
        .State("rotationY", &SmoothLook::rotationY)
        .State("recoilX", &SmoothLook::recoilX)
        .State("recoilY", &SmoothLook::recoilY)
        .State("inputY", &SmoothLook::inputY)
        .State("originalRotation", &SmoothLook::originalRotation);
    type.Method("ClampAngle", &SmoothLook::ClampAngle);
}

// The remainder keeps the sign: 725 becomes 5, and -370 becomes -10.
float SmoothLook::ClampAngle(float angle, float min, float max) {
    return Clamp(std::fmod(angle, 360.0f), min, max);
}

void SmoothLook::CarryOnFromView() {
    originalRotation = AroundAxis(kUp, transform().euler().y);
    rotationX = recoilX = recoilY = 0;
    // The height of the forward direction is the sine of the pitch, so 0.5 means 30 degrees up.
    // The inner clamp stops a rounding error just past 1 from making asin return NaN.
    const float up = Degrees(std::asin(Clamp(transform().forward().y, -1.0f, 1.0f)));
    rotationY = inputY = ClampAngle(up, minimumY, maximumY);
}

// The heading starts from the main camera, not from this object; without a camera it stays as it
// was. The source may be null, and CanLook then stays false.
void SmoothLook::Begin(const Ref<InputControl>& source) {
    input = source;
    sensitivityAmt = sensitivity;
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->freezeRotation = Axes::All;
    if (const Ref<Camera> camera = Camera::Main()) originalRotation = AroundAxis(kUp, camera->transform().euler().y);
}

bool SmoothLook::CanLook() const {
    return input && Time::Scale() > 0 && Time::EvenDelta() > 0;
}

void SmoothLook::ReadLookInput() {
    const Vec2 turn = Vec2(input->lookX, input->lookY) * sensitivityAmt * Time::Scale();
    rotationX += turn.x;
    rotationY += turn.y;

    // Recoil piles up apart from the look until it would pass a limit.
    if (recoilY > maximumY - turn.y) rotationY += std::exchange(recoilY, 0.0f);
    if (recoilX > maximumX - turn.x) rotationX += std::exchange(recoilX, 0.0f);

    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    // The limits are shifted by the recoil so that the sum stays within them. With a recoil of 5
    // and a maximum of 85, rotationY stops at 80 and inputY at 85.
    rotationY = ClampAngle(rotationY, minimumY - recoilY, maximumY - recoilY);
    inputY = rotationY + recoilY;
}

Quat SmoothLook::Heading() const {
    return originalRotation * AroundAxis(kUp, rotationX + recoilX);
}

void SmoothLook::EaseTowards(Quat heading) {
    const float speed = Input::LastDevice() == InputDevice::KeysAndMouse ? mouseSmoothSpeed : smoothSpeed;
    // At normal time scale, a speed of 0.35 gives a share of 0.35 in a 60th of a second and 0.7 in
    // a 30th.
    const float share = speed * Time::EvenDelta() * 60 / Time::Scale();
    transform().SetRotation(Slerp(transform().rotation(), heading * AroundAxis(kLeft, inputY), share));
}

void SmoothLook::FollowInput() {
    EaseTowards(Heading());
    // The shortest way between two headings tilts the horizon.
    const Vec3 angles = transform().euler();
    transform().SetEuler({angles.x, angles.y, 0});
}

void SmoothMouseLook::Describe(Type<SmoothMouseLook>& type) {
    type.Extends<SmoothLook>();
    type.State("isSnapping", &SmoothMouseLook::isSnapping).State("currentEnemy", &SmoothMouseLook::currentEnemy);
    // Between the input and the gun, so that a shot goes where this frame's turn has pointed.
    type.Runs(Order::Early, Phase::Frame);
}
TESSERA_CLASS(SmoothMouseLook);

void SmoothMouseLook::OnFirstFrame() {
    const Ref<FPSPlayer> player = Locator::Get<FPSPlayer>();
    // The search of the scene is for when there is no player; a player without an InputControl
    // leaves the look idle.
    Begin(player ? player->Get<InputControl>() : Find::ByType<InputControl>());
}

void SmoothMouseLook::OnFrame() {
    if (!CanLook()) return;
    // Input is read even while snapping, so the player's own heading stays current for when the
    // snap ends.
    ReadLookInput();
    if (!isSnapping) {
        FollowInput();
    } else if (currentEnemy && currentEnemy->activeInScene()) {
        // The enemy supplies only the heading; the pitch is still the player's.
        EaseTowards(Facing(Flat(currentEnemy->transform().position() - transform().position()), kUp, Heading()));
    }
}

void SmoothMouseLookKeyboard::Describe(Type<SmoothMouseLookKeyboard>& type) {
    type.Extends<SmoothLook>().Runs(Order::Early, Phase::Frame);
}
TESSERA_CLASS(SmoothMouseLookKeyboard);

void SmoothMouseLookKeyboard::OnFirstFrame() {
    const Ref<Object> player = CameraKick::PlayerOfMainCamera();
    Begin(player ? player->Get<InputControl>() : Ref<InputControl>());
}

void SmoothMouseLookKeyboard::OnFrame() {
    // Comes before the early return, so that a pause also releases the mouse.
    Input::SetMouseCaptured(CanLook());
    if (!CanLook()) return;
    ReadLookInput();
    FollowInput();
}

}  // namespace tessera
