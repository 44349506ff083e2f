/*
 * Describes the atmosphere's settings and decides which atmosphere counts. Enabling one puts it in
 * the running list and disabling takes it out. Active reads the front of that list, while Current
 * goes on to search the scene and at last makes an atmosphere itself.
 */
#include "engine/render/atmosphere.h"

#include "engine/scene/find.h"
#include "engine/scene/running_list.h"

namespace tessera {

void Fog::Describe(Type<Fog>& type) {
    type.Field("enabled", &Fog::enabled).Field("mode", &Fog::mode).Field("color", &Fog::color);
    type.Field("start", &Fog::start).Field("end", &Fog::end).Field("density", &Fog::density);
}

void Sky::Describe(Type<Sky>& type) {
    type.Field("color", &Sky::color).Field("stars", &Sky::stars);
    type.Field("sunColor", &Sky::sunColor).Field("sunSize", &Sky::sunSize).Field("toSun", &Sky::toSun);
    type.Field("clouds", &Sky::clouds).Field("cloudColor", &Sky::cloudColor);
    type.Field("cloudHeight", &Sky::cloudHeight).Field("wind", &Sky::wind);
}

void Atmosphere::Describe(Type<Atmosphere>& type) {
    type.Field("ambient", &Atmosphere::ambient).Field("fog", &Atmosphere::fog).Field("sky", &Atmosphere::sky);
}
TESSERA_CLASS(Atmosphere);

void Atmosphere::OnEnable() {
    RunningList<Atmosphere>::Add(*this);
}

void Atmosphere::OnDisable() {
    RunningList<Atmosphere>::Remove(*this);
}

Ref<Atmosphere> Atmosphere::Active() {
    return AtOrEmpty(RunningList<Atmosphere>::All(), 0);
}

Atmosphere& Atmosphere::Current() {
    if (const Ref<Atmosphere> active = Active()) return *active;
    // While a scene is waking, its own may still be waiting for its turn.
    if (const Ref<Atmosphere> waiting = Find::ByType<Atmosphere>()) return *waiting;
    // Fog is on by default, so it is turned off here, or a scene would turn foggy just because
    // something asked for its atmosphere. This adds an object to the scene, so code that only
    // reads should use Active.
    return *Object::Create("Atmosphere")->Add<Atmosphere>([](Atmosphere& made) { made.fog.enabled = false; });
}

}  // namespace tessera
