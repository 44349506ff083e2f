/*
 * Four independent components for weapons and their surroundings, each driven by its own frame or
 * physics step. They share no state; two of them look up the player or the main camera anew when
 * they need it, and do without if there is none.
 */
#include "game/player/effects/weapon_props.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"

namespace tessera {

void MuzzleFX::Describe(Type<MuzzleFX>& type) {
    type.Field("scaleParam", &MuzzleFX::scaleParam)
        .Field("scaleVector", &MuzzleFX::scaleVector)
        .Field("rotationSpeed", &MuzzleFX::rotationSpeed);
}
TESSERA_CLASS(MuzzleFX);

void MuzzleFX::OnFrame() {
    // While time stands still the flash keeps its last shape.
    if (Time::Scale() == 0) return;
    // A scaleParam of 0.5 gives a factor between 0.5 and 1.5, and below, a rotationSpeed of 0.5
    // gives a roll between 0 and 45 degrees.
    transform().SetLocalScale(scaleVector * rng_.Range(scaleParam, 3 * scaleParam));
    const Vec3 angles = transform().localEuler();
    transform().SetLocalEuler({angles.x, angles.y, rng_.Range(0.0f, 90 * rotationSpeed)});
}

void deactivateLens::Describe(Type<deactivateLens>& type) {
    type.Field("Lens", &deactivateLens::Lens);
}
TESSERA_CLASS(deactivateLens);

void deactivateLens::OnFrame() {
    const Ref<FPSPlayer> player = Locator::Get<FPSPlayer>();
    if (Lens && player) Lens->SetActive(!player->zoomed);
}

void AddForceRBody::Describe(Type<AddForceRBody>& type) {
    type.Field("thrustback", &AddForceRBody::thrustback)
        .Field("thrustup", &AddForceRBody::thrustup)
        .Field("rb", &AddForceRBody::rb)
        .Field("shouldIthrow", &AddForceRBody::shouldIthrow);
}
TESSERA_CLASS(AddForceRBody);

void AddForceRBody::OnPhysicsStep() {
    // The flag is cleared before the body and camera are looked up, so a step that lacks either
    // uses up the throw. Setting it again throws again.
    if (!std::exchange(shouldIthrow, false)) return;
    if (!rb) rb = Get<Rigidbody>();
    const Ref<Camera> camera = Camera::Main();
    if (rb && camera) rb->AddForce(camera->transform().DirectionToWorld({0, thrustup, thrustback}));
}

void WeaponSpawn::Describe(Type<WeaponSpawn>& type) {
    type.Field("gunPrefab", &WeaponSpawn::gunPrefab).Field("spawnTime", &WeaponSpawn::spawnTime);
    type.State("gunInstance", &WeaponSpawn::gunInstance).State("timeLeft", &WeaponSpawn::timeLeft);
}
TESSERA_CLASS(WeaponSpawn);

void WeaponSpawn::OnFrame() {
    // A present weapon holds the timer at its full length, so the countdown starts once
    // gunInstance is empty. As timeLeft begins at 0, the first weapon appears without the wait.
    if (gunInstance || timeLeft > spawnTime) {
        timeLeft = spawnTime;
        return;
    }
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    gunInstance = Spawn(gunPrefab, transform().position(), transform().rotation());
    timeLeft = spawnTime;
}

}  // namespace tessera
