/*
 * Runs a land mine as two cooperating instances of one class, told apart by isRadiusCollider. The
 * child instance listens for overlaps and, when one counts, marks its parent as triggered and
 * starts Detonate there; a hit on the body reaches the same routine through ApplyDamage with
 * triggered left clear. Detonate orders the bang (Explode) and the hurt (Blast) by that flag. Both
 * paths latch detonated first, so a mine goes off once. OnPhysicsStep removes the body when both
 * steps are done and the sound has ended.
 */
#include "game/levels/objects/mine_explosion.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/layers.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/levels/objects/apple_fall.h"
#include "game/levels/objects/blastable.h"
#include "game/levels/objects/slowed_pitch.h"
#include "game/player/fps_player.h"
#include "game/player/movement/world_recenter.h"
#include "game/player/view/camera_kick.h"

namespace tessera {
namespace {

/// How far down the mine looks for the ground it lies on.
constexpr float kGroundReach = 2;
/// Seconds, at time scale 1, for which a recentred world cannot set a mine off.
constexpr float kRecenterGrace = 0.3f;
/// The blast reaches further than the mine notices.
constexpr float kBlastReach = 1.5f;
constexpr float kBlastLift = 3;
constexpr float kLowestPitch = 0.75f;

// The layers that can set a mine off by walking in; they are also the layers that Hurt has a case
// for.
bool Sets(int layer) {
    return layer == Layer::kPlayer || layer == Layer::kEnemy || layer == Layer::kBlastable || layer == Layer::kLoose;
}

}  // namespace

void MineExplosion::Describe(Type<MineExplosion>& type) {
    type.Field("explosionDamage", &MineExplosion::explosionDamage)
        .Field("damageDelay", &MineExplosion::damageDelay)
        .Field("blastForce", &MineExplosion::blastForce)
        .Field("explosionFX", &MineExplosion::explosionFX)
        .Field("beepFx", &MineExplosion::beepFx)
        .Field("isRadiusCollider", &MineExplosion::isRadiusCollider)
        .Field("blastMask", &MineExplosion::blastMask)
        .Field("initPosMask", &MineExplosion::initPosMask)
        .Field("explosionEffect", &MineExplosion::explosionEffect);
    type.State("radius", &MineExplosion::radius)
        .State("triggered", &MineExplosion::triggered)
        .State("detonated", &MineExplosion::detonated)
        .State("audioPlayed", &MineExplosion::audioPlayed)
        .State("blasted", &MineExplosion::blasted);
    type.Method("ApplyDamage", &MineExplosion::ApplyDamage);
}
TESSERA_CLASS(MineExplosion);

void MineExplosion::OnFirstFrame() {
    if (const Ref<Object> playerObject = CameraKick::PlayerOfMainCamera()) {
        // With no player found this stays null, and OnOverlapStart then counts the last recentring
        // as time 0.
        WorldRecenterComponent = playerObject->Get<WorldRecenter>();
    }
    // The detection child stops here: it has no blast of its own, so its radius stays 0, and only
    // the body settles on the ground.
    if (isRadiusCollider) return;
    // The first child with a sphere gives the radius that Blast works from. Without one it stays
    // 0.
    for (const Ref<Object>& child : object().children()) {
        if (const Ref<SphereCollider> sphere = child->Get<SphereCollider>()) {
            radius = sphere->radius();
            break;
        }
    }
    SettleOnGround();
}

// Looks along the mine's own down direction, so a mine placed on a tilt searches at that tilt.
// With no ground within kGroundReach it stays where it was placed.
void MineExplosion::SettleOnGround() {
    const std::optional<CastHit> ground =
        Physics::CastRay(transform().position(), -transform().up(), kGroundReach, initPosMask);
    if (!ground) return;
    // Replaces the placed rotation instead of adding to it, so the mine's up follows the slope.
    transform().SetRotation(TurnBetween(kUp, ground->normal));
    transform().SetPosition(ground->point);
}

// Looks one level up only, so the detection child must sit directly under the body. Otherwise the
// result is null and overlaps are ignored.
Ref<MineExplosion> MineExplosion::Body() const {
    const Ref<Object>& parent = object().parent();
    return parent ? parent->Get<MineExplosion>() : Ref<MineExplosion>();
}

void MineExplosion::OnOverlapStart(Collider& other) {
    if (!isRadiusCollider || detonated) return;
    const float recentred = WorldRecenterComponent ? WorldRecenterComponent->worldRecenterTime : 0;
    // Moving the whole world can start overlaps that nobody walked into. After a recentring at
    // time 10, overlaps up to 10.3 are ignored at scale 1, and up to 10.15 at scale 0.5.
    if (Time::Now() <= recentred + kRecenterGrace * Time::Scale()) return;
    if (!Sets(other.object().layer())) return;
    const Ref<MineExplosion> body = Body();
    if (!body || body->detonated) return;
    // Both instances are latched: the child against further overlaps, the body against a shot
    // during the beep. The body's triggered flag must be set before Detonate runs, as it picks the
    // branch there.
    detonated = true;
    body->triggered = true;
    body->detonated = true;
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetEnabled(false);
    // Runs on the body, whose radius, box and sounds the routine uses.
    body->StartRoutine("Detonate", body->Detonate());
}

void MineExplosion::ApplyDamage(float) {
    if (detonated) return;
    detonated = true;
    SwitchOffRadius();
    StartRoutine("Detonate", Detonate());
}

// Switches off the sphere of each direct child, where OnFirstFrame reads only the first. The
// body's box stays on, because Blast needs it.
void MineExplosion::SwitchOffRadius() {
    for (const Ref<Object>& child : object().children()) {
        if (const Ref<SphereCollider> sphere = child->Get<SphereCollider>()) sphere->SetEnabled(false);
    }
}

Routine MineExplosion::Detonate() {
    // Stepped on, it beeps and goes off a moment later, and hurts at once; shot, it goes off at once and hurts later.
    if (triggered) {
        if (const Ref<AudioSource> source = Get<AudioSource>(); source && beepFx) source->PlayOnTop(beepFx);
        co_await Seconds(damageDelay);
        Explode();
    } else {
        Explode();
        co_await Seconds(damageDelay);
    }
    Blast();
}

void MineExplosion::Explode() {
    if (const Ref<MeshRenderer> mesh = Get<MeshRenderer>()) mesh->SetEnabled(false);
    if (const Ref<AudioSource> source = Get<AudioSource>()) {
        source->pitch = SlowedPitch(kLowestPitch);
        source->PlayOnTop(explosionFX);
    }
    if (explosionEffect) {
        explosionEffect->transform().SetPosition(transform().position());
        explosionEffect->SetActive(true);
    }
    // Set even without an AudioSource, so a silent mine is still removed.
    audioPlayed = true;
}

void MineExplosion::Blast() {
    const Vec3 center = transform().position();
    const Ref<BoxCollider> own = Get<BoxCollider>();
    // With a sphere of radius 2, this gathers targets up to 3 away.
    for (const Ref<Collider>& target : Physics::Overlapping(Probe::Sphere(center, kBlastReach * radius), blastMask)) {
        if (!target || &target->object() == &object()) continue;
        // Casts from the target towards the mine and counts only if the mine's own box is the
        // first thing met; anything else in blastMask on the way shields the target. A mine
        // without a BoxCollider therefore hurts nothing.
        const std::optional<CastHit> line = Physics::CastLine(target->transform().position(), center, blastMask);
        if (!line || !own || line->collider != own) continue;
        Hurt(*target);
        if (const Ref<Rigidbody> body = target->object().Get<Rigidbody>()) {
            body->AddBlast(blastForce * body->mass, center, radius, kBlastLift);
        }
    }
    // Must come after the loop, since each line of sight has to end on this box.
    if (own) own->SetEnabled(false);
    blasted = true;
}

void MineExplosion::Hurt(Collider& target) {
    Object& hit = target.object();
    switch (hit.layer()) {
        case Layer::kLoose:
            if ((appleFall = hit.Get<AppleFall>())) appleFall->ApplyDamage(explosionDamage);
            break;
        case Layer::kPlayer:
            if (!player) player = hit.Get<FPSPlayer>();
            if (player) player->ApplyDamage(static_cast<int>(explosionDamage));
            break;
        case Layer::kEnemy:
            characterDamage = hit.Get<CharacterDamage>();
            if (characterDamage) characterDamage->ApplyDamage(explosionDamage, {}, transform().position());
            break;
        case Layer::kBlastable:
            // The three fields are overwritten together, so they hold the result for the latest
            // blastable object only.
            std::tie(breakableObject, explosiveObject, mineExplosion) = HurtBlastable(hit, explosionDamage);
            break;
        default: break;
    }
}

void MineExplosion::OnPhysicsStep() {
    // Both flags are needed. A mine that is shot plays its bang before the wait, and a sound
    // shorter than damageDelay would otherwise let the object go before Blast has run.
    if (isRadiusCollider || !blasted || !audioPlayed) return;
    const Ref<AudioSource> source = Get<AudioSource>();
    if (!source || !source->playing()) Destroy(&object());
}

}  // namespace tessera
