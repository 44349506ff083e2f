/*
 * Carries enemy settings between live components and level data. The Describe functions name the
 * fields to store, while the AfterCopy and AfterPaste hooks move what needs more than a
 * field-by-field transfer: skins, shared records and the speeds kept inside a record. Behaviour,
 * distance and weapon settings are handed over as shared records, so a change made through the
 * proxy shows in the component and the other way round. The hooks keep no state of their own
 * between calls.
 */
#include "game/leveldata/proxies/enemy_proxies.h"

#include "engine/render/material.h"
#include "game/leveldata/proxy_extensions.h"

namespace tessera {
namespace {

/// The material of the object's primary renderer, when the link names one; at run time it never finds one.
void PasteSkin(const AssetReference& skin, Object& object) {
    // A null link means that no skin was recorded, so the object keeps the material it already
    // wears.
    if (!skin.IsNullAssetReference()) EnemyExporterExtensionMethods::SetPrimaryMaterial(object, skin.As<Material>());
}

}  // namespace

// Writes into the record it is given, which `EnemyWeaponProxy::AfterCopy` shares with the gun, so
// the gun itself changes. Fields not set here keep their values, among them the aim that the hook
// sets just before this call.
void ApplySniperSettings(BaseEnemyWeapon::Properties& properties) {
    properties.damage = 10;
    properties.fireRate = 3;
    properties.burstShots = 0;
    properties.randomShots = 0;
    properties.range = 160;
}

// The strings are the names under which the values are stored, and their order is the order of the
// members in the JSON. Renaming one turns the value in existing level data into an unknown member,
// which the reader passes over without an error. A new member of the class needs an entry here as
// well: the defaulted comparison picks it up by itself, the stored form does not.
void AIProxy::Describe(Type<AIProxy>& type) {
    using Self = AIProxy;
    type.Extends<ComponentProxy>();
    type.Field("randomSpawnChance", &Self::randomSpawnChance).Field("runSpeed", &Self::runSpeed);
    type.Field("walkSpeed", &Self::walkSpeed).Field("walkAnimSpeed", &Self::walkAnimSpeed);
    type.Field("runAnimSpeed", &Self::runAnimSpeed).Field("pushPower", &Self::pushPower);
    type.Field("rotationSpeed", &Self::rotationSpeed).Field("targetPlayer", &Self::targetPlayer);
    type.Field("shootRange", &Self::shootRange).Field("attackRange", &Self::attackRange);
    type.Field("listenRange", &Self::listenRange).Field("shotDuration", &Self::shotDuration);
    type.Field("shootAnimSpeed", &Self::shootAnimSpeed).Field("attackRangeAmt", &Self::attackRangeAmt);
    type.Field("sneakRangeMod", &Self::sneakRangeMod).Field("dontComeCloserRange", &Self::dontComeCloserRange);
    type.Field("delayShootTime", &Self::delayShootTime).Field("eyeHeight", &Self::eyeHeight);
    type.Field("doPatrol", &Self::doPatrol).Field("patrolOnce", &Self::patrolOnce);
    type.Field("walkOnPatrol", &Self::walkOnPatrol).Field("Mine", &Self::Mine);
    type.Field("skinMaterial", &Self::skinMaterial);
}
TESSERA_CLASS(AIProxy);

// Fills the field that `kByHand` names, from the object that carries the brain and not from the
// brain itself.
void AIProxy::AfterCopy(AI& brain) {
    skinMaterial = AssetReference(EnemyExporterExtensionMethods::FindPrimaryMaterial(brain.object()));
}

void AIProxy::AfterPaste(AI& brain) const {
    PasteSkin(skinMaterial, brain.object());
}

void NPCAttackProxy::Describe(Type<NPCAttackProxy>& type) {
    using Self = NPCAttackProxy;
    type.Extends<ComponentProxy>();
    type.Field("range", &Self::range).Field("inaccuracy", &Self::inaccuracy).Field("fireRate", &Self::fireRate);
    type.Field("burstShots", &Self::burstShots).Field("randomShots", &Self::randomShots).Field("force", &Self::force);
    type.Field("damage", &Self::damage).Field("bulletsPerClip", &Self::bulletsPerClip).Field("ammo", &Self::ammo);
    type.Field("reloadTime", &Self::reloadTime).Field("flashTime", &Self::flashTime);
}
TESSERA_CLASS(NPCAttackProxy);

void CharacterDamageProxy::Describe(Type<CharacterDamageProxy>& type) {
    using Self = CharacterDamageProxy;
    type.Extends<ComponentProxy>();
    // A soldier's copy stores an empty `deadReplacement`, because `AfterCopy` resets the link.
    type.Field("hitPoints", &Self::hitPoints).Field("deadReplacement", &Self::deadReplacement);
    type.Field("EnemyCounters", &Self::EnemyCounters).Field("notParent", &Self::notParent);
    type.Field("removeBody", &Self::removeBody).Field("bodyStayTime", &Self::bodyStayTime);
}
TESSERA_CLASS(CharacterDamageProxy);

void RemoveBodyProxy::Describe(Type<RemoveBodyProxy>& type) {
    type.Extends<ComponentProxy>();
    type.Field("bodyStayTime", &RemoveBodyProxy::bodyStayTime).Field("GunPickup", &RemoveBodyProxy::GunPickup);
}
TESSERA_CLASS(RemoveBodyProxy);

void EnemyProxy::Describe(Type<EnemyProxy>& type) {
    using Self = EnemyProxy;
    type.Extends<ComponentProxy>();
    type.Field("_state", &Self::_state).Field("_behaviour", &Self::_behaviour).Field("_speed", &Self::_speed);
    type.Field("walk", &Self::walk).Field("run", &Self::run).Field("_distance", &Self::_distance);
    type.Field("ragdollPrefab", &Self::ragdollPrefab).Field("skinMaterial", &Self::skinMaterial);
}
TESSERA_CLASS(EnemyProxy);

void EnemyProxy::AfterCopy(BaseEnemy& enemy) {
    _behaviour = enemy.behaviour();
    // An enemy without a speed record leaves `walk` and `run` as they were, which is 0 in a new
    // proxy.
    if (enemy.speed()) {
        walk = enemy.speed()->walk;
        run = enemy.speed()->run;
    }
    _distance = enemy.distance();
    // Resets the link, so that a proxy used a second time carries nothing over from its earlier
    // use.
    ragdollPrefab = AssetReference();
    skinMaterial = AssetReference(EnemyExporterExtensionMethods::FindPrimaryMaterial(enemy.object()));
}

void EnemyProxy::AfterPaste(BaseEnemy& enemy) const {
    // Level data without a record keeps the enemy's own, rather than leaving it with none.
    if (_behaviour) enemy.SetBehaviour(_behaviour);
    // The speeds go into the enemy's existing record and no new one is made, so an enemy without a
    // record gets no speeds. With `walk` 2 and `run` 5 the record ends up holding 2 and 5, for
    // everyone who shares it.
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

// There are no fields to store, but with type hinting the slot still names this class, which
// records that the object has the component.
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
    // A gun without a record has nothing to adjust, and the lines below would dereference null.
    if (!properties) return;
    properties->inaccuracy = kCopiedInaccuracy;
    // The name is searched, not matched whole, so "BlockNPC-Sniper (2)" counts too. Its gun ends
    // up with damage 10, fire rate 3 and range 160, and keeps the aim of ±0.9 set above.
    if (weapon.object().name().find(kSniperName) != std::string::npos) ApplySniperSettings(*properties);
}

void EnemyWeaponProxy::AfterPaste(BaseEnemyWeapon& weapon) const {
    // A gun without its record could not fire, so a copy that has none keeps the gun's own.
    if (properties) weapon.properties = properties;
}

// The two numbers are stored independently, so a `health` above `maxHealth` goes through
// unchanged.
void StatsProxy::Describe(Type<StatsProxy>& type) {
    type.Extends<ComponentProxy>().Field("health", &StatsProxy::health).Field("maxHealth", &StatsProxy::maxHealth);
}
TESSERA_CLASS(StatsProxy);

void SpiderbotControllerProxy::Describe(Type<SpiderbotControllerProxy>& type) {
    type.Extends<ComponentProxy>().Field("minimalCalls", &SpiderbotControllerProxy::minimalCalls);
}
TESSERA_CLASS(SpiderbotControllerProxy);

}  // namespace tessera
