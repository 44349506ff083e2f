/*
 * Fires bursts of shots at the soldier's last sighting of the player. A call to Fire from outside
 * opens a burst by clearing doneShooting; OnFrame then calls Fire again until enough shots are
 * counted, while `shooting` and the elapsed time keep the interval between them. Each shot casts
 * one ray, and what the ray meets decides who is hurt, or whether an arrow leaves at all.
 * OnLateFrame shows and hides the muzzle flash by the same clock.
 */
#include "game/enemies/soldier/npc_attack.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/enemies/arrow_projectile.h"
#include "game/enemies/enemy_common.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/soldier/ai.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/objects/apple_fall.h"
#include "game/levels/objects/blastable.h"
#include "game/levels/objects/breakable_object.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/objects/mine_explosion.h"
#include "game/player/fps_player.h"
#include "game/player/lean_collider_damage.h"

namespace tessera {
namespace {

constexpr float kShotVolume = 0.9f;
/// Turns the length of a shot into a push, per physics step.
constexpr float kPushScale = 100;

}  // namespace

void NPCAttack::Describe(Type<NPCAttack>& type) {
    type.Field("range", &NPCAttack::range).Field("inaccuracy", &NPCAttack::inaccuracy);
    type.Field("fireRate", &NPCAttack::fireRate).Field("burstShots", &NPCAttack::burstShots);
    type.Field("randomShots", &NPCAttack::randomShots).Field("force", &NPCAttack::force);
    type.Field("damage", &NPCAttack::damage).Field("bulletsPerClip", &NPCAttack::bulletsPerClip);
    type.Field("ammo", &NPCAttack::ammo).Field("reloadTime", &NPCAttack::reloadTime);
    type.Field("flashTime", &NPCAttack::flashTime).Field("muzzleFlash", &NPCAttack::muzzleFlash);
    type.Field("ArrowObj", &NPCAttack::ArrowObj).Field("firesnd", &NPCAttack::firesnd);
    type.Field("fireSndRandPitch", &NPCAttack::fireSndRandPitch);
    type.Field("reloadsnd", &NPCAttack::reloadsnd).Field("noammosnd", &NPCAttack::noammosnd);
    type.State("player", &NPCAttack::player).State("leanColliderDamage", &NPCAttack::leanColliderDamage);
    type.State("characterDamage", &NPCAttack::characterDamage).State("appleFall", &NPCAttack::appleFall);
    type.State("breakableObject", &NPCAttack::breakableObject).State("explosiveObject", &NPCAttack::explosiveObject);
    type.State("mineExplosion", &NPCAttack::mineExplosion);
    type.State("damageAmt", &NPCAttack::damageAmt).State("doneShooting", &NPCAttack::doneShooting);
    type.State("shotsFired", &NPCAttack::shotsFired).State("randBurstState", &NPCAttack::randBurstState);
    type.State("randShotsAmt", &NPCAttack::randShotsAmt).State("shooting", &NPCAttack::shooting);
    type.State("reloading", &NPCAttack::reloading).State("mFlashState", &NPCAttack::mFlashState);
    type.State("bulletsLeft", &NPCAttack::bulletsLeft).State("shootStartTime", &NPCAttack::shootStartTime);
    type.State("shootElapsedTime", &NPCAttack::shootElapsedTime);
    type.Method("Fire", &NPCAttack::Fire).Method("RecalculateDifficulty", &NPCAttack::RecalculateDifficulty);
}
TESSERA_CLASS(NPCAttack);

void NPCAttack::OnFirstFrame() {
    myTransform = &transform();
    AIComponent = Get<AI>();
    bulletsLeft = bulletsPerClip;
    // Puts the last shot two intervals before time zero, so that a gun is ready even at time 0:
    // with the default rate, 0.194 s have then passed, more than the 0.097 s needed.
    shootStartTime = -2 * fireRate;
    if (const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance()) {
        damage *= difficulty->GetDifficulty();
    }
}

void NPCAttack::OnFrame() {
    // Worked out before the rest of the frame, for Fire and OnLateFrame both read it.
    shootElapsedTime = Time::Now() - shootStartTime;
    if (shootElapsedTime >= fireRate) shooting = false;
    // The broadcast's own shot opens the burst; `burstShots` and the extra ones follow it.
    if (doneShooting || shotsFired > burstShots + randShotsAmt) {
        // With burstShots at 3 and no extras, the count has to pass 3, so four shots leave in all:
        // the one asked for and three more.
        shotsFired = 0;
        doneShooting = true;
        randBurstState = false;
        return;
    }
    // Asked on each frame of the burst; `shooting` holds the gun back until the interval is over.
    Fire();
    if (!randBurstState) {
        // Drawn once and then held, since a new number on each frame would keep moving the end of
        // the burst.
        randShotsAmt = randomShots > 0 ? Random::Range(0, randomShots) : 0;
        randBurstState = true;
    }
}

void NPCAttack::OnLateFrame() {
    if (!muzzleFlash) return;
    // mFlashState marks a shot whose flash has not been shown yet. Showing it clears the mark, and
    // only then may the other branch hide it. The elapsed time dates from OnFrame, so a shot fired
    // there shows its flash from the next frame at the earliest.
    if (shootElapsedTime < flashTime) {
        if (mFlashState) {
            muzzleFlash->SetEnabled(true);
            mFlashState = false;
        }
    } else if (!mFlashState) {
        muzzleFlash->SetEnabled(false);
    }
}

void NPCAttack::Fire() {
    // A gun whose bulletsPerClip is 0 stops here, as does one that is asked before its first
    // frame.
    if (bulletsLeft == 0) return;
    if (reloading) shooting = false;
    if (!shooting) {
        FireOneShot();
        shootStartTime = Time::Now();
        shooting = true;
        doneShooting = false;
    } else if (shootElapsedTime >= fireRate) {
        shooting = false;
    }
}

void NPCAttack::FireOneShot() {
    if (!AIComponent) return;
    const float eyeHeight = AIComponent->eyeHeight;
    const auto spread = [this] { return Random::Range(-inaccuracy, inaccuracy); };
    const float x = spread();
    const float y = spread();
    const float z = spread();
    // The direction is measured from the feet but the ray starts at the eye, which lifts its whole
    // path by eyeHeight; taking off half of that here leaves it passing half an eyeHeight above
    // the stored sighting. With an eyeHeight of 2 and no spread, that is one unit above it.
    const Vec3 aim = AIComponent->lastVisiblePlayerPosition + Vec3{x, y - eyeHeight / 2, z};
    const Vec3 direction = aim - myTransform->position();
    const Vec3 origin = myTransform->position() + myTransform->up() * eyeHeight;
    if (const std::optional<CastHit> hit = Physics::CastRay(origin, direction, range)) {
        // The direction is not normalised, so a farther aim point pushes harder. With a physics
        // step of 0.02 s, a force of 20 over 10 units gives 20 * 10 / 2 = 100.
        if (hit->body) hit->body->AddForceAt(force * direction / (Time::kPhysicsStep * kPushScale), hit->point);
        damageAmt = Random::Range(damage, 2 * damage);
        // An arrow also needs the ray to meet something within range; it then carries the damage
        // just drawn and flies at the aim point, and the ray itself hurts nobody.
        if (ArrowObj) {
            Launch(Spawn(ArrowObj), aim);
        } else {
            HitTarget(hit->collider);
        }
    }
    PlaySound();
    // Misses count as well, or a burst into empty air would not end.
    ++shotsFired;
    mFlashState = true;
    SetEnabled(true);
}

void NPCAttack::Launch(const Ref<Object>& arrow, Vec3 aim) {
    const Ref<ArrowProjectile> projectile = arrow ? arrow->Get<ArrowProjectile>() : nullptr;
    if (projectile) projectile->Fire(*this, ToInt(damageAmt), aim);
}

void NPCAttack::HitTarget(const Ref<Collider>& hit) {
    Object& struck = hit->object();
    // The layer picks which components are looked for, so an object on another layer takes no
    // damage even if it has one of them.
    switch (struck.layer()) {
        case Layer::kLoose:
            if ((appleFall = struck.Get<AppleFall>())) appleFall->ApplyDamage(damageAmt);
            break;
        case Layer::kPlayer:
        case Layer::kPlayerLean: HurtPlayer(struck); break;
        case Layer::kEnemy:
            // Soldiers of both kinds stand in one another's line of fire.
            if ((characterDamage = struck.Get<CharacterDamage>())) {
                characterDamage->ApplyDamage(damageAmt, {}, myTransform->position());
            }
            if (const Ref<Stats> stats = struck.Get<Stats>()) stats->Damage(damageAmt, {}, myTransform->position());
            break;
        case Layer::kBlastable:
            std::tie(breakableObject, explosiveObject, mineExplosion) = HurtBlastable(struck, damageAmt);
            break;
        default: break;
    }
}

void NPCAttack::HurtPlayer(Object& struck) {
    // As with the framework enemies' gun: both kept components take every hit, so once the gun has met both the
    // player feels each hit twice.
    if (!player) player = struck.Get<FPSPlayer>();
    if (player) player->ApplyDamage(ToInt(damageAmt));
    if (!leanColliderDamage) leanColliderDamage = struck.Get<LeanColliderDamage>();
    if (leanColliderDamage) leanColliderDamage->ApplyDamage(damageAmt);
}

void NPCAttack::PlaySound() {
    const Ref<AudioSource> source = Get<AudioSource>();
    if (!source || !source->enabled() || !firesnd) return;
    source->pitch = Random::Range(fireSndRandPitch, 1.0f);
    // The scale times the source's own volume comes to 0.9: a source at 0.5 gets 1.8. A muted
    // source gets 0, which avoids dividing by zero.
    source->PlayOnTop(firesnd, source->volume > 0 ? kShotVolume / source->volume : 0);
}

void NPCAttack::RecalculateDifficulty() {
    RescaleForDifficulty(damage);
}

}  // namespace tessera
