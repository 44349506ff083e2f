#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class BulletPooling;
class HelicopterSoundManager;

/// A pooled bullet or bomb of the helicopter and the drones. It flies straight from where its shooter placed it, hurts
/// the player it strikes, bursts elsewhere with a blast that reaches the player nearby, and returns to its pool. Its
/// explosions and their sounds come from the helicopter.
class HelicopterBullet : public Component, public ContactListener {
public:
    /// Of a direct hit on the player.
    int damage = 0;
    /// The length of one flight.
    float secondsForDestroy = 0;
    /// Units a second.
    float speed = 0;
    float radiusForAreaDamage = 0;
    /// Cut to a whole number when it is dealt.
    float areaDamage = 0;
    /// A bomb bursts with the big explosion's sound.
    bool isBomb = false;

    Ref<BulletPooling> bulletPooling;
    Ref<Object> playerObject;
    Ref<HelicopterSoundManager> helicopterSoundManager;
    Ref<Object> helicopterObject;

    static void Describe(Type<HelicopterBullet>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnContactStart(const Collision& collision) override;
    void OnOverlapStart(Collider& other) override;

    Routine DestroyBullet();
    void SwitchCollider(bool on);
    void HurtPlayer(int amount);
    void AreaDamage();
    void HitExplosion();
    void PlayExplosionSound();
};

}  // namespace tessera
