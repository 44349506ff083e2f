#include "game/enemies/body_tilt.h"

#include <optional>

namespace tessera {
namespace {

/// Degrees a frame.
constexpr float kStep = 1;
/// A whole turn: the tilts that lean back or to the right count down from it.
constexpr float kTurn = 360;

Vec3 Angles(const BodyTilt& tilt) {
    const Ref<Transform> body = tilt.body();
    return body ? body->euler() : Vec3();
}

void SetAngles(const BodyTilt& tilt, Vec3 degrees) {
    if (const Ref<Transform> body = tilt.body()) body->SetEuler(degrees);
}

bool Ended(const BodyTilt& tilt) {
    return tilt.endWithoutBody && !tilt.body();
}

/// One step of the way back to level on one axis, undoing a lean toward `lower` or `raise`; true once it is level.
bool LevelOut(float& angle, bool lower, bool raise) {
    if (angle <= kStep || (!lower && !raise)) {
        angle = 0;
        return true;
    }
    angle += lower ? -kStep : kStep;
    return false;
}

}  // namespace

Routine LeanBody(BodyTilt tilt, int axis, bool up, const float& degrees, bool holdOthers) {
    std::optional<Vec3> start;
    if (holdOthers) {
        if (Ended(tilt)) co_return;
        start = Angles(tilt);
    }
    // It stops after the step that reaches its angle.
    for (float angle = up ? 0 : kTurn;; angle += up ? kStep : -kStep) {
        co_await EndOfFrame();
        if (Ended(tilt)) co_return;
        Vec3 angles = start ? *start : Angles(tilt);
        angles[axis] = angle;
        SetAngles(tilt, angles);
        if (up ? angle >= degrees : angle <= kTurn - degrees) co_return;
    }
}

Routine LevelBody(BodyTilt tilt, bool& front, bool& back, bool& left, bool& right) {
    bool pitchLevel = false;
    bool rollLevel = false;
    while (true) {
        co_await EndOfFrame();
        if (Ended(tilt)) co_return;
        Vec3 angles = Angles(tilt);
        const bool pitchNow = LevelOut(angles.x, front, back);
        const bool rollNow = LevelOut(angles.z, left, right);
        pitchLevel = pitchNow || (tilt.levelStaysLevel && pitchLevel);
        rollLevel = rollNow || (tilt.levelStaysLevel && rollLevel);
        SetAngles(tilt, angles);
        if (pitchLevel && rollLevel) {
            front = back = left = right = false;
            co_return;
        }
    }
}

}  // namespace tessera
