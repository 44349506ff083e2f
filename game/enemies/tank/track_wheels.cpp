/*
 * Compares the object's position and yaw with those of the frame before, and turns the difference
 * into wheel rotation and a switch for the dust.
 */
#include "game/enemies/tank/track_wheels.h"

#include "engine/particles/particle_emitter.h"

namespace tessera {

void TrackWheels::Describe(Type<TrackWheels>& type) {
    type.Field("leftWheels", &TrackWheels::leftWheels).Field("rightWheels", &TrackWheels::rightWheels);
    type.Field("wheelRadius", &TrackWheels::wheelRadius).Field("trackGauge", &TrackWheels::trackGauge);
    type.Field("dust", &TrackWheels::dust).Field("dustSpeed", &TrackWheels::dustSpeed);
}
TESSERA_CLASS(TrackWheels);

// Without these starting values the first late frame would take the whole distance from the
// members' initial values as travel.
void TrackWheels::OnFirstFrame() {
    lastPosition = transform().position();
    lastYaw = transform().euler().y;
}

void TrackWheels::OnLateFrame() {
    const Vec3 now = transform().position();
    const float yaw = transform().euler().y;
    const float ahead = Dot(now - lastPosition, transform().forward());
    // Turning clockwise, the left track runs forward and the right one back.
    const float swing = Radians(AngleBetween(lastYaw, yaw)) * trackGauge;
    // A clockwise turn of 10 degrees on the spot gives a swing of about 0.21 units at gauge 1.2,
    // so with radius 0.3 the left wheels roll 40 degrees forward and the right ones 40 back.
    Roll(leftWheels, ahead + swing, wheelRadius);
    Roll(rightWheels, ahead - swing, wheelRadius);
    if (dust && Time::Delta() > 0) {
        const bool moving = Length(Flat(now - lastPosition)) / Time::Delta() > dustSpeed || std::abs(swing) > 0.01f;
        // The emitter is called only when the answer changes, not on every frame of movement.
        if (moving != dusting) moving ? dust->Play() : dust->Stop();
        dusting = moving;
    }
    lastPosition = now;
    lastYaw = yaw;
}

void TrackWheels::Roll(const std::vector<Ref<Transform>>& wheels, float distance, float radius) {
    if (radius <= 0) return;
    for (const Ref<Transform>& wheel : wheels) {
        if (wheel) wheel->TurnLocal({Degrees(distance / radius), 0, 0});
    }
}

}  // namespace tessera
