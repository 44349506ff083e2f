/*
 * Flies one pooled bullet or bomb and ends its flight. Enabling the object launches it, and a
 * flight ends by switching the object off, either when its time runs out or at a solid contact, so
 * the same object can be launched again. A contact with the player deals the direct damage; any
 * other contact deals area damage and bursts. An overlap with an enemy kills the enemy and bursts,
 * but the flight goes on.
 */
#include "game/enemies/helicopter/helicopter_bullet.h"

#include "engine/audio/sounds.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/core/scene_names.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/helicopter/bullet_pooling.h"
#include "game/enemies/helicopter/helicopter_names.h"
#include "game/enemies/helicopter/helicopter_sound_manager.h"
#include "game/player/fps_player.h"

namespace tessera {

void HelicopterBullet::Describe(Type<HelicopterBullet>& type) {
    type.Field("damage", &HelicopterBullet::damage).Field("secondsForDestroy", &HelicopterBullet::secondsForDestroy);
    type.Field("speed", &HelicopterBullet::speed).Field("radiusForAreaDamage", &HelicopterBullet::radiusForAreaDamage);
    type.Field("areaDamage", &HelicopterBullet::areaDamage).Field("isBomb", &HelicopterBullet::isBomb);
    type.State("bulletPooling", &HelicopterBullet::bulletPooling);
    type.State("playerObject", &HelicopterBullet::playerObject);
    type.State("helicopterSoundManager", &HelicopterBullet::helicopterSoundManager);
    type.State("helicopterObject", &HelicopterBullet::helicopterObject);
    type.Method("DestroyBullet", &HelicopterBullet::DestroyBullet);
}
TESSERA_CLASS(HelicopterBullet);

void HelicopterBullet::OnCreate() {
    // Looked up at creation because OnFirstFrame reads helicopterObject to get the sound manager.
    helicopterObject = Find::ByName(HelicopterNames::kHelicopter);
    if (helicopterObject) bulletPooling = helicopterObject->Get<BulletPooling>();
}

// Runs for each launch from the pool, so it restores what the last flight changed: OnOverlapStart
// may have left the collider off. The velocity follows the forward direction of this moment, so
// the shooter must have turned the bullet before enabling it.
void HelicopterBullet::OnEnable() {
    StartRoutine("DestroyBullet", DestroyBullet());
    SwitchCollider(true);
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->SetVelocity(transform().forward() * speed);
}

void HelicopterBullet::OnFirstFrame() {
    playerObject = Find::ByName(ObjectName::kPlayer);
    if (helicopterObject) helicopterSoundManager = helicopterObject->Get<HelicopterSoundManager>();
    // The first flight runs two lifetimes side by side; they end together.
    StartRoutine("DestroyBullet", DestroyBullet());
}

Routine HelicopterBullet::DestroyBullet() {
    co_await Seconds(secondsForDestroy);
    object().SetActive(false);
}

void HelicopterBullet::OnContactStart(const Collision& collision) {
    // Several contacts can be reported for one impact. The first switches the object off, and this
    // check keeps the later ones from dealing damage again.
    if (!object().active()) return;
    if (collision.object().tag() == Tag::kPlayer) {
        HurtPlayer(damage);
    } else {
        AreaDamage();
        HitExplosion();
    }
    object().SetActive(false);
}

void HelicopterBullet::OnOverlapStart(Collider& other) {
    if (other.object().tag() != Tag::kEnemy) return;
    KillOutright(other.object());
    HitExplosion();
    // It flies on through, and meets nothing more on this flight.
    SwitchCollider(false);
}

void HelicopterBullet::SwitchCollider(bool on) {
    if (const Ref<BoxCollider> box = Get<BoxCollider>()) box->SetEnabled(on);
}

void HelicopterBullet::HurtPlayer(int amount) {
    if (!playerObject) return;
    if (const Ref<FPSPlayer> player = playerObject->Get<FPSPlayer>()) player->ApplyDamage(amount);
}

// Compares squared lengths, which saves a square root. With a radius of 5 the reach is 25, so a
// player 3 across and 4 along from the burst, at exactly 25, is still hurt. Distance is measured
// to the player's position, not to the edge of the body.
void HelicopterBullet::AreaDamage() {
    if (!playerObject) return;
    const float reach = radiusForAreaDamage * radiusForAreaDamage;
    if (SquaredLength(playerObject->transform().position() - transform().position()) <= reach)
        HurtPlayer(ToInt(areaDamage));
}

void HelicopterBullet::HitExplosion() {
    PlayExplosionSound();
    // The pool outlives a helicopter shot down while this was in flight: its lists are still there to read.
    if (!bulletPooling.assigned()) return;
    // Placed before it wakes, so that its first burst of sparks starts where the shot ended.
    BulletPooling::WakeAt(bulletPooling->GetExplosion(), transform());
}

void HelicopterBullet::PlayExplosionSound() {
    if (helicopterSoundManager) {
        if (isBomb) {
            helicopterSoundManager->PlayHelicopterExplosionSound();
        } else {
            helicopterSoundManager->PlaybulletExplosionSound();
        }
        return;
    }
    // Without its helicopter the blast is heard where it happens.
    if (!helicopterSoundManager.assigned()) return;
    const HelicopterSoundManager& sounds = *helicopterSoundManager;
    Sounds::PlayAt(isBomb ? sounds.helicopterExplosionSound : sounds.bulletExplosionSound, transform().position());
}

}  // namespace tessera
