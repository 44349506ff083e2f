#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class Collider;
class FPSPlayer;
class Stats;

/// The charge in a barrel or in an enemy that blows up. Once set off it waits a moment, then hurts what it can reach
/// less the further away it is, pushes bodies and sets off other charges, mines and breakables.
class Explosive : public Component {
public:
    float explosionDamage = 200;
    /// Seconds between the trigger and the blast.
    float damageDelay = 0.2f;
    /// An impulse for each unit of mass.
    float blastForce = 15;
    float radius = 7;
    LayerMask blastMask;
    Ref<Object> explosionEffect;
    float explosionHeight = 0.4f;
    float shockwaveHeight = 0.45f;
    /// Its own health, if it can be shot to pieces.
    Ref<Stats> stats;

    static void Describe(Type<Explosive>& type);

    /// Sets it off, once.
    void Explode();
    /// Shots and other blasts wear down its own health; without one it takes nothing.
    void Damage(float damage);
    /// When its own health runs out.
    void Dead();

    void HandleEnemyDamage(Collider& col);
    void HandleAppleDamage(Collider& col);
    void HandleBreakableObject(Collider& col);
    void HandlePlayerDamage(Collider& col);

    bool detonated = false;

protected:
    /// The older kind shows no effect, and only sets off its own kind.
    virtual bool ShowsEffect() const = 0;
    virtual void SetOffOwnKind(Object& target, float damage) = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Blast();
    void HideMesh();
    void PlaySound();
    void Reach(Collider& target);

    bool audioPlayed = false;
    float explosionDamageAmt = 0;
    Ref<Collider> ownCollider;
    Ref<FPSPlayer> player;
};

/// The charge of the framework enemies that blow up.
class ExplosiveObject : public Explosive {
public:
    static void Describe(Type<ExplosiveObject>& type);

private:
    bool ShowsEffect() const override { return false; }
    void SetOffOwnKind(Object& target, float damage) override;
};

/// The charge of barrels and timed bombs, which shows its blast.
class ExplosiveObjectNew : public Explosive {
public:
    static void Describe(Type<ExplosiveObjectNew>& type);

private:
    bool ShowsEffect() const override { return true; }
    void SetOffOwnKind(Object& target, float damage) override;
};

/// Hides its object a while after each showing, and leaves it ready to be shown again.
class ExplosionDestroy : public Component {
public:
    float secondsToDestroy = 0;

    static void Describe(Type<ExplosionDestroy>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Routine HideLater();
};

}  // namespace tessera
