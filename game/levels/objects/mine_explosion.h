#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace tessera {

class AppleFall;
class BreakableObject;
class CharacterDamage;
class ExplosiveObject;
class FPSPlayer;
class WorldRecenter;

/// A land mine. Its body goes off when shot; a child with a sphere around it sets it off when something walks in,
/// with a beep first. The blast hurts in full whatever has a clear line to the mine.
class MineExplosion : public Component, public ContactListener {
public:
    float explosionDamage = 200;
    /// Seconds between the beep and the bang when it is stepped on, and between the bang and the hurt when it is shot.
    float damageDelay = 0.2f;
    float blastForce = 15;
    Shared<Sound> explosionFX;
    Shared<Sound> beepFx;
    /// Set on the child that notices intruders, clear on the body.
    bool isRadiusCollider = false;
    LayerMask blastMask;
    /// The ground that the mine settles on.
    LayerMask initPosMask;
    /// Flame and smoke, shown where the mine was as it goes off.
    Ref<Object> explosionEffect;

    static void Describe(Type<MineExplosion>& type);

    /// A hit on the body; how hard does not matter.
    void ApplyDamage(float damage);
    bool Detonated() const { return detonated; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnOverlapStart(Collider& other) override;

    void SettleOnGround();
    Routine Detonate();
    void Explode();
    void Blast();
    void Hurt(Collider& target);
    void SwitchOffRadius();
    /// The body, for the detection child.
    Ref<MineExplosion> Body() const;

    Ref<FPSPlayer> player;
    Ref<CharacterDamage> characterDamage;
    Ref<AppleFall> appleFall;
    Ref<BreakableObject> breakableObject;
    Ref<ExplosiveObject> explosiveObject;
    Ref<MineExplosion> mineExplosion;
    float radius = 0;
    bool audioPlayed = false;
    bool triggered = false;
    bool detonated = false;
    /// The hurt has been dealt, so the mine may go once its bang has faded.
    bool blasted = false;
    Ref<WorldRecenter> WorldRecenterComponent;
};

}  // namespace tessera
