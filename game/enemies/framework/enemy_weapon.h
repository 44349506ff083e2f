#pragma once

#include "game/enemies/framework/base_enemy_weapon.h"

namespace tessera {

class Collider;

/// An enemy's gun. An attack asks for one shot, and the gun fires the rest of the burst by itself, one shot per
/// interval. A shot traces a line from the enemy's eye to a point near its target, and hurts what it meets there.
class EnemyWeapon : public BaseEnemyWeapon {
public:
    /// How far above the gun its arrows start.
    float offsety = 1;

    static void Describe(Type<EnemyWeapon>& type);

    /// Nothing happens within the interval after a shot.
    void Fire();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void FireOneShot();
    /// False when the line meets nothing, which counts as no shot.
    bool RaycastShot(Vec3 to);
    bool FireArrow(Vec3 to);
    void PlayAudio();
    void HandleAppleDamage(const Ref<Collider>& hit);
    void HandlePlayerDamage(const Ref<Collider>& hit);
    void HandleEnemyDamage(const Ref<Collider>& hit);
};

}  // namespace tessera
