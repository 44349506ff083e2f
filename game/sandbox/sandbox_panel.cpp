/*
 * Carries out the sandbox panel's controls on the main camera, the game clock and the current
 * atmosphere. The scene's own daylight is saved on the first frame, before a control can replace
 * it, so that it can be chosen again later. Dropped crates are kept in a list, oldest first, which
 * limits how many exist.
 */
#include "game/sandbox/sandbox_panel.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"

namespace tessera {
namespace {

constexpr float kSlowMotion = 0.2f;
constexpr float kDropDistance = 9;
constexpr float kDropHeight = 3;
constexpr int kMostCrates = 24;

}  // namespace

void SandboxPanel::Daylight::Describe(Type<Daylight>& type) {
    type.Field("ambient", &Daylight::ambient).Field("horizon", &Daylight::horizon).Field("sky", &Daylight::sky);
}

void SandboxPanel::Describe(Type<SandboxPanel>& type) {
    type.Field("crate", &SandboxPanel::crate).Field("fieldOfViewText", &SandboxPanel::fieldOfViewText);
    type.Field("laterDaylights", &SandboxPanel::laterDaylights);
    type.Method("DropCrate", &SandboxPanel::DropCrate).Method("SetFieldOfView", &SandboxPanel::SetFieldOfView);
    type.Method("SetSlowMotion", &SandboxPanel::SetSlowMotion).Method("SetDaylight", &SandboxPanel::SetDaylight);
    type.Method("ViewFrom", &SandboxPanel::ViewFrom);
}
TESSERA_CLASS(SandboxPanel);

void SandboxPanel::OnFirstFrame() {
    const Atmosphere& atmosphere = Atmosphere::Current();
    // The braces fill Daylight in the order its fields are declared, with the fog colour as the
    // horizon.
    ownDaylight_ = {atmosphere.ambient, atmosphere.fog.color, atmosphere.sky};
}

void SandboxPanel::DropCrate() {
    // At 24 crates the oldest goes before the new one comes, so the list does not grow past that.
    if (Size(crates_) == kMostCrates) {
        Destroy(crates_.front());
        crates_.erase(crates_.begin());
    }
    const Transform& eye = Camera::Main()->transform();
    // The view direction is flattened and normalized first, so the crate starts 9 ahead and 3 up
    // however far the camera is pitched.
    const Vec3 above = eye.position() + Normalized(Flat(eye.forward())) * kDropDistance + kUp * kDropHeight;
    crates_.push_back(Spawn(crate, above + Random::InSphere(), Random::Rotation()));
}

void SandboxPanel::SetFieldOfView(float degrees) {
    Camera::Main()->fieldOfView = degrees;
    // The camera keeps the exact angle and only the text is rounded: 72.6 reads as 73°.
    fieldOfViewText->text = fmt::format("{}°", RoundToInt(degrees));
}

void SandboxPanel::SetSlowMotion(bool on) {
    Time::SetScale(on ? kSlowMotion : 1);
}

void SandboxPanel::SetDaylight(int index) {
    // Index 0 is the saved daylight, so index 2 reads laterDaylights[1].
    const Daylight& daylight = index == 0 ? ownDaylight_ : At(laterDaylights, index - 1);
    Atmosphere& atmosphere = Atmosphere::Current();
    atmosphere.ambient = daylight.ambient;
    atmosphere.fog.color = daylight.horizon;
    atmosphere.sky = daylight.sky;
}

void SandboxPanel::ViewFrom(Ref<Object> viewpoint) {
    Transform& eye = Camera::Main()->transform();
    eye.SetPosition(viewpoint->transform().position());
    eye.SetRotation(viewpoint->transform().rotation());
}

}  // namespace tessera
