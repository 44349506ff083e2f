#include "game/player/touch/look_zone.h"

#include "engine/input/virtual_input.h"

namespace tessera {

void LookZone::Describe(Type<LookZone>& type) {
    type.Field("sensitivity", &LookZone::sensitivity);
}
TESSERA_CLASS(LookZone);

void LookZone::OnDrag(const Pointer& pointer) {
    // In the canvas's units, so that a swipe turns as far on a fine screen as on a coarse one.
    const Vec2 travel = transform().PointToLocal(transform().position() + Vec3(pointer.travel, 0));
    VirtualInput::AddTravel("Mouse X", travel.x * sensitivity);
    VirtualInput::AddTravel("Mouse Y", travel.y * sensitivity);
}

}  // namespace tessera
