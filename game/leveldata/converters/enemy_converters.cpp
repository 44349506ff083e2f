/*
 * Fills copies of newer enemy, spider bot and barrel templates with the settings of older ones.
 * Each converter first takes identity and placement, then moves or carries single entries from
 * their place in the old component list to their place in the new one. The helpers above them
 * translate between component classes that differ, such as a brain into an enemy's speeds and
 * distances. Entries that a converter does not touch keep the template's values.
 */
#include "game/leveldata/converters/conversion_steps.h"
#include "game/leveldata/converters/converter.h"
#include "game/leveldata/proxies/enemy_proxies.h"
#include "game/leveldata/proxies/engine_proxies.h"
#include "game/leveldata/proxies/level_proxies.h"

namespace tessera {

namespace {

using namespace conversion;

/// What a converted barrel can take.
constexpr float kBarrelHealth = 50;

/// The enemy takes the two speeds, and whether it attacks and explodes and its distances where both sides have them.
void TakeHabits(float walk, float run, const BaseEnemy::Behaviour* behaviour, const BaseEnemy::Distance* distance,
                EnemyProxy& enemy) {
    // The speeds are taken unconditionally; the two groups below are optional on either side, and
    // a missing one leaves the template's values alone.
    enemy.walk = walk;
    enemy.run = run;
    if (behaviour && enemy._behaviour) {
        // Only these two flags are copied, so the rest of the template's behaviour survives. The
        // distances below are replaced as a whole.
        enemy._behaviour->attack = behaviour->attack;
        enemy._behaviour->explode = behaviour->explode;
    }
    if (distance && enemy._distance) *enemy._distance = *distance;
}

/// The older soldier's brain becomes the framework enemy's speeds, behaviour and distances.
void TakeBrain(const AIProxy& brain, EnemyProxy& enemy) {
    enemy.skinMaterial = brain.skinMaterial;
    const BaseEnemy::Behaviour behaviour{.attack = brain.targetPlayer, .explode = brain.Mine};
    // The range names cross over: shootRange becomes attack and attackRange becomes follow. A
    // brain with shootRange 20 and attackRange 30 gives attack 20 and follow 30. TakeHabits
    // assigns the whole struct, so a distance left out here would overwrite the template's with
    // its default.
    const BaseEnemy::Distance distance{.stop = brain.dontComeCloserRange,
                                       .attack = brain.shootRange,
                                       .follow = brain.attackRange,
                                       .listen = brain.listenRange};
    TakeHabits(brain.walkSpeed, brain.runSpeed, &behaviour, &distance, enemy);
}

/// The agent takes the girth and height of a body or of an older agent.
template <class Body>
void TakeSize(const Body& body, NavMeshAgentProxy& agent) {
    agent.radius = body.radius;
    agent.height = body.height;
}

void TakeGun(const NPCAttackProxy& gun, bool sniper, EnemyWeaponProxy& weapon) {
    // Without a properties group there is nothing to write into, and the weapon stays as the
    // template has it.
    if (!weapon.properties) return;
    BaseEnemyWeapon::Properties& properties = *weapon.properties;
    properties.range = gun.range;
    // This value is a fixed one for every converted gun; the others come from the old gun.
    properties.inaccuracy = kCopiedInaccuracy;
    properties.fireRate = gun.fireRate;
    properties.burstShots = gun.burstShots;
    properties.force = gun.force;
    properties.damage = gun.damage;
    properties.maxBullets = gun.bulletsPerClip;
    properties.flashTime = gun.flashTime;
    properties.randomShots = gun.randomShots;
    // Has to come last, so that the sniper settings win over the values copied above.
    if (sniper) ApplySniperSettings(properties);
}

}  // namespace

// Entry numbers here are places in the generations' component lists.
GameObjectProxy& C10toC16Enemy::ConvertC10ToC16Enemy(const GameObjectProxy& old, GameObjectProxy& fresh) {
    // Must come before the other steps only by custom, but entry 0 is then shared with old and
    // should not be written through fresh.
    TakeIdentityAndPlace(old, fresh);
    Carry<AIProxy, EnemyProxy>(old, 2, fresh, 3, TakeBrain);
    Carry<CharacterControllerProxy, NavMeshAgentProxy>(old, 1, fresh, 1, TakeSize<CharacterControllerProxy>);
    // The old hit points become both the current and the maximum health: 80 hit points give 80 of
    // 80.
    Carry<CharacterDamageProxy, StatsProxy>(old, 3, fresh, 6,
                                            [](const CharacterDamageProxy& damage, StatsProxy& stats) {
                                                stats.health = damage.hitPoints;
                                                stats.maxHealth = damage.hitPoints;
                                            });
    // The name decides, by a case-sensitive search anywhere in it; an object without a name is
    // searched as empty text.
    const bool sniper = old.name.value_or("").find(kSniperName) != std::string::npos;
    Carry<NPCAttackProxy, EnemyWeaponProxy>(
        old, 4, fresh, 5, [&](const NPCAttackProxy& gun, EnemyWeaponProxy& weapon) { TakeGun(gun, sniper, weapon); });
    // Unlike Carry, Move clears the target when old has no such proxy at entry 5. The paste then
    // skips the entry and the placed object keeps the prefab's own audio settings.
    Move<AudioSourceProxy>(old, 5, fresh, 7);
    return fresh;
}

GameObjectProxy& C18toC18_1Enemy::ConvertC18ToC18_1Enemy(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    // Both lists hold the same class at the same place here, so the whole proxy is handed over
    // instead of single values.
    Move<EnemyProxy>(old, 3, fresh, 3);
    Move<EnemyStateMachineProxy>(old, 4, fresh, 4);
    Move<AudioSourceProxy>(old, 7, fresh, 7);
    return fresh;
}

GameObjectProxy& C10toC16SpiderBot::ConvertC10toC16SpiderBot(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    Carry<AIProxy, EnemyProxy>(old, 4, fresh, 4, TakeBrain);
    Carry<CharacterControllerProxy, NavMeshAgentProxy>(old, 3, fresh, 1, TakeSize<CharacterControllerProxy>);
    // The values are copied into the template's own proxy, so a missing source leaves the
    // template's explosion settings, where Move would clear the entry.
    CopyValues<ExplosiveObjectProxy>(old, 2, fresh, 3);
    Move<AudioSourceProxy>(old, 1, fresh, 7);
    return fresh;
}

GameObjectProxy& C16_3toC16SpiderBot::ConvertC16_3toC16SpiderBot(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    Carry<NavMeshAgentProxy, NavMeshAgentProxy>(old, 1, fresh, 1, TakeSize<NavMeshAgentProxy>);
    // Both sides are EnemyProxy, yet only speeds, the two flags and the distances are taken. get()
    // passes null for an absent group, which TakeHabits accepts.
    Carry<EnemyProxy, EnemyProxy>(old, 4, fresh, 4, [](const EnemyProxy& before, EnemyProxy& after) {
        TakeHabits(before.walk, before.run, before._behaviour.get(), before._distance.get(), after);
    });
    Move<AudioSourceProxy>(old, 7, fresh, 7);
    return fresh;
}

GameObjectProxy& C18toC18_1SpiderBot::ConvertC18toC18_1SpiderBot(const GameObjectProxy& old, GameObjectProxy& fresh) {
    // Only name, template details and placement are carried; the other entries are the new
    // template's.
    TakeIdentityAndPlace(old, fresh);
    return fresh;
}

GameObjectProxy& C16toC18aSpiderBot::ConvertC16toC18aSpiderBot(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    return fresh;
}

GameObjectProxy& C10toC16Barrel::ConvertC10ToC16Barrel(const GameObjectProxy& old, GameObjectProxy& fresh) {
    TakeIdentityAndPlace(old, fresh);
    Move<AudioSourceProxy>(old, 5, fresh, 5);
    Move<ExplosiveObjectProxy>(old, 6, fresh, 6);
    // Entry 7 was not moved, so this proxy belongs to fresh alone and the write does not reach
    // old.
    if (const Shared<StatsProxy> stats = ProxyAt<StatsProxy>(fresh, 7)) stats->maxHealth = kBarrelHealth;
    return fresh;
}

}  // namespace tessera
