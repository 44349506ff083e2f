/*
 * Registers the components that mark things in a scene. Most only carry references or label an
 * object; the camera marker alone acts, adding itself to the locator.
 */
#include "game/core/helpers/scene_markers.h"

#include "game/core/locator.h"

namespace tessera {

void nightVisionLocateStuff::Describe(Type<nightVisionLocateStuff>& type) {
    type.Field("Mask", &nightVisionLocateStuff::Mask);
    type.Field("directionalLight", &nightVisionLocateStuff::directionalLight);
}
TESSERA_CLASS(nightVisionLocateStuff);

void strafeStuff::Describe(Type<strafeStuff>& type) {
    type.Field("truck", &strafeStuff::truck).Field("clampPivot", &strafeStuff::clampPivot);
}
TESSERA_CLASS(strafeStuff);

// Done on creation, so first-frame code can already look the camera up.
void GameCamera::OnCreate() {
    Locator::Add(*this);
}
TESSERA_CLASS(GameCamera);

TESSERA_CLASS(README);
TESSERA_CLASS(PlayerPresets);
TESSERA_CLASS(AutoAndroidOff);
TESSERA_CLASS(MasterVolume);

}  // namespace tessera
