#pragma once

#include "engine/audio/sound.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace tessera {

class AI;
class AppleFall;
class BreakableObject;
class Collider;
class CharacterDamage;
class ExplosiveObject;
class FPSPlayer;
class LeanColliderDamage;
class MineExplosion;

/// An older soldier's gun. The brain's "Fire" asks for one shot, and the gun fires the rest of the burst by itself,
/// one shot per interval, at the point where the brain last saw the player. A shot is a ray that hurts what it meets,
/// or an arrow when the gun has one.
class NPCAttack : public Component {
public:
    float range = 100;
    /// Added to each axis of the aim point, either way.
    float inaccuracy = 0.5f;
    /// Seconds between two shots of a burst.
    float fireRate = 0.097f;
    /// Shots of a burst after its first one; 0 is a single shot.
    int burstShots = 0;
    /// The extra shots of a burst are drawn below this.
    int randomShots = 0;
    float force = 20;
    /// Before the difficulty's factor; a shot does between this and twice it.
    float damage = 10;
    int bulletsPerClip = 50;
    /// One of the gun's settings, kept so that level data may carry it; nothing reads it, for the gun never reloads or
    /// runs dry.
    int ammo = 150;
    /// Kept with `ammo` as one of the gun's settings; nothing reads it.
    float reloadTime = 1.75f;
    /// Seconds that the flash shows.
    float flashTime = 0.02f;
    Ref<Drawable> muzzleFlash;
    /// When set, the gun shoots these instead of bullets.
    Ref<Object> ArrowObj;
    Shared<Sound> firesnd;
    float fireSndRandPitch = 0.86f;
    /// Nothing plays these.
    Shared<Sound> reloadsnd;
    Shared<Sound> noammosnd;

    static void Describe(Type<NPCAttack>& type);

    /// Nothing happens within the interval after a shot.
    void Fire();
    /// Keeps the share of damage when the difficulty changes.
    void RecalculateDifficulty();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void FireOneShot();
    void HitTarget(const Ref<Collider>& hit);
    void HurtPlayer(Object& struck);
    void Launch(const Ref<Object>& arrow, Vec3 aim);
    void PlaySound();

    /// The player, and the collider that the player leans with, kept from the first hit on each.
    Ref<FPSPlayer> player;
    Ref<LeanColliderDamage> leanColliderDamage;
    /// The last target of each kind that a shot hit. Only the shot that finds one uses it; they stay fields, which the
    /// driver's `get` reads, to show what the gun hit last.
    Ref<CharacterDamage> characterDamage;
    Ref<AppleFall> appleFall;
    Ref<BreakableObject> breakableObject;
    Ref<ExplosiveObject> explosiveObject;
    Ref<MineExplosion> mineExplosion;
    Ref<AI> AIComponent;
    Ref<Transform> myTransform;
    float damageAmt = 0;
    bool doneShooting = true;
    int shotsFired = 0;
    bool randBurstState = false;
    int randShotsAmt = 0;
    bool shooting = false;
    /// Nothing sets it; while it is set, the gun does not fire.
    bool reloading = false;
    bool mFlashState = false;
    int bulletsLeft = 0;
    float shootStartTime = 0;
    float shootElapsedTime = 0;
};

}  // namespace tessera
