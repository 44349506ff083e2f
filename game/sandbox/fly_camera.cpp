/*
 * Flies a camera by mouse, stick and keys, turning it first so that each frame's movement follows
 * the new view.
 */
#include "game/sandbox/fly_camera.h"

#include "engine/input/input.h"
#include "engine/input/virtual_input.h"

namespace tessera {
namespace {

constexpr float kDegreesPerMouseUnit = 4;
constexpr float kStickDegreesPerSecond = 150;
constexpr float kStickDeadZone = 0.2f;
// Short of 90, where looking straight up or down would leave yaw without a clear direction.
constexpr float kSteepestPitch = 89;
/// In multiples of its speed, each second.
constexpr float kAcceleration = 12;

}  // namespace

void FlyCamera::Describe(Type<FlyCamera>& type) {
    type.Field("speed", &FlyCamera::speed).Field("sprintFactor", &FlyCamera::sprintFactor);
}
TESSERA_CLASS(FlyCamera);

void FlyCamera::OnFrame() {
    Input::SetMouseCaptured(Input::KeyHeld("Mouse Right"));
    Look();
    Fly();
}

void FlyCamera::OnDisable() {
    // Without this, disabling the component with the button held would leave the mouse captured.
    Input::SetMouseCaptured(false);
}

void FlyCamera::Look() {
    Vec2 turn = Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) * kDegreesPerMouseUnit;
    const Vec2 stick{Input::Axis("Joystick Look X"), Input::Axis("Joystick Look Y")};
    // Mouse movement is already a distance, but the stick is a rate and needs the frame's time.
    // Multiplying by its length squares the tilt: at 0.5 it turns by 37.5 degrees a second, not
    // 75.
    if (Length(stick) > kStickDeadZone) turn += stick * Length(stick) * kStickDegreesPerSecond * Time::RealDelta();
    if (turn == Vec2()) return;

    const Vec3 angles = transform().euler();
    // An angle of 350 has to count as -10 before the clamp, or it would jump to the limit.
    const float pitch = Clamp(AngleBetween(0, angles.x) - turn.y, -kSteepestPitch, kSteepestPitch);
    transform().SetEuler({pitch, angles.y + turn.x, 0});
}

void FlyCamera::Fly() {
    const Vec3 stick{VirtualInput::Axis("Horizontal"), 0, VirtualInput::Axis("Vertical")};
    const Vec3 direction = transform().DirectionToWorld(stick) + kUp * Input::Axis("Fly Up");
    // Clamped before scaling, so that flying diagonally is no faster.
    const Vec3 wanted = ClampLength(direction, 1) * speed * (Input::Held("Sprint") ? sprintFactor : 1);

    // Real time, so that one can fly round a paused scene.
    const float seconds = std::min(Time::RealDelta(), static_cast<float>(Time::kLongestFrame));
    // From rest, normal speed is reached in a twelfth of a second, whatever the speed is.
    velocity_ = MoveTowards(velocity_, wanted, kAcceleration * speed * seconds);
    if (velocity_ != Vec3()) transform().Move(velocity_ * seconds);
}

}  // namespace tessera
