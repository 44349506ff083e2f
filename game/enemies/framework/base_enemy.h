#pragma once

#include <functional>

#include "engine/animation/clip_player.h"
#include "engine/audio/sound.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "game/core/ranges.h"

namespace tessera {

class EnemyManager;
class EnemyStateMachine;
class EnemyWeapon;
class ExplosiveObject;
class Stats;

/// What an enemy knows and wants, and the settings that designers give each kind. `Enemy` adds the behaviour.
class BaseEnemy : public Component {
public:
    enum class State { Init, Idle, Roam, Patrol, Follow, Attack, Dead };
    enum class Type { Human, Spider };
    enum class BehaviourType { Idle, Roam };

    /// Perception, and the pauses of an attack, in seconds.
    struct Properties {
        /// How long a roaming enemy stands before it picks a point to walk to.
        FloatGroupRange moveRange{{1, 2, 3}};
        /// How long an attack waits before it first turns the enemy to its target.
        FloatGroupRange lookRange{{1.5f, 2}};
        /// Between two attacks.
        FloatGroupRange attackRange{{0.5f, 1, 2}};
        /// A human shoots, a spider explodes.
        BaseEnemy::Type type = Type::Human;
        /// What the line of sight can meet.
        LayerMask sightMask;

        static void Describe(tessera::Type<Properties>& type);
        friend bool operator==(const Properties&, const Properties&) = default;
    };

    struct Behaviour {
        int currentWaypoint = 0;
        /// It may notice and follow a target at all.
        bool attack = true;
        /// Its attacks aim and do not fire.
        bool explode = false;
        BehaviourType type = BehaviourType::Idle;

        static void Describe(tessera::Type<Behaviour>& type);
        friend bool operator==(const Behaviour& a, const Behaviour& b) {
            return a.attack == b.attack && a.explode == b.explode && a.type == b.type;
        }
    };

    /// Units a second; `rotation` is a rate of turning.
    struct Speed {
        float walk = 1;
        float run = 6;
        float rotation = 5;

        static void Describe(tessera::Type<Speed>& type);
        friend bool operator==(const Speed&, const Speed&) = default;
    };

    /// In units.
    struct Distance {
        /// Closer than this an attacking enemy stands still.
        float stop = 2;
        /// Within this a following enemy attacks.
        float attack = 5;
        float follow = 20;
        /// Within this an enemy notices its target.
        float listen = 30;

        static void Describe(tessera::Type<Distance>& type);
        float pow2Stop() const { return stop * stop; }
        float pow2Attack() const { return attack * attack; }
        float pow2Follow() const { return follow * follow; }
        float pow2Listen() const { return listen * listen; }
        friend bool operator==(const Distance&, const Distance&) = default;
    };

    struct Audio {
        /// Sounds where it dies.
        Shared<Sound> deadClip;

        static void Describe(tessera::Type<Audio>& type);
        friend bool operator==(const Audio&, const Audio&) = default;
    };

    struct Dependencies {
        /// Where its sight and its shots start.
        Ref<Transform> eyePoint;
        /// A body whose `RemoveBody` names the gun that it drops.
        Ref<Object> ragdollPrefab;
        /// The corpse that flies off when it dies.
        Ref<Object> ragdollFlyPrefab;
        Ref<ClipPlayer> animation;
        Ref<NavMeshAgent> navigation;
        Ref<tessera::Stats> stats;
        Ref<EnemyWeapon> weapon;
        Ref<EnemyManager> manager;
        Ref<ExplosiveObject> explosive;
        Ref<EnemyStateMachine> stateMachine;
        /// The body: it flashes when hit, and colours the cubes of its death.
        Ref<Drawable> renderer;

        static void Describe(tessera::Type<Dependencies>& type);
        friend bool operator==(const Dependencies& a, const Dependencies& b);
    };

    bool isFollowing = false;
    bool isAttacking = false;
    /// A roam point was chosen and is not yet reached.
    bool isRoaming = false;
    /// While attacking: the target has gone beyond the distance that makes it follow again.
    bool onFollowRange = false;
    /// While following: the target is within attacking distance.
    bool onAttackRange = false;
    Ref<Transform> target;
    Vec3 alert;
    Vec3 targetPosition;
    /// The target's collider when it was assigned; all zero until then.
    Bounds targetBounds{Vec3{0}, Vec3{0}};

