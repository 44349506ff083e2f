#pragma once

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "game/core/ranges.h"

namespace tessera {

class AppleFall;
class BreakableObject;
class CharacterDamage;
class Enemy;
class ExplosiveObject;
class FPSPlayer;
class LeanColliderDamage;
class MineExplosion;

/// The settings and the running state of an enemy's gun. `EnemyWeapon` fires it.
class BaseEnemyWeapon : public Component {
public:
    struct Properties {
        /// Shots of a burst after its first one; 0 is a single shot.
        int burstShots = 0;
        /// The extra shots of a burst are drawn below this.
        int randomShots = 0;
        int maxBullets = 50;
        float range = 100;
        /// Seconds between two shots of a burst.
        float fireRate = 0.097f;
        float force = 20;
        /// Before the difficulty's factor; a shot does between this and twice it.
        float damage = 10;
        /// Seconds that the flash shows.
        float flashTime = 0.02f;
        /// Added to each axis of the aim point.
        FloatRange inaccuracy{-0.5f, 0.5f};

        static void Describe(Type<Properties>& type);
        friend bool operator==(const Properties&, const Properties&) = default;
    };

    struct Audio {
        float fireMinPitch = 0.86f;
        Ref<AudioSource> source;
        Shared<Sound> fireClip;

        static void Describe(Type<Audio>& type);
        friend bool operator==(const Audio&, const Audio&) = default;

        bool enabled() const { return source && source->enabled(); }
        void SetEnabled(bool value) {
            if (source) source->SetEnabled(value);
        }
        float pitch() const { return source ? source->pitch : 1; }
        void SetPitch(float value) {
            if (source) source->pitch = value;
        }
        float volume() const { return source ? source->volume : 1; }
        void SetVolume(float value) {
            if (source) source->volume = value;
        }
        Shared<Sound> clip() const { return source ? source->clip : nullptr; }
        void SetClip(Shared<Sound> value) {
            if (source) source->clip = std::move(value);
        }
        /// One shot's sound, at 0.9 whatever the source's volume.
        void PlayFire();
    };

    struct Dependencies {
        /// When set, the gun shoots these instead of bullets.
        Ref<Object> arrow;
        Ref<tessera::Enemy> enemy;
        /// Shown for a moment at each shot.
        Ref<Drawable> muzzleFlash;
        Ref<ParticleEmitter> particleEmitter;

        static void Describe(Type<Dependencies>& type);
        friend bool operator==(const Dependencies&, const Dependencies&) = default;
    };

    /// Damage of the last shot.
    float damageResult = 0;

    static void Describe(Type<BaseEnemyWeapon>& type);

    Vec3 position() const { return transform().position(); }
    int burstShots() const { return properties->burstShots; }
    int randomShots() const { return properties->randomShots; }
    int maxBullets() const { return properties->maxBullets; }
    float range() const { return properties->range; }
    float fireRate() const { return properties->fireRate; }
    float force() const { return properties->force; }
    float damage() const { return properties->damage; }
    void SetDamage(float value) { properties->damage = value; }
    float flashTime() const { return properties->flashTime; }
    FloatRange inaccuracy() const { return properties->inaccuracy; }
    const Ref<tessera::Enemy>& enemy() const { return dependencies.enemy; }
    const Ref<Drawable>& muzzleFlash() const { return dependencies.muzzleFlash; }
    const Ref<Object>& arrow() const { return dependencies.arrow; }
    const Ref<ParticleEmitter>& particleEmitter() const { return dependencies.particleEmitter; }
    /// A burst has begun and still has shots to fire.
    bool bursting() const { return !finishShooting; }
    /// Shots of this burst that went.
    int shotsOfBurst() const { return shotsFired; }

    Shared<Properties> properties = std::make_shared<Properties>();
    Shared<Audio> audio = std::make_shared<Audio>();
    Dependencies dependencies;

protected:
    /// A gun without bullets never fires; shots do not use them up.
    int bullets = 0;
    int shotsFired = 0;
    int randShotsAmt = 0;
    /// A shot went, and the fire interval has not yet passed.
    bool shooting = false;
    bool reloading = false;
    /// A shot asks for the flash.
    bool mFlashState = false;
    bool finishShooting = true;
    /// The extra shots of this burst have been drawn.
    bool randBurstState = false;
    /// Seconds since the last shot.
    float fireTimer = 0;
    /// Game time of the last shot.
    float fireCoolDown = 0;
    float currentDamage = 0;
    Ref<FPSPlayer> player;
    Ref<LeanColliderDamage> leanColliderDamage;
    Ref<CharacterDamage> characterDamage;
    Ref<AppleFall> appleFall;
    Ref<BreakableObject> breakableObject;
    Ref<ExplosiveObject> explosiveObject;
    Ref<MineExplosion> mineExplosion;
};

}  // namespace tessera
