#pragma once

#include <vector>

#include "engine/math/random.h"
#include "engine/scene/component.h"

namespace tessera {

class ParticleEmitter;
class PlayerWeapons;
class Rigidbody;
class Sound;
class Weapon;
struct CastHit;

/// What the player's shots leave in the world: casings, marks, the arrow's trail, and the dust and sound of each
/// surface.
class WeaponEffects : public Component {
public:
    using Marks = std::vector<Ref<Object>>;
    using SoundList = std::vector<Shared<Sound>>;

    Ref<Object> weaponObj;

    float numberOfBulletDecals = 0;
    int numberOfShells = 0;
    Ref<Object> shellPrefabRB;
    // The pools are used in turn. Whoever takes an entry advances its index.
    std::vector<Ref<Object>> bulletDecalList;
    int currentDecal = 0;
    std::vector<Ref<Object>> shellObjectList;
    int currentShell = 0;

    // Objects of the scene whose children are emitters, moved to each hit.
    Ref<Object> dirtImpact;
    Ref<Object> metalImpact;
    Ref<Object> woodImpact;
    Ref<Object> waterImpact;
    Ref<Object> glassImpact;
    Ref<Object> fleshImpact;
    Ref<Object> stoneImpact;
    Ref<Object> dirtImpactMelee;
    Ref<Object> metalImpactMelee;
    Ref<Object> woodImpactMelee;
    Ref<Object> stoneImpactMelee;

    Ref<ParticleEmitter> tracerParticles;
    Ref<ParticleEmitter> bubbleParticles;
    Ref<ParticleEmitter> arrowParticles;

    Marks dirtMarks;
    Marks metalMarks;
    Marks woodMarks;
    Marks glassMarks;
    Marks stoneMarks;
    Marks dirtMarksMelee;
    Marks metalMarksMelee;
    Marks woodMarksMelee;

    SoundList defaultImpactSounds;
    SoundList metalImpactSounds;
    SoundList woodImpactSounds;
    SoundList waterImpactSounds;
    SoundList glassImpactSounds;
    SoundList fleshImpactSounds;
    SoundList stoneImpactSounds;
    SoundList defaultImpactSoundsMelee;
    SoundList metalImpactSoundsMelee;
    SoundList woodImpactSoundsMelee;
    SoundList fleshImpactSoundsMelee;
    SoundList stoneImpactSoundsMelee;

    static void Describe(Type<WeaponEffects>& type);

    /// The next casing, brought to rest; nothing when the pool is empty.
    Ref<Object> GetShellObject();
    Ref<Object> GetBulletDecal();

    void ArrowTracers(Vec3 direction, const Ref<Transform>& muzzle, bool submerged);
    /// Bullets leave no trail.
    void BulletTracers(Vec3 /*direction*/, const Ref<Transform>& /*muzzle*/, bool /*submerged*/) {}
    void ImpactEffects(const CastHit& hit);
    void BulletMarks(const CastHit& hit);

private:
    struct Impact {
        const Ref<Object>& particles;
        const SoundList& sounds;
    };

    static void DescribeSurfaces(Type<WeaponEffects>& type);

    void OnFirstFrame() override;

    Ref<Weapon> WeaponInHand() const;
    Impact RangedImpact(std::string_view surface) const;
    Impact MeleeImpact(std::string_view surface) const;
    const Marks& RangedMarks(std::string_view surface) const;
    const Marks& MeleeMarks(std::string_view surface) const;

    Ref<PlayerWeapons> inventory_;
    Rng rng_;

    // What was chosen last.
    Ref<Rigidbody> shellRB;
    Ref<Object> markObj;
    Ref<Object> impactObj;
    Shared<Sound> hitSound;
    float hitVolumeAmt = 1;
};

}  // namespace tessera
