#pragma once

#include "game/enemies/framework/base_enemy.h"

namespace tessera {

class OffScreenIndicator;

/// A soldier or a spider of the current kind. Its state machine drives it; it notices its target by distance and
/// sight, attacks with its gun, flashes when hit, and on death leaves cubes, maybe a gun, and a corpse.
class Enemy : public BaseEnemy {
public:
    /// The names of its clips.
    struct AnimationName {
        static constexpr std::string_view Idle = "idle";
        static constexpr std::string_view Walk = "moveForward";
        static constexpr std::string_view Run = "runNoWeap";
        static constexpr std::string_view Shoot = "multiShot";
        static constexpr std::string_view Fire = "pistolFire";
        static constexpr std::string_view Aim = "pistolAim";
    };

    /// The scene's markers for targets out of view.
    Ref<OffScreenIndicator> OffScreenScript;

    static void Describe(tessera::Type<Enemy>& type);

    /// Follows the target from the next run of the state machine, if it may attack at all.
    void SetFollow();
    /// One look for the target, without forcing a follow.
    void OriginalSetFollow();
    /// Starts an attack unless one runs; `callback` hears when it is over.
    void Attack(std::function<void()> callback);
    void Dead();
    void Slerp(Quat goal, float t);
    /// Turns a little toward the flat direction, and gives the angle in degrees before that turn.
    float Rotate(Vec3 targetDelta);
    /// A point of the walkable mesh near where it started; false when five tries find none.
    bool RandomPoint(Vec3& result);
    void PlayAnimationByType(std::string_view name, float fade);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetUpAnimation();
    void Damage();
    void OnDamage(float amount, Vec3 direction, Vec3 from);
    bool SeesTarget() const;

    // enemy_death.cpp
    void DropCubes();
    void DropGun();
    void ThrowCorpse();
    void CountKill();

    Routine SetFollowByDistance();
    Routine ForceEnemiesToFollowPlayers();
    Routine IE_Attack();
    Routine IE_HoldAim();
    Routine IE_Damage();

    Vec3 randomPoint;

    friend class BaseEnemyStateMachine;
};

}  // namespace tessera
