/*
 * Lists a light's fields by name for its type, and has the light join the running list of lights
 * when enabled and leave it when disabled.
 */
#include "engine/render/light.h"

#include "engine/scene/running_list.h"

namespace tessera {

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind).Field("color", &Light::color).Field("intensity", &Light::intensity);
    type.Field("range", &Light::range).Field("spotAngle", &Light::spotAngle).Field("cullingMask", &Light::cullingMask);
}
TESSERA_CLASS(Light);

void Light::OnEnable() {
    RunningList<Light>::Add(*this);
}

void Light::OnDisable() {
    RunningList<Light>::Remove(*this);
}

}  // namespace tessera
