/*
 * Registers an enemy's settings and state with the type system, and supplies the accessors that
 * must cope with a missing component. Each nested group describes its own fields, and
 * BaseEnemy::Describe then registers the groups as fields of the enemy. Properties, behaviour,
 * speed and distance are held through shared pointers, so a write such as SetWalk reaches every
 * enemy that holds the same record.
 */
#include "game/enemies/framework/base_enemy.h"

#include "game/enemies/framework/enemy_manager.h"
#include "game/enemies/framework/enemy_state_machine.h"
#include "game/enemies/framework/enemy_weapon.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/objects/explosive_object.h"

namespace tessera {

// The parameter is spelled tessera::Type because BaseEnemy has an enum called Type, which would
// hide the template in this scope.
void BaseEnemy::Properties::Describe(tessera::Type<Properties>& type) {
    type.Field("moveRange", &Properties::moveRange).Field("lookRange", &Properties::lookRange);
    type.Field("attackRange", &Properties::attackRange).Field("type", &Properties::type);
    type.Field("sightMask", &Properties::sightMask);
}

void BaseEnemy::Behaviour::Describe(tessera::Type<Behaviour>& type) {
    // The waypoint is registered although Behaviour's operator== leaves it out, so two records
    // that differ only there compare equal.
    type.Field("currentWaypoint", &Behaviour::currentWaypoint).Field("attack", &Behaviour::attack);
    type.Field("explode", &Behaviour::explode).Field("type", &Behaviour::type);
}

void BaseEnemy::Speed::Describe(tessera::Type<Speed>& type) {
    type.Field("walk", &Speed::walk).Field("run", &Speed::run).Field("rotation", &Speed::rotation);
}

void BaseEnemy::Distance::Describe(tessera::Type<Distance>& type) {
    type.Field("stop", &Distance::stop).Field("attack", &Distance::attack);
    type.Field("follow", &Distance::follow).Field("listen", &Distance::listen);
}

void BaseEnemy::Audio::Describe(tessera::Type<Audio>& type) {
    type.Field("deadClip", &Audio::deadClip);
}

void BaseEnemy::Dependencies::Describe(tessera::Type<Dependencies>& type) {
    type.Field("eyePoint", &Dependencies::eyePoint).Field("ragdollPrefab", &Dependencies::ragdollPrefab);
    type.Field("ragdollFlyPrefab", &Dependencies::ragdollFlyPrefab).Field("animation", &Dependencies::animation);
    type.Field("navigation", &Dependencies::navigation).Field("stats", &Dependencies::stats);
    type.Field("weapon", &Dependencies::weapon).Field("manager", &Dependencies::manager);
    type.Field("explosive", &Dependencies::explosive).Field("stateMachine", &Dependencies::stateMachine);
    type.Field("renderer", &Dependencies::renderer);
}

// The comparison is written by hand, so a field added to Dependencies counts only once it is added
// here.
bool operator==(const BaseEnemy::Dependencies& a, const BaseEnemy::Dependencies& b) {
    // The flying corpse, the gun and the charge are left out: level data may differ there.
    return a.eyePoint == b.eyePoint && a.ragdollPrefab == b.ragdollPrefab && a.animation == b.animation &&
           a.navigation == b.navigation && a.stats == b.stats && a.manager == b.manager &&
           a.stateMachine == b.stateMachine && a.renderer == b.renderer;
}

void BaseEnemy::Describe(tessera::Type<BaseEnemy>& type) {
    type.State("isFollowing", &BaseEnemy::isFollowing).State("isAttacking", &BaseEnemy::isAttacking);
    type.State("isRoaming", &BaseEnemy::isRoaming).State("onFollowRange", &BaseEnemy::onFollowRange);
    type.State("onAttackRange", &BaseEnemy::onAttackRange).Field("target", &BaseEnemy::target);
    type.State("alert", &BaseEnemy::alert).State("targetPosition", &BaseEnemy::targetPosition);
    type.State("spawnPoint", &BaseEnemy::spawnPoint).State("state", &BaseEnemy::_state);
    type.Field("_properties", &BaseEnemy::_properties).Field("_behaviour", &BaseEnemy::_behaviour);
    type.Field("_speed", &BaseEnemy::_speed).Field("_audio", &BaseEnemy::_audio);
    type.Field("_distance", &BaseEnemy::_distance).Field("_dependencies", &BaseEnemy::_dependencies);
    // Both are computed at each read and have no setter, unlike walk and run, whose setters write
    // into the Speed record.
    type.State("set", &BaseEnemy::set).State("CurrentAnimation", &BaseEnemy::CurrentAnimation);
    type.State("walk", &BaseEnemy::walk, &BaseEnemy::SetWalk).State("run", &BaseEnemy::run, &BaseEnemy::SetRun);
}
TESSERA_CLASS(BaseEnemy);

bool BaseEnemy::set() const {
    // Both corners at zero mark bounds that were not assigned yet. A box from zero to (1, 2, 1)
    // counts as assigned, since only one corner is zero.
    const bool noBounds = targetBounds.min == Vec3{0} && targetBounds.max == Vec3{0};
    return target && !noBounds && _dependencies.manager;
}

// An enemy without a clip player gives the same empty string as one that plays nothing, so callers
// cannot tell the two apart.
std::string BaseEnemy::CurrentAnimation() const {
    return _dependencies.animation ? _dependencies.animation->playingClip() : std::string();
}

Vec3 BaseEnemy::velocity() const {
    return _dependencies.navigation ? _dependencies.navigation->velocity() : Vec3{};
}

// Without an agent the value is dropped, and velocity() goes on returning a default vector.
void BaseEnemy::SetVelocity(Vec3 value) {
    if (_dependencies.navigation) _dependencies.navigation->SetVelocity(value);
}

Vec3 BaseEnemy::eyePointPosition() const {
    return _dependencies.eyePoint ? _dependencies.eyePoint->position() : position();
}

}  // namespace tessera
