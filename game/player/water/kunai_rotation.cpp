/*
 * Turns the object each frame by its speeds times the frame time, so 90 gives 1.8 degrees in 0.02
 * seconds.
 */
#include "game/player/water/kunai_rotation.h"

namespace tessera {

void KunaiRotation::Describe(Type<KunaiRotation>& type) {
    type.Field("xSpeed", &KunaiRotation::xSpeed)
        .Field("ySpeed", &KunaiRotation::ySpeed)
        .Field("zSpeed", &KunaiRotation::zSpeed);
}
TESSERA_CLASS(KunaiRotation);

void KunaiRotation::OnFrame() {
    transform().TurnLocal(Vec3{xSpeed, ySpeed, zSpeed} * Time::Delta());
}

}  // namespace tessera
