/*
 * Carries out what an enemy leaves behind when its health runs out: the sound, cubes, perhaps a
 * gun, a corpse, and one more kill on the streak. Dead is called by the onNoMoreHealth event and
 * reads the enemy's position, renderer and prefabs, so it needs the enemy still whole; removing
 * the object is left to the state machine's Dead_Enter. Each step gives up by itself when its
 * manager or prefab is absent, and the others still run.
 */
#include "engine/audio/sounds.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/spawn.h"
#include "game/core/locator.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/remove_body.h"
#include "game/levels/balance/balance_central.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/levels/pickups/pickups.h"
#include "game/ui/hud/killstreak.h"

namespace tessera {
namespace {

// Heights above the feet, in units.
constexpr float kCubesHeight = 1;
constexpr float kGunHeight = 1.5f;
constexpr float kCorpseHeight = 0.8f;

}  // namespace

void Enemy::Dead() {
    if (_audio.deadClip) Sounds::PlayAt(_audio.deadClip, position());
    DropCubes();
    DropGun();
    ThrowCorpse();
    CountKill();
}

void Enemy::DropCubes() {
    const Ref<EnemyManager>& roster = manager();
    if (!roster || !roster->CubeManager()) return;
    roster->CubeManager()->SpawnBlocks(position() + Vec3{0, kCubesHeight, 0},
                                       renderer() ? renderer()->material() : nullptr);
}

void Enemy::DropGun() {
    if (!ragdollPrefab()) return;
    // The ragdoll prefab is not spawned here; it only tells which gun this enemy drops.
    const Ref<RemoveBody> body = ragdollPrefab()->Get<RemoveBody>();
    if (!body || !body->GunPickup) return;
    const Ref<Object> gun =
        Spawn(body->GunPickup, position() + Vec3{0, kGunHeight, 0}, body->GunPickup->transform().rotation());
    const Ref<BalanceCentral> balance = BalanceCentral::Instance();
    const Ref<AmmoPickupC17> ammo = gun ? gun->Get<AmmoPickupC17>() : nullptr;
    if (balance && ammo) {
        // The drop rate is a percentage on top: 30 rounds at a rate of 20 become 36. It changes
        // the spawned pickup and not the prefab, so the bonus does not pile up from kill to kill.
        ammo->ammoToAdd += ToInt(balance->GetAmmoDrops() * static_cast<float>(ammo->ammoToAdd) / 100);
    }
}

void Enemy::ThrowCorpse() {
    if (!ragdollFlyPrefab()) return;
    const Ref<Object> corpse =
        Spawn(ragdollFlyPrefab(), position() + Vec3{0, kCorpseHeight, 0}, ragdollFlyPrefab()->transform().rotation());
    const Ref<ModelRenderer> skin = corpse ? corpse->GetBelow<ModelRenderer>() : nullptr;
    // A body without a texture of its own shows its model's skin, and so does the corpse.
    if (skin && renderer() && renderer()->material()->texture) {
        skin->OwnMaterial()->texture = renderer()->material()->texture;
    }
}

void Enemy::CountKill() {
    // Taken from the locator and not from manager(), so an enemy that was never given a manager
    // counts too.
    const Ref<EnemyManager> roster = Locator::Get<EnemyManager>();
    if (!roster || !roster->killstreakCounter) return;
    roster->killstreakCounter->enemiesKilled += 1;
    // Each kill winds the countdown up to its full length, whatever was left of it.
    roster->killstreakCounter->countdown = roster->killstreakCounter->killTimer;
}

}  // namespace tessera
