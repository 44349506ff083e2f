/*
 * Delivers damage as a message, named by methodName, that is sent up from the object hit. One
 * sender waits for an overlap and then destroys its own object; the other casts a ray on each call
 * and can be used again.
 */
#include "game/player/effects/damage_senders.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace tessera {

void ContactDamageSender::Describe(Type<ContactDamageSender>& type) {
    type.Field("damage", &ContactDamageSender::damage).Field("methodName", &ContactDamageSender::methodName);
}
TESSERA_CLASS(ContactDamageSender);

void ContactDamageSender::OnOverlapStart(Collider& other) {
    // It lasts to the end of the frame, and a body with two colliders must not be hurt twice.
    SetEnabled(false);
    other.object().SendUp(methodName, damage);
    Destroy(Ref<Object>(&object()));
}

void RayDamageSender::Describe(Type<RayDamageSender>& type) {
    type.Field("mask", &RayDamageSender::mask)
        .Field("maxDistance", &RayDamageSender::maxDistance)
        .Field("methodName", &RayDamageSender::methodName)
        .Field("hitSound", &RayDamageSender::hitSound);
    type.Method("SendDamage", &RayDamageSender::SendDamage);
}
TESSERA_CLASS(RayDamageSender);

void RayDamageSender::SendDamage(float damage) {
    // The ray starts at this object and runs along its forward axis. Without a hit within
    // maxDistance on the mask's layers, there is neither a message nor a sound.
    const std::optional<CastHit> hit =
        Physics::CastRay(transform().position(), transform().forward(), maxDistance, mask);
    if (!hit) return;
    hit->object().SendUp(methodName, damage);
    // The sound needs an AudioSource on this same object; the damage does not.
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayOnTop(hitSound);
}

}  // namespace tessera
