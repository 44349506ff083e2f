#pragma once

#include <array>
#include <string_view>

#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/enemy_state_machine.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/remove_body.h"
#include "game/enemies/soldier/ai.h"
#include "game/enemies/soldier/character_damage.h"
#include "game/enemies/soldier/npc_attack.h"
#include "game/enemies/spider/spiderbot_controller.h"
#include "game/leveldata/asset_reference.h"
#include "game/leveldata/proxies/proxy_of.h"

namespace tessera {

/// The marksmen of the block levels shoot slowly, far and hard, whatever their gun says.
inline constexpr std::string_view kSniperName = "BlockNPC-Sniper";
/// A copied or converted gun aims this far to either side.
inline constexpr FloatRange kCopiedInaccuracy{-0.9f, 0.9f};
void ApplySniperSettings(BaseEnemyWeapon::Properties& properties);

// The proxies of the enemies. Fields take the component's value of the same name unless a proxy says otherwise.

/// The older soldier's brain, with the material of its body.
class AIProxy final : public ProxyOf<AIProxy, AI> {
public:
    static constexpr std::array<std::string_view, 1> kByHand = {"skinMaterial"};

    float randomSpawnChance = 1;
    float runSpeed = 6;
    float walkSpeed = 1;
    float walkAnimSpeed = 1;
    float runAnimSpeed = 1;
    float pushPower = 5;
    float rotationSpeed = 5;
    bool targetPlayer = true;
    float shootRange = 15;
    float attackRange = 30;
    float listenRange = 30;
    float shotDuration = 0;
    float shootAnimSpeed = 1;
    float attackRangeAmt = 30;
    float sneakRangeMod = 0.4f;
    float dontComeCloserRange = 5;
    float delayShootTime = 0.35f;
    float eyeHeight = 2;
    bool doPatrol = true;
    bool patrolOnce = false;
    bool walkOnPatrol = true;
    bool Mine = false;
    AssetReference skinMaterial;

    static void Describe(Type<AIProxy>& type);
    void AfterCopy(AI& brain);
    void AfterPaste(AI& brain) const;
    std::vector<AssetReference> GetAllAssetReferences() const override { return {skinMaterial}; }

    friend bool operator==(const AIProxy&, const AIProxy&) = default;
};

class NPCAttackProxy final : public ProxyOf<NPCAttackProxy, NPCAttack> {
public:
    float range = 100;
    float inaccuracy = 0.5f;
    float fireRate = 0.097f;
    int burstShots = 0;
    int randomShots = 0;
    float force = 20;
    float damage = 10;
    int bulletsPerClip = 50;
    int ammo = 150;
    float reloadTime = 1.75f;
    float flashTime = 0.02f;

    static void Describe(Type<NPCAttackProxy>& type);
    friend bool operator==(const NPCAttackProxy&, const NPCAttackProxy&) = default;
};

/// A paste leaves the soldier without a dead body to leave, since the link finds no template at run time.
class CharacterDamageProxy final : public ProxyOf<CharacterDamageProxy, CharacterDamage> {
public:
    static constexpr std::array<std::string_view, 1> kByHand = {"deadReplacement"};

    float hitPoints = 100;
    AssetReference deadReplacement;
    int EnemyCounters = 0;
    bool notParent = false;
    bool removeBody = false;
    float bodyStayTime = 15;

    static void Describe(Type<CharacterDamageProxy>& type);
    void AfterCopy(CharacterDamage&) { deadReplacement = AssetReference(); }
    void AfterPaste(CharacterDamage& damage) const { damage.deadReplacement = nullptr; }

    friend bool operator==(const CharacterDamageProxy&, const CharacterDamageProxy&) = default;
};

/// A paste leaves the body without a gun to drop, as `CharacterDamageProxy` leaves it without a body.
class RemoveBodyProxy final : public ProxyOf<RemoveBodyProxy, RemoveBody> {
public:
    static constexpr std::array<std::string_view, 1> kByHand = {"GunPickup"};

    float bodyStayTime = 0;
    AssetReference GunPickup;

    static void Describe(Type<RemoveBodyProxy>& type);
    void AfterCopy(RemoveBody&) { GunPickup = AssetReference(); }
    void AfterPaste(RemoveBody& body) const { body.GunPickup = nullptr; }

    friend bool operator==(const RemoveBodyProxy&, const RemoveBodyProxy&) = default;
};

/// A framework enemy. Its behaviour and distance records are the enemy's own, shared and not copied, so a paste hands
/// the very same records to the target. Its speeds travel in `walk` and `run`; `_speed` stays empty and takes no part
/// in comparisons. A paste clears the target's ragdoll template, which the link cannot find at run time.
class EnemyProxy final : public ProxyOf<EnemyProxy, BaseEnemy> {
public:
    static constexpr std::array<std::string_view, 7> kByHand = {"_behaviour", "_speed",        "walk",        "run",
                                                                "_distance",  "ragdollPrefab", "skinMaterial"};
    static constexpr std::array kAliases = {FieldAlias{"_state", "state"}};

    BaseEnemy::State _state = BaseEnemy::State::Init;
    Shared<BaseEnemy::Behaviour> _behaviour;
    Shared<BaseEnemy::Speed> _speed;
    float walk = 0;
    float run = 0;
    Shared<BaseEnemy::Distance> _distance;
    AssetReference ragdollPrefab;
    AssetReference skinMaterial;

    static void Describe(Type<EnemyProxy>& type);
    void AfterCopy(BaseEnemy& enemy);
    void AfterPaste(BaseEnemy& enemy) const;
    std::vector<AssetReference> GetAllAssetReferences() const override { return {skinMaterial}; }

    friend bool operator==(const EnemyProxy& a, const EnemyProxy& b);
};

/// Carries nothing, so any two are equal.
class EnemyStateMachineProxy final : public ProxyOf<EnemyStateMachineProxy, EnemyStateMachine> {
public:
    static void Describe(Type<EnemyStateMachineProxy>& type);
    friend bool operator==(const EnemyStateMachineProxy&, const EnemyStateMachineProxy&) = default;
};

/// A framework enemy's gun, whose settings record it shares with the gun. Copying alters the gun: the record's aim is
/// widened to ±0.9, and a sniper's (its object's name says "BlockNPC-Sniper") takes the sniper's fixed settings.
class EnemyWeaponProxy final : public ProxyOf<EnemyWeaponProxy, BaseEnemyWeapon> {
public:
    static constexpr std::array<std::string_view, 1> kByHand = {"properties"};

    Shared<BaseEnemyWeapon::Properties> properties;

    static void Describe(Type<EnemyWeaponProxy>& type);
    void AfterCopy(BaseEnemyWeapon& weapon);
    void AfterPaste(BaseEnemyWeapon& weapon) const;

    friend bool operator==(const EnemyWeaponProxy& a, const EnemyWeaponProxy& b) {
        return RecordsEqual(a.properties, b.properties);
    }
};

class StatsProxy final : public ProxyOf<StatsProxy, Stats> {
public:
    float health = 0;
    float maxHealth = 0;

    static void Describe(Type<StatsProxy>& type);
    friend bool operator==(const StatsProxy&, const StatsProxy&) = default;
};

class SpiderbotControllerProxy final : public ProxyOf<SpiderbotControllerProxy, SpiderbotController> {
public:
    bool minimalCalls = false;

    static void Describe(Type<SpiderbotControllerProxy>& type);
    friend bool operator==(const SpiderbotControllerProxy&, const SpiderbotControllerProxy&) = default;
};

}  // namespace tessera
