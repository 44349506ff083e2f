/*
 * Builds the roster of a level's enemies and hands each one its manager, its target and the
 * target's bounds. The manager registers itself on creation, so that others can find it through
 * the locator, and does the rest on its first frame, keeping a player, cube manager or list that
 * it already has. Beside it, assignEnemy sets a single enemy on the main camera's player and puts
 * it in Follow without waiting for it to notice anything.
 */
#include "game/enemies/framework/enemy_manager.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"
#include "game/core/locator.h"
#include "game/enemies/framework/enemy.h"
#include "game/levels/economy/cube_pickup_manager.h"
#include "game/player/fps_player.h"
#include "game/player/view/camera_kick.h"
#include "game/ui/hud/killstreak.h"

namespace tessera {

void EnemyManager::Describe(Type<EnemyManager>& type) {
    type.State("player", &EnemyManager::player).Field("killstreakCounter", &EnemyManager::killstreakCounter);
    type.Field("enemies", &EnemyManager::enemies).State("cubeManager", &EnemyManager::cubeManager);
    type.State("Children", &EnemyManager::Children);
    type.Method("FindEnemies", &EnemyManager::FindEnemies).Method("FindCubeManager", &EnemyManager::FindCubeManager);
    // SetEnemies has two overloads, so a plain member pointer would be ambiguous; the lambda picks
    // the one without a list.
    type.Method("SetEnemies", [](EnemyManager& self) { self.SetEnemies(); });
    // Before the triggers that hide enemies, which would keep them off the roster.
    type.Runs(Order::Early, Phase::FirstFrame);
}
TESSERA_CLASS(EnemyManager);

Ref<Transform> EnemyManager::Item(int i) const {
    const Ref<Object> child = InRange(object().children(), i) ? object().Child(i) : nullptr;
    return child ? Ref<Transform>(&child->transform()) : nullptr;
}

void EnemyManager::OnCreate() {
    Locator::Add(this, true);
}

void EnemyManager::OnFirstFrame() {
    if (!player) player = Locator::Get<FPSPlayer>();
    if (!cubeManager) FindCubeManager();
    // A list given beforehand wins over the search. An enemy that is inactive at this moment is
    // not found by the search and gets no target from here.
    if (enemies.empty()) FindEnemies();
    SetEnemies();
}

void EnemyManager::FindEnemies() {
    enemies = object().GetAllBelow<Enemy>(Search::Active);
}

void EnemyManager::FindCubeManager() {
    cubeManager = Locator::Get<CubePickupManager>();
}

void EnemyManager::SetEnemies() {
    if (!player) player = Locator::Get<FPSPlayer>();
    if (enemies.empty()) return;
    const Ref<Collider> body = player ? player->Get<Collider>() : nullptr;
    for (const Ref<Enemy>& enemy : enemies) {
        // Skips the entries of dead enemies and those already set up, so the method may be called
        // again for a list with newcomers.
        if (!enemy || enemy->set()) continue;
        enemy->SetManager(this);
        enemy->target = player ? Ref<Transform>(&player->transform()) : nullptr;
        // Read once, at this call. Without a player or a collider it is an empty box at the
        // origin.
        enemy->targetBounds = body ? body->bounds() : Bounds{Vec3{0}, Vec3{0}};
    }
}

void assignEnemy::Describe(Type<assignEnemy>& type) {
    type.Field("enemy", &assignEnemy::enemy).Field("player", &assignEnemy::player);
    type.Field("EnemyGoal", &assignEnemy::EnemyGoal).State("targetspot", &assignEnemy::targetspot);
}
TESSERA_CLASS(assignEnemy);

void assignEnemy::OnFirstFrame() {
    targetspot = false;
    enemy = Get<Enemy>();
    const Ref<Object> chased = CameraKick::PlayerOfMainCamera();
    player = chased ? Ref<Transform>(&chased->transform()) : nullptr;
    if (!enemy) return;
    enemy->target = player;
    // Enemy's own first frame puts the state back to Init; should that run later than this,
    // OnFrame sets Follow once more.
    enemy->SetState(Enemy::State::Follow);
}

void assignEnemy::OnFrame() {
    if (targetspot || !enemy) return;
    enemy->target = player;
    const Enemy::State state = enemy->state();
    // Only the states before a chase are replaced: an enemy that already follows or attacks goes
    // on, and a dead one stays dead.
    if (state == Enemy::State::Init || state == Enemy::State::Idle || state == Enemy::State::Roam ||
        state == Enemy::State::Patrol) {
        enemy->SetState(Enemy::State::Follow);
    }
    // From here on OnFrame returns at once, so later changes of state are left to the state
    // machine.
    targetspot = true;
}

}  // namespace tessera
