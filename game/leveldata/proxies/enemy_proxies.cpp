#include "game/leveldata/proxies/enemy_proxies.h"

#include "engine/render/material.h"
#include "game/leveldata/proxy_extensions.h"

namespace tessera {
namespace {

/// The material of the object's primary renderer, when the link names one; at run time it never finds one.
void PasteSkin(const AssetReference& skin, Object& object) {
    if (!skin.IsNullAssetReference()) EnemyExporterExtensionMethods::SetPrimaryMaterial(object, skin.As<Material>());
}

}  // namespace

void ApplySniperSettings(BaseEnemyWeapon::Properties& properties) {
    properties.damage = 10;
    properties.fireRate = 3;
    properties.burstShots = 0;
    properties.randomShots = 0;
    properties.range = 160;
}

void AIProxy::Describe(Type<AIProxy>& type) {
    using P = AIProxy;
    type.Extends<ComponentProxy>();
    type.Field("randomSpawnChance", &P::randomSpawnChance).Field("runSpeed", &P::runSpeed);
    type.Field("walkSpeed", &P::walkSpeed).Field("walkAnimSpeed", &P::walkAnimSpeed);
    type.Field("runAnimSpeed", &P::runAnimSpeed).Field("pushPower", &P::pushPower);
    type.Field("rotationSpeed", &P::rotationSpeed).Field("targetPlayer", &P::targetPlayer);
    type.Field("shootRange", &P::shootRange).Field("attackRange", &P::attackRange);
    type.Field("listenRange", &P::listenRange).Field("shotDuration", &P::shotDuration);
    type.Field("shootAnimSpeed", &P::shootAnimSpeed).Field("attackRangeAmt", &P::attackRangeAmt);
    type.Field("sneakRangeMod", &P::sneakRangeMod).Field("dontComeCloserRange", &P::dontComeCloserRange);
    type.Field("delayShootTime", &P::delayShootTime).Field("eyeHeight", &P::eyeHeight);
    type.Field("doPatrol", &P::doPatrol).Field("patrolOnce", &P::patrolOnce);
    type.Field("walkOnPatrol", &P::walkOnPatrol).Field("Mine", &P::Mine);
    type.Field("skinMaterial", &P::skinMaterial);
}
TESSERA_CLASS(AIProxy);

void AIProxy::AfterCopy(AI& brain) {
    skinMaterial = AssetReference(EnemyExporterExtensionMethods::FindPrimaryMaterial(brain.object()));
}

void AIProxy::AfterPaste(AI& brain) const {
    PasteSkin(skinMaterial, brain.object());
}

void NPCAttackProxy::Describe(Type<NPCAttackProxy>& type) {
    using P = NPCAttackProxy;
    type.Extends<ComponentProxy>();
    type.Field("range", &P::range).Field("inaccuracy", &P::inaccuracy).Field("fireRate", &P::fireRate);
    type.Field("burstShots", &P::burstShots).Field("randomShots", &P::randomShots).Field("force", &P::force);
    type.Field("damage", &P::damage).Field("bulletsPerClip", &P::bulletsPerClip).Field("ammo", &P::ammo);
    type.Field("reloadTime", &P::reloadTime).Field("flashTime", &P::flashTime);
}
TESSERA_CLASS(NPCAttackProxy);

void CharacterDamageProxy::Describe(Type<CharacterDamageProxy>& type) {
    using P = CharacterDamageProxy;
    type.Extends<ComponentProxy>();
    type.Field("hitPoints", &P::hitPoints).Field("deadReplacement", &P::deadReplacement);
    type.Field("EnemyCounters", &P::EnemyCounters).Field("notParent", &P::notParent);
    type.Field("removeBody", &P::removeBody).Field("bodyStayTime", &P::bodyStayTime);
}
TESSERA_CLASS(CharacterDamageProxy);

void RemoveBodyProxy::Describe(Type<RemoveBodyProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("bodyStayTime", &RemoveBodyProxy::bodyStayTime).Field("GunPickup", &RemoveBodyProxy::GunPickup);
}
TESSERA_CLASS(RemoveBodyProxy);

void EnemyProxy::Describe(Type<EnemyProxy>& type) {
    using P = EnemyProxy;
    type.Extends<ComponentProxy>();
    type.Field("_state", &P::_state).Field("_behaviour", &P::_behaviour).Field("_speed", &P::_speed);
    type.Field("walk", &P::walk).Field("run", &P::run).Field("_distance", &P::_distance);
    type.Field("ragdollPrefab", &P::ragdollPrefab).Field("skinMaterial", &P::skinMaterial);
}
TESSERA_CLASS(EnemyProxy);

void EnemyProxy::AfterCopy(BaseEnemy& enemy) {
    _behaviour = enemy.behaviour();
    if (enemy.speed()) {
        walk = enemy.speed()->walk;
        run = enemy.speed()->run;
    }
    _distance = enemy.distance();
    ragdollPrefab = AssetReference();
    skinMaterial = AssetReference(EnemyExporterExtensionMethods::FindPrimaryMaterial(enemy.object()));
}

void EnemyProxy::AfterPaste(BaseEnemy& enemy) const {
    // Level data without a record keeps the enemy's own, rather than leaving it with none.
    if (_behaviour) enemy.SetBehaviour(_behaviour);
    if (enemy.speed()) {
        enemy.speed()->walk = walk;
        enemy.speed()->run = run;
    }
    if (_distance) enemy.SetDistance(_distance);
    enemy.SetRagdollPrefab(nullptr);
    PasteSkin(skinMaterial, enemy.object());
}

bool operator==(const EnemyProxy& a, const EnemyProxy& b) {
    return a._state == b._state && RecordsEqual(a._behaviour, b._behaviour) && a.walk == b.walk && a.run == b.run &&
           RecordsEqual(a._distance, b._distance) && a.ragdollPrefab == b.ragdollPrefab &&
           a.skinMaterial == b.skinMaterial;
}

void EnemyStateMachineProxy::Describe(Type<EnemyStateMachineProxy>& type) {
    type.Extends<ComponentProxy>();
}
TESSERA_CLASS(EnemyStateMachineProxy);

void EnemyWeaponProxy::Describe(Type<EnemyWeaponProxy>& type) {
    type.Extends<ComponentProxy>().Field("properties", &EnemyWeaponProxy::properties);
}
TESSERA_CLASS(EnemyWeaponProxy);

void EnemyWeaponProxy::AfterCopy(BaseEnemyWeapon& weapon) {
    properties = weapon.properties;
    if (!properties) return;
    properties->inaccuracy = kCopiedInaccuracy;
    if (weapon.object().name().find(kSniperName) != std::string::npos) ApplySniperSettings(*properties);
}

void EnemyWeaponProxy::AfterPaste(BaseEnemyWeapon& weapon) const {
    if (properties) weapon.properties = properties;
}

void StatsProxy::Describe(Type<StatsProxy>& type) {
    type.Extends<ComponentProxy>().Field("health", &StatsProxy::health).Field("maxHealth", &StatsProxy::maxHealth);
}
TESSERA_CLASS(StatsProxy);

void SpiderbotControllerProxy::Describe(Type<SpiderbotControllerProxy>& type) {
    type.Extends<ComponentProxy>().Field("minimalCalls", &SpiderbotControllerProxy::minimalCalls);
}
TESSERA_CLASS(SpiderbotControllerProxy);

}  // namespace tessera
