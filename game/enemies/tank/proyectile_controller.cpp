/*
 * Settles what a flying shell does at its first hit. Contacts and overlaps both lead to Spend,
 * which latches `spent`, so the first hit decides and later reports are dropped. A contact with
 * anything spends the shell, but an overlap does so only with an enemy. The spent object lives on
 * for kSpentSeconds, undrawn and without its box, because the hit sound plays from its own
 * AudioSource.
 */
#include "game/enemies/tank/proyectile_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/drawable.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/enemies/enemy_common.h"
#include "game/player/fps_player.h"

namespace tessera {

void proyectileController::Describe(Type<proyectileController>& type) {
    type.Field("damage", &proyectileController::damage).State("hitSound", &proyectileController::hitSound);
    type.Field("sound", &proyectileController::sound).Field("explosionPrefab", &proyectileController::explosionPrefab);
    type.Method("HitExplosion", &proyectileController::HitExplosion);
}
TESSERA_CLASS(proyectileController);

void proyectileController::OnFirstFrame() {
    hitSound = Get<AudioSource>();
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(true);
    if (hitSound) {
        hitSound->clip = sound;
        hitSound->loop = false;
    }
}

void proyectileController::OnContactStart(const Collision& collision) {
    // One burst: the shell may still touch other things in the step after it struck.
    if (spent) return;
    Object& other = collision.object();
    Log::Info("{}", other.tag());
    if (other.tag() == Tag::kPlayer) {
        if (hitSound) hitSound->Play();
        if (const Ref<FPSPlayer> player = other.Get<FPSPlayer>()) player->ApplyDamage(damage);
        Log::Info("Player Hit!!");
    } else if (other.tag() == Tag::kEnemy) {
        HurtEnemy(other);
    }
    Spend();
}

void proyectileController::OnOverlapStart(Collider& other) {
    if (spent) return;
    Log::Info("Projectile trigger with: {}", other.object().tag());
    // Returns without spending, so the shell flies on through other triggers; the player is hurt
    // through a contact, not here.
    if (other.object().tag() != Tag::kEnemy) return;
    HurtEnemy(other.object());
    Spend();
}

// `damage` plays no part here: it is taken from the player alone.
void proyectileController::HurtEnemy(Object& enemy) {
    Log::Info("NPC Hit!!");
    KillOutright(enemy);
}

void proyectileController::Spend() {
    spent = true;
    HitExplosion();
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(false);
    // The burst takes the shell's place while its sound plays out.
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->SetVelocity({});
    for (const Ref<Drawable>& look : object().GetAllBelow<Drawable>()) look->SetEnabled(false);
    Destroy(object(), kSpentSeconds);
}

void proyectileController::HitExplosion() {
    // The burst is a separate object with its own timer, so it outlasts the shell: 4 seconds
    // against 0.5.
    Destroy(Spawn(explosionPrefab, transform().position()), kExplosionSeconds);
}

}  // namespace tessera
