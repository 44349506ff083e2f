/*
 * Matches the ordered component names of a scene object or of its copy against a fixed table and
 * turns the position of the match into a `RecognizedType`. The table is built once, on first use,
 * and each identifier holds a reference to it, so making an identifier copies no lists. The
 * overloads for objects and proxies merely gather names and hand them to the overload that
 * searches. That search compares whole lists, so a missing, extra or reordered component leads to
 * another generation or to `Unrecognized`.
 */
#include "game/leveldata/identification.h"

#include "engine/base/log.h"
#include "game/leveldata/game_object_proxy.h"
#include "game/leveldata/proxy_extensions.h"

namespace tessera {

namespace {

/// Live agents are named "AI.NavMeshAgent", level data written elsewhere may say "NavMeshAgent". The shotgun's list
/// ends in "RigidBody", which names no component, so that generation is never the answer; and the second style of
/// the C17 ammunition box repeats the C20 list, which comes first.
const std::vector<GameObjectIdentifier::Names>& Table() {
    // A list's position here must equal its number in `RecognizedType`, because `Identify` casts
    // the index straight to the enumeration. A new generation therefore goes at the end of both; a
    // list inserted in the middle would shift the answer for those after it.
    static const std::vector<GameObjectIdentifier::Names> table = {
        /* Unrecognized */ {},
        /* C10Enemy */ {"Transform", "CharacterController", "AI", "CharacterDamage", "NPCAttack", "AudioSource"},
        /* C18Enemy */
        {"Transform", "AI.NavMeshAgent", "BoxCollider", "Enemy", "EnemyStateMachine", "EnemyWeapon", "Stats",
         "AudioSource", "Rigidbody"},
        /* C16Enemy */
        {"Transform", "NavMeshAgent", "BoxCollider", "Enemy", "EnemyStateMachine", "EnemyWeapon", "Stats",
         "AudioSource", "Rigidbody"},
        /* C10WeaponPickup */ {"Transform", "BoxCollider", "WeaponPickup", "Rigidbody"},
        /* C17WeaponPickup */ {"Transform", "BoxCollider", "Rigidbody", "WeaponPickupC17"},
        /* C18WeaponPickup */ {"Transform", "BoxCollider", "Rigidbody", "WeaponPickupC17", "Spin"},
        /* C10AmmoPickup */ {"Transform", "BoxCollider", "AmmoPickup", "Rigidbody", "MeshFilter", "MeshRenderer"},
        /* C17AmmoPickup */ {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17", "MeshFilter", "MeshRenderer"},
        /* C20AmmoPickup */ {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17"},
        /* C10HealthPickup */ {"Transform", "MeshFilter", "MeshRenderer", "HealthPickup", "Rigidbody", "BoxCollider"},
        /* C20HealthPickup */ {"Transform", "HealthPickup", "Rigidbody", "BoxCollider"},
        /* C10AmmoPickupStyle2 */ {"Transform", "BoxCollider", "AmmoPickup", "Rigidbody"},
        /* C17AmmoPickupStyle2 */ {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17"},
        /* C10ExplosiveBarrel */
        {"Transform", "MeshFilter", "MeshRenderer", "MeshCollider", "Rigidbody", "AudioSource", "ExplosiveObject"},
        /* C16ExplosiveBarrelType2 */
        {"Transform", "MeshFilter", "MeshRenderer", "MeshCollider", "Rigidbody", "AudioSource", "ExplosiveObject",
         "Stats"},
        /* C18SpiderBot */
        {"Transform", "Animator", "Rigidbody", "BoxCollider", "NavMeshAgent", "SpiderbotController", "ExplosiveObject",
         "Stats", "AudioSource"},
        /* C18_1SpiderBot */
        {"Transform", "Animator", "Rigidbody", "BoxCollider", "AI.NavMeshAgent", "SpiderbotController",
         "ExplosiveObject", "Stats", "AudioSource"},
        /* C16SpiderBot */
        {"Transform", "NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
         "AudioSource", "Rigidbody"},
        /* C18aSpiderBot */
        {"Transform", "AI.NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
         "AudioSource", "Rigidbody"},
        /* C16_3SpiderBot */
        {"Transform", "NavMeshAgent", "BoxCollider", "ExplosiveObject", "Enemy", "EnemyStateMachine", "Stats",
         "AudioSource"},
        /* C10SpiderBot */ {"Transform", "AudioSource", "ExplosiveObject", "CharacterController", "AI"},
        /* C10Ragdoll */ {"Transform", "RemoveBody"},
        /* C10Pickup_Shotgun */ {"Transform", "BoxCollider", "WeaponPickup", "RigidBody"},
    };
    return table;
}

}  // namespace

// Binds the member to the static table, which lives until the program ends, so the reference stays
// valid for the identifier's whole life.
GameObjectIdentifier::GameObjectIdentifier() : recognizedTypes_(Table()) {}

RecognizedType GameObjectIdentifier::Identify(const Names& componentNames) const {
    std::string chain;
    // The chain is logged before the search, so the names of an unrecognized object can be read
    // from the log and compared with the table.
    for (const std::string& name : componentNames) chain += name + " ";
    Log::Info("<color=blue><b>Component Chain: {} </b></color> ", chain);
    // The lowest index wins. {"Transform", "BoxCollider", "Rigidbody", "AmmoPickupC17"} stands at
    // 9 and at 13, and the answer is `C20AmmoPickup`, 9. Equality covers the length too:
    // `C17WeaponPickup` is the beginning of `C18WeaponPickup`, yet the added "Spin" keeps them
    // apart. An empty list equals entry 0, which is `Unrecognized` as well.
    for (std::size_t value = 0; value < recognizedTypes_.size(); ++value) {
        if (recognizedTypes_[value] == componentNames) return static_cast<RecognizedType>(value);
    }
    return RecognizedType::Unrecognized;
}

RecognizedType GameObjectIdentifier::Identify(const Object& object) const {
    return Identify(EnemyExporterExtensionMethods::GetComponentNames(object));
}

RecognizedType GameObjectIdentifier::Identify(const GameObjectProxy& proxy) const {
    return Identify(proxy.GetComponentNames());
}

}  // namespace tessera
