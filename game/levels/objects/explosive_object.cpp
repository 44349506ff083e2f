/*
 * Takes a charge from its trigger to its removal. Damage goes to the charge's Stats, whose
 * onNoMoreHealth event leads through Dead to Explode, which can also be called directly. Explode
 * latches detonated and starts Blast, which waits, hides the model, plays the bang and passes each
 * collider in range to Reach. Reach picks a handler by layer, and the handlers read the amount it
 * has just left in explosionDamageAmt. OnFrame removes the object once the bang is over. The two
 * concrete kinds differ only in whether they show the effect and which class they set off.
 */
#include "game/levels/objects/explosive_object.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "game/core/layers.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/objects/apple_fall.h"
#include "game/levels/objects/breakable_object.h"
#include "game/levels/objects/mine_explosion.h"
#include "game/levels/objects/slowed_pitch.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

/// Lifts what a blast pushes, as if it came from below.
constexpr float kBlastLift = 3;
/// Less than this is no hurt at all.
constexpr float kLeastDamage = 1;
/// The lowest pitch of the bang, as a share of the time scale: slow motion drops it.
constexpr float kLowestPitch = 0.75f;

}  // namespace

void Explosive::Describe(Type<Explosive>& type) {
    type.Field("explosionDamage", &Explosive::explosionDamage)
        .Field("damageDelay", &Explosive::damageDelay)
        .Field("blastForce", &Explosive::blastForce)
        .Field("radius", &Explosive::radius)
        .Field("blastMask", &Explosive::blastMask)
        .Field("explosionEffect", &Explosive::explosionEffect)
        .Field("explosionHeight", &Explosive::explosionHeight)
        .Field("shockwaveHeight", &Explosive::shockwaveHeight)
        .Field("stats", &Explosive::stats);
    type.State("detonated", &Explosive::detonated).State("audioPlayed", &Explosive::audioPlayed);
    type.Method("Explode", &Explosive::Explode).Method("Damage", &Explosive::Damage).Method("Dead", &Explosive::Dead);
}

void ExplosiveObject::Describe(Type<ExplosiveObject>& type) {
    type.Extends<Explosive>();
}
TESSERA_CLASS(ExplosiveObject);

void ExplosiveObjectNew::Describe(Type<ExplosiveObjectNew>& type) {
    type.Extends<Explosive>();
}
TESSERA_CLASS(ExplosiveObjectNew);

// Dead is hooked to onNoMoreHealth here. A charge without stats ignores Damage and Dead, so only a
// direct Explode sets it off.
void Explosive::OnFirstFrame() {
    if (stats) stats->onNoMoreHealth().Add(this, &Explosive::Dead);
    detonated = false;
    ownCollider = Get<Collider>();
    if (ownCollider) ownCollider->SetEnabled(true);
}

void Explosive::Damage(float damage) {
    if (stats) stats->Damage(damage, {}, {});
}

void Explosive::Dead() {
    if (stats && !stats->Alive()) Explode();
}

void Explosive::Explode() {
    if (detonated) return;
    // Latched before the routine starts, so a second trigger during damageDelay returns above
    // instead of queuing another blast.
    detonated = true;
    if (ownCollider) ownCollider->SetEnabled(false);
    // A hull inside it would otherwise stand there unseen, taking shots, until the drum is cleared away.
    for (const Ref<Collider>& part : object().GetAllBelow<Collider>(Search::All)) part->SetEnabled(false);
    StartRoutine(Blast());
}

// The wait spaces out a chain of charges. If each blast uses up the next one's health and all wait
// 0.2 seconds, the third goes off about 0.4 seconds after the first.
Routine Explosive::Blast() {
    co_await Seconds(damageDelay);
    if (ShowsEffect() && explosionEffect) {
        explosionEffect->transform().SetPosition(transform().position());
        explosionEffect->SetActive(true);
    }
    HideMesh();
    // No wait lies between here and the end of the loop, so OnFrame cannot remove the object on
    // audioPlayed before the damage is dealt.
    PlaySound();
    const Vec3 center = transform().position();
    for (const Ref<Collider>& target : Physics::Overlapping(Probe::Sphere(center, radius), blastMask)) {
        if (target) Reach(*target);
    }
}

void Explosive::HideMesh() {
    for (const Ref<BlobShadow>& shadow : object().GetAllBelow<BlobShadow>()) shadow->SetEnabled(false);
    // A charge that someone carries takes its carrier with it.
    for (const Ref<ModelRenderer>& body : object().GetAllBelow<ModelRenderer>()) body->SetEnabled(false);
    // A mesh on the charge itself ends the method here; meshes below it are hidden only when it
    // has none of its own.
    if (const Ref<MeshRenderer> own = Get<MeshRenderer>()) return own->SetEnabled(false);
    for (const Ref<MeshRenderer>& part : object().GetAllBelow<MeshRenderer>()) part->SetEnabled(false);
}

