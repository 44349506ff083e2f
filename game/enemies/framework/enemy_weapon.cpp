/*
 * Paces an enemy's gun and settles what its shots hit. An attack calls `Fire` for the opening
 * shot; `OnFrame` then calls it again until the burst has its count, and the interval kept in
 * `fireCoolDown` and `shooting` spaces the shots. `FireOneShot` draws the damage and the aim, then
 * sends an arrow or traces a line, and the layer of the object met picks the damage handler.
 * `OnLateFrame` runs the muzzle flash from `fireTimer`, which `OnFrame` must have set first.
 */
#include "game/enemies/framework/enemy_weapon.h"

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/enemies/arrow_projectile.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/objects/apple_fall.h"
#include "game/levels/objects/blastable.h"
#include "game/player/fps_player.h"
#include "game/player/lean_collider_damage.h"

namespace tessera {
namespace {

constexpr float kShotVolume = 0.9f;
/// Turns the length of a shot into a push, per physics step.
constexpr float kPushScale = 100;

}  // namespace

void BaseEnemyWeapon::Properties::Describe(Type<Properties>& type) {
    type.Field("burstShots", &Properties::burstShots).Field("randomShots", &Properties::randomShots);
    type.Field("maxBullets", &Properties::maxBullets).Field("range", &Properties::range);
    type.Field("fireRate", &Properties::fireRate).Field("force", &Properties::force);
    type.Field("damage", &Properties::damage).Field("flashTime", &Properties::flashTime);
    type.Field("inaccuracy", &Properties::inaccuracy);
}

void BaseEnemyWeapon::Audio::Describe(Type<Audio>& type) {
    type.Field("fireMinPitch", &Audio::fireMinPitch).Field("source", &Audio::source);
    type.Field("fireClip", &Audio::fireClip);
}

// The pitch is drawn anew between `fireMinPitch` and 1 for each shot, so a burst does not sound
// like one clip repeated.
void BaseEnemyWeapon::Audio::PlayFire() {
    if (!fireClip || !source) return;
    source->pitch = Random::Range(fireMinPitch, 1.0f);
    // Dividing by the source's own volume cancels it out: at a volume of 0.5 the factor is 0.9 /
    // 0.5 = 1.8, and 1.8 * 0.5 is 0.9 again. A muted source gets 0 instead of a division by zero.
    source->PlayOnTop(fireClip, source->volume > 0 ? kShotVolume / source->volume : 0);
}

void BaseEnemyWeapon::Dependencies::Describe(Type<Dependencies>& type) {
    type.Field("arrow", &Dependencies::arrow).Field("enemy", &Dependencies::enemy);
    type.Field("muzzleFlash", &Dependencies::muzzleFlash).Field("particleEmitter", &Dependencies::particleEmitter);
}

void BaseEnemyWeapon::Describe(Type<BaseEnemyWeapon>& type) {
    type.State("bullets", &BaseEnemyWeapon::bullets).State("shotsFired", &BaseEnemyWeapon::shotsFired);
    type.State("randShotsAmt", &BaseEnemyWeapon::randShotsAmt).State("shooting", &BaseEnemyWeapon::shooting);
    type.State("reloading", &BaseEnemyWeapon::reloading).State("mFlashState", &BaseEnemyWeapon::mFlashState);
    type.State("finishShooting", &BaseEnemyWeapon::finishShooting);
    type.State("randBurstState", &BaseEnemyWeapon::randBurstState).State("fireTimer", &BaseEnemyWeapon::fireTimer);
    type.State("fireCoolDown", &BaseEnemyWeapon::fireCoolDown);
    type.State("currentDamage", &BaseEnemyWeapon::currentDamage);
    type.State("damageResult", &BaseEnemyWeapon::damageResult);
    type.Field("properties", &BaseEnemyWeapon::properties).Field("audio", &BaseEnemyWeapon::audio);
    type.Field("dependencies", &BaseEnemyWeapon::dependencies);
}
TESSERA_CLASS(BaseEnemyWeapon);

void EnemyWeapon::Describe(Type<EnemyWeapon>& type) {
    type.Extends<BaseEnemyWeapon>().Field("offsety", &EnemyWeapon::offsety).Method("Fire", &EnemyWeapon::Fire);
}
TESSERA_CLASS(EnemyWeapon);

void EnemyWeapon::OnFirstFrame() {
    bullets = properties->maxBullets;
    // Dates the last shot two intervals back, so that the gun is ready at once: with a `fireRate`
    // of 0.5 this is -1, and even at time 0 the `fireTimer` reads 1, past the interval.
    fireCoolDown = -2 * properties->fireRate;
    const Ref<DynamicDifficultyManager> difficulty = DynamicDifficultyManager::Instance();
    // The factor is read once, here. Damage 10 at difficulty 1.5 gives 15, which is the low end of
    // what a shot does; without a manager the damage stays as set.
    currentDamage = difficulty ? properties->damage * difficulty->GetDifficulty() : properties->damage;
}

// Keeps a burst going, with one more shot than the sum it compares with. For `burstShots` 2 and
// one extra, the opening shot makes `shotsFired` 1, the frames that follow bring it to 4, and 4 <=
// 3 fails and closes the burst.
void EnemyWeapon::OnFrame() {
    fireTimer = Time::Now() - fireCoolDown;
    if (fireTimer >= properties->fireRate) shooting = false;
    // The attack's own shot opens the burst; `burstShots` and the extra ones follow it.
    if (!finishShooting && shotsFired <= properties->burstShots + randShotsAmt) {
        Fire();
        // One draw per burst: the flag holds `randShotsAmt` still while the burst lasts, since a
        // new draw each frame would keep moving its end.
        if (!randBurstState) {
            randShotsAmt = properties->randomShots > 0 ? Random::Range(0, properties->randomShots) : 0;
            randBurstState = true;
        }
        return;
    }
    // Resetting the count and the draw here readies the next burst, which starts when a call to
    // `Fire` clears `finishShooting`.
    finishShooting = true;
    randBurstState = false;
    shotsFired = 0;
}

// A shot made in `OnFrame` comes after `fireTimer` was measured, so that frame still sees the time
// since the shot before. With an interval of 0.5 and a `flashTime` of 0.1, the flash lights on the
// next frame and goes out once the timer passes 0.1. Clearing `mFlashState` makes it light once
// per shot.
void EnemyWeapon::OnLateFrame() {
    if (!dependencies.muzzleFlash) return;
    if (fireTimer > properties->flashTime) {
        dependencies.muzzleFlash->SetEnabled(false);
    } else if (mFlashState) {
        dependencies.muzzleFlash->SetEnabled(true);
        mFlashState = false;
    }
}

void EnemyWeapon::Fire() {
    if (bullets == 0) return;
    if (reloading) {
        shooting = false;
        return;
    }
    if (shooting) {
        // This call fires nothing even when the interval is over; it only frees the gun for the
        // next one. `OnFrame` has already cleared the flag by then for its own calls.
        if (fireTimer >= properties->fireRate) shooting = false;
        return;
    }
    FireOneShot();
    // The interval starts even when `FireOneShot` came to nothing, so a line that meets nothing is
    // tried again an interval later, not on the next frame. Such a try leaves `shotsFired` alone
    // and does not use up the burst.
    fireCoolDown = Time::Now();
    shooting = true;
    finishShooting = false;
}

void EnemyWeapon::FireOneShot() {
    // Between one and two times the current damage: 15 gives 15 to 30. The value is kept in a
    // member because the handlers and the arrow read it from there.
    damageResult = Random::Range(currentDamage, 2 * currentDamage);
    const Ref<Enemy>& owner = dependencies.enemy;
    if (!owner) return;
    const FloatRange& spread = properties->inaccuracy;
    // The spread is asked for once per axis, so the point can be off by a different amount in each
    // direction.
    const Vec3 aim = owner->targetPosition + Vec3{spread.Get(), spread.Get(), spread.Get()};
    if (!(dependencies.arrow ? FireArrow(aim) : RaycastShot(aim))) return;
    PlayAudio();
    ++shotsFired;
    mFlashState = true;
    SetEnabled(true);
}

bool EnemyWeapon::RaycastShot(Vec3 to) {
    const Vec3 from = dependencies.enemy->eyePointPosition();
    const std::optional<CastHit> hit = Physics::CastLine(from, to);
    if (!hit) return false;
    // The push grows with the distance from the eye to the aimed point: 10 units at a physics step
    // of 0.02 give 10 / (0.02 * 100) = 5. It acts at the point of the hit, so it can also turn the
    // body.
    if (hit->body) hit->body->AddForceAt((to - from) / (Time::kPhysicsStep * kPushScale), hit->point);
    switch (hit->object().layer()) {
        case Layer::kLoose: HandleAppleDamage(hit->collider); break;
        case Layer::kPlayer:
        case Layer::kPlayerLean: HandlePlayerDamage(hit->collider); break;
        case Layer::kEnemy: HandleEnemyDamage(hit->collider); break;
        case Layer::kBlastable:
            std::tie(breakableObject, explosiveObject, mineExplosion) = HurtBlastable(hit->object(), damageResult);
            break;
        // Walls and whatever else has no handler take no damage, yet the shot counts: it is heard,
        // flashes and adds to the burst.
        default: break;
    }
    return true;
}

bool EnemyWeapon::FireArrow(Vec3 to) {
    // The arrow flies by its own projectile component; a template without one counts as no shot, and stays.
    const Ref<Object> made = Spawn(dependencies.arrow, position() + Vec3{0, offsety, 0});
    const Ref<ArrowProjectile> projectile = made ? made->Get<ArrowProjectile>() : nullptr;
    if (!projectile) return false;
    projectile->offsety = offsety;
    projectile->Fire(*this, ToInt(damageResult), to);
    return true;
}

void EnemyWeapon::PlayAudio() {
    if (audio && audio->enabled()) audio->PlayFire();
}

void EnemyWeapon::HandleAppleDamage(const Ref<Collider>& hit) {
    appleFall = hit->object().Get<AppleFall>();
    if (appleFall) appleFall->ApplyDamage(damageResult);
}

void EnemyWeapon::HandlePlayerDamage(const Ref<Collider>& hit) {
    Object& struck = hit->object();
    // Both kept components take every hit on the player's colliders, whichever was struck. The lean collider passes
    // its share on to the player, so once the gun has met both, each hit is felt twice.
    if (!player) player = struck.Get<FPSPlayer>();
    if (player) player->ApplyDamage(ToInt(damageResult));
    if (!leanColliderDamage) leanColliderDamage = struck.Get<LeanColliderDamage>();
    if (leanColliderDamage) leanColliderDamage->ApplyDamage(damageResult);
}

void EnemyWeapon::HandleEnemyDamage(const Ref<Collider>& hit) {
    // Enemies of the roster do not hurt one another: the one in front takes the shot and nothing more. An older
    // soldier in the line of fire is hurt.
    characterDamage = hit->object().Get<CharacterDamage>();
    if (characterDamage) characterDamage->ApplyDamage(damageResult, {}, position());
}

}  // namespace tessera
