#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

class AudioSource;
class BoxCollider;

/// A tank's shell. It hurts the player, or finishes off any enemy, that it strikes, and bursts where it lands.
class proyectileController : public Component, public ContactListener {
public:
    /// Game seconds that a spent shell lingers, and that its burst lasts.
    static constexpr float kSpentSeconds = 0.5f;
    static constexpr float kExplosionSeconds = 4;

    /// To the player; the turret gives its own to every shell it fires.
    int damage = 15;
    Ref<AudioSource> hitSound;
    /// Heard when the shell strikes the player.
    Shared<Sound> sound;
    Ref<Object> explosionPrefab;

    static void Describe(Type<proyectileController>& type);

    void HitExplosion();

private:
    void OnFirstFrame() override;
    void OnContactStart(const Collision& collision) override;
    void OnOverlapStart(Collider& other) override;

    void HurtEnemy(Object& enemy);
    void Spend();

    bool spent = false;
};

}  // namespace tessera