void Explosive::PlaySound() {
    if (const Ref<AudioSource> source = Get<AudioSource>()) {
        source->pitch = SlowedPitch(kLowestPitch);
        source->Play();
    }
    // Set even without an AudioSource, since OnFrame waits for this flag before it removes the
    // object.
    audioPlayed = true;
}

void Explosive::Reach(Collider& target) {
    const Vec3 center = transform().position();
    const Vec3 place = target.transform().position();
    // If the ray meets nothing in blastMask within radius, the target is left alone, push
    // included.
    const std::optional<CastHit> line = Physics::CastRay(center, place - center, radius, blastMask);
    if (!line) return;
    // Falls off in a straight line with the distance to the target's origin, not its surface. With
    // 200 damage and radius 7, an origin 3.5 away gives 100, and one 6.98 away gives about 0.57,
    // which is under kLeastDamage. The clamp keeps an origin beyond the radius at 0 instead of a
    // negative amount.
    explosionDamageAmt = explosionDamage * Clamp01(1 - Distance(center, place) / radius);
    if (explosionDamageAmt >= kLeastDamage) {
        // Whatever the ray meets first takes the hurt meant for the target behind it; the player is hurt through
        // walls.
        switch (target.object().layer()) {
            case Layer::kLoose: HandleAppleDamage(*line->collider); break;
            case Layer::kPlayer: HandlePlayerDamage(target); break;
            case Layer::kEnemy: HandleEnemyDamage(*line->collider); break;
            case Layer::kBlastable: HandleBreakableObject(*line->collider); break;
            default: break;
        }
    }
    // Stands outside the damage test, so a body too far off to be hurt is still pushed. The factor
    // of mass gives light and heavy bodies the same change of speed.
    if (const Ref<Rigidbody> body = target.body()) body->AddBlast(blastForce * body->mass, center, radius, kBlastLift);
}

void Explosive::HandleEnemyDamage(Collider& col) {
    if (const Ref<Stats> health = col.Get<Stats>()) health->Damage(explosionDamageAmt, {}, transform().position());
}

void Explosive::HandleAppleDamage(Collider& col) {
    if (const Ref<AppleFall> fruit = col.Get<AppleFall>()) fruit->ApplyDamage(explosionDamageAmt);
}

// An object may carry more than one of these components, so each is looked up in turn.
void Explosive::HandleBreakableObject(Collider& col) {
    Object& target = col.object();
    if (const Ref<BreakableObject> breakable = target.Get<BreakableObject>())
        breakable->ApplyDamage(explosionDamageAmt);
    SetOffOwnKind(target, explosionDamageAmt);
    if (const Ref<MineExplosion> mine = target.Get<MineExplosion>()) mine->ApplyDamage(explosionDamageAmt);
}

void Explosive::HandlePlayerDamage(Collider& col) {
    if (!player) player = col.Get<FPSPlayer>();
    Log::Info("<color=green> Handle Player damage -> instance: {} </color>", player ? player->Label() : "null");
    // The cast drops the fraction, so 57.9 hurts by 57. Reach calls this only from kLeastDamage
    // up, so the whole part is at least 1.
    if (player) player->ApplyDamage(static_cast<int>(explosionDamageAmt));
    Log::Info("<color=green> Handle Player damage -> damage: {} </color>", explosionDamageAmt);
}

void Explosive::OnFrame() {
    if (!audioPlayed) return;
    const Ref<AudioSource> source = Get<AudioSource>();
    // Without a source there is no bang to wait for, and the object goes at the first check after
    // the blast.
    if (!source || !source->playing()) Destroy(&object());
}

// Goes through Damage and not Explode, so the other charge's own health decides whether it goes
// off.
void ExplosiveObject::SetOffOwnKind(Object& target, float damage) {
    if (const Ref<ExplosiveObject> explosive = target.Get<ExplosiveObject>()) explosive->Damage(damage);
}

void ExplosiveObjectNew::SetOffOwnKind(Object& target, float damage) {
    if (const Ref<ExplosiveObjectNew> explosive = target.Get<ExplosiveObjectNew>()) explosive->Damage(damage);
}

void ExplosionDestroy::Describe(Type<ExplosionDestroy>& type) {
    type.Field("secondsToDestroy", &ExplosionDestroy::secondsToDestroy);
}
TESSERA_CLASS(ExplosionDestroy);

void ExplosionDestroy::OnEnable() {
    StartRoutine(HideLater());
}

void ExplosionDestroy::OnFirstFrame() {
    StartRoutine(HideLater());
}

// The object is switched off, not destroyed, so switching it on again runs OnEnable and starts a
// fresh wait.
Routine ExplosionDestroy::HideLater() {
    co_await Seconds(secondsToDestroy);
    object().SetActive(false);
}

}  // namespace tessera