    static void Describe(tessera::Type<BaseEnemy>& type);

    /// It has a target, the target's bounds and a manager, so the roster leaves it alone.
    bool set() const;
    Ref<EnemyManager> manager() const { return _dependencies.manager; }
    void SetManager(Ref<EnemyManager> manager) { _dependencies.manager = std::move(manager); }
    bool attack() const { return _behaviour && _behaviour->attack; }
    /// The first clip that plays, in the player's own order; empty when none does.
    std::string CurrentAnimation() const;
    const Ref<ClipPlayer>& animation() const { return _dependencies.animation; }
    Vec3 position() const { return transform().position(); }
    void SetPosition(Vec3 value) { transform().SetPosition(value); }
    Quat rotation() const { return transform().rotation(); }
    void SetRotation(Quat value) { transform().SetRotation(value); }
    Vec3 SpawnPoint() const { return spawnPoint; }
    Vec3 velocity() const;
    void SetVelocity(Vec3 value);
    const Ref<NavMeshAgent>& navigation() const { return _dependencies.navigation; }
    const Ref<Collider>& collider() const { return _collider; }
    State state() const { return _state; }
    void SetState(State value) { _state = value; }
    const Shared<Properties>& properties() const { return _properties; }
    const Ref<Object>& ragdollPrefab() const { return _dependencies.ragdollPrefab; }
    void SetRagdollPrefab(Ref<Object> value) { _dependencies.ragdollPrefab = std::move(value); }
    const Ref<Object>& ragdollFlyPrefab() const { return _dependencies.ragdollFlyPrefab; }
    void SetRagdollFlyPrefab(Ref<Object> value) { _dependencies.ragdollFlyPrefab = std::move(value); }
    const Ref<EnemyStateMachine>& stateMachine() const { return _dependencies.stateMachine; }
    const Audio& audio() const { return _audio; }
    const Ref<Drawable>& renderer() const { return _dependencies.renderer; }
    const Ref<ExplosiveObject>& explosion() const { return _dependencies.explosive; }
    const Ref<tessera::Stats>& stats() const { return _dependencies.stats; }
    const Shared<Speed>& speed() const { return _speed; }
    float walk() const { return _speed ? _speed->walk : 0; }
    void SetWalk(float value) {
        if (_speed) _speed->walk = value;
    }
    float run() const { return _speed ? _speed->run : 0; }
    void SetRun(float value) {
        if (_speed) _speed->run = value;
    }
    const Shared<Distance>& distance() const { return _distance; }
    /// Level data hands several enemies one record.
    void SetDistance(Shared<Distance> value) { _distance = std::move(value); }
    const Shared<Behaviour>& behaviour() const { return _behaviour; }
    void SetBehaviour(Shared<Behaviour> value) { _behaviour = std::move(value); }
    FloatGroupRange moveRange() const { return _properties ? _properties->moveRange : FloatGroupRange{}; }
    FloatGroupRange lookRange() const { return _properties ? _properties->lookRange : FloatGroupRange{}; }
    FloatGroupRange attackRange() const { return _properties ? _properties->attackRange : FloatGroupRange{}; }
    Type type() const { return _properties ? _properties->type : Type::Human; }
    const Ref<EnemyWeapon>& weapon() const { return _dependencies.weapon; }
    const Ref<Transform>& eyePoint() const { return _dependencies.eyePoint; }
    /// Its own position when it has no eye.
    Vec3 eyePointPosition() const;

protected:
    Vec3 spawnPoint;
    Ref<Collider> _collider;
    std::function<void()> onAttackOver;
    RoutineHandle damageCoroutine;
    State _state = State::Init;
    Shared<Properties> _properties = std::make_shared<Properties>();
    Shared<Behaviour> _behaviour = std::make_shared<Behaviour>();
    Shared<Speed> _speed = std::make_shared<Speed>();
    Audio _audio;
    Shared<Distance> _distance = std::make_shared<Distance>();
    Dependencies _dependencies;
};

}  // namespace tessera
