/*
 * Turns each hit of the weapon in hand into particles, a sound and a mark, and hands out casings
 * from a pool. The first frame finds the inventory and fills two pools with hidden copies, so that
 * shooting reuses objects instead of spawning them. For a hit, ImpactEffects and BulletMarks each
 * look up the active weapon and choose by the surface's tag and by whether the weapon is melee;
 * without a weapon they do nothing. An index that wraps around walks each pool, so the entry used
 * longest ago comes up next.
 */
#include "game/player/effects/weapon_effects.h"

#include "engine/audio/sound.h"
#include "engine/audio/sounds.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "game/core/layers.h"
#include "game/player/effects/bullet_mark.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"

namespace tessera {
namespace {

constexpr std::string_view kFlesh = "Flesh";
/// Keeps a mark from flickering in the surface beneath it.
constexpr float kMarkLift = 0.025f;
/// Degrees either way.
constexpr int kMarkTwist = 50;
// The more hits come at once, the softer each.
constexpr float kPelletHitVolume = 0.35f;
constexpr float kRapidHitVolume = 0.8f;

/// Of a list that is only for looks; nothing when it is empty.
template <class List>
typename List::value_type Pick(Rng& rng, const List& list) {
    return AtOrEmpty(list, rng.Range(0, Size(list)));
}

// A copy that could not be made is left out, so a pool may hold fewer entries than was asked for.
// That is why NextOf wraps by the pool's real size and not by the configured count.
void AddHiddenCopy(const Ref<Object>& original, const Ref<Object>& parent, std::vector<Ref<Object>>& pool) {
    const Ref<Object> copy = Spawn(original, parent);
    if (!copy) return;
    copy->SetActive(false);
    pool.push_back(copy);
}

// Wraps the index but does not advance it, so two calls in a row give the same entry. In a pool of
// 3, an index of 3 becomes 0. An empty pool gives an empty reference.
Ref<Object> NextOf(const std::vector<Ref<Object>>& pool, int& index) {
    if (index >= Size(pool)) index = 0;
    return AtOrEmpty(pool, index);
}

/// From the point of a hit to where that part of its effect starts.
Vec3 OffsetOfPart(std::string_view name, Vec3 normal) {
    // Sparks start just above the surface and the splash a little beneath it. Blood is drawn back
    // from the hit toward the camera; any other part, or blood without a main camera, starts at
    // the hit itself.
    if (name == "HitSpark" || name == "HitSpark2") return normal * 0.075f;
    if (name == "FastSplash") return normal * -0.15f;
    const Ref<Camera> camera = name == "BloodSplatter" ? Camera::Main() : Ref<Camera>();
    return camera ? camera->transform().forward() * -0.4f : Vec3();
}

void PlayParts(const Object& impact, const CastHit& hit) {
    const bool onBody = hit.object().layer() == Layer::kLoose || hit.object().layer() == Layer::kEnemy;
    for (const Ref<Object>& part : impact.children()) {
        const std::string& name = part->name();
        part->transform().SetPosition(hit.point + OffsetOfPart(name, hit.normal));
        // Smoke and debris do not play on loose objects or enemies. The part has already been
        // moved by now, but it is neither turned nor started.
        if (onBody && (name == "SlowSmoke" || name == "FastSmoke" || name == "Debris")) continue;
        // Turns the part's up axis onto the surface normal, so that it sprays away from a wall as
        // it would from a floor.
        part->transform().SetRotation(TurnBetween(kUp, hit.normal));
        if (const Ref<ParticleEmitter> emitter = part->Get<ParticleEmitter>()) emitter->Play();
    }
}

// Loose objects are refused by layer, whatever their tag; the rest are refused by tag.
bool TakesMarks(const CastHit& hit) {
    if (hit.object().layer() == Layer::kLoose) return false;
    return hit.tag != "NoHitMark" && hit.tag != "PickUp" && hit.tag != kFlesh && hit.tag != Tag::kWater;
}

}  // namespace

void WeaponEffects::Describe(Type<WeaponEffects>& type) {
    type.Field("weaponObj", &WeaponEffects::weaponObj)
        .Field("numberOfBulletDecals", &WeaponEffects::numberOfBulletDecals)
        .Field("numberOfShells", &WeaponEffects::numberOfShells)
        .Field("shellPrefabRB", &WeaponEffects::shellPrefabRB)
        .Field("tracerParticles", &WeaponEffects::tracerParticles)
        .Field("bubbleParticles", &WeaponEffects::bubbleParticles)
        .Field("arrowParticles", &WeaponEffects::arrowParticles);
    type.State("bulletDecalList", &WeaponEffects::bulletDecalList)
        .State("currentDecal", &WeaponEffects::currentDecal)
        .State("shellObjectList", &WeaponEffects::shellObjectList)
        .State("currentShell", &WeaponEffects::currentShell)
        .State("shellRB", &WeaponEffects::shellRB)
        .State("markObj", &WeaponEffects::markObj)
        .State("impactObj", &WeaponEffects::impactObj)
        .State("hitSound", &WeaponEffects::hitSound)
        .State("hitVolumeAmt", &WeaponEffects::hitVolumeAmt);
    type.Method("GetShellObject", &WeaponEffects::GetShellObject)
        .Method("GetBulletDecal", &WeaponEffects::GetBulletDecal)
        .Method("ArrowTracers", &WeaponEffects::ArrowTracers)
        .Method("BulletTracers", &WeaponEffects::BulletTracers);
    DescribeSurfaces(type);
}
TESSERA_CLASS(WeaponEffects);

void WeaponEffects::DescribeSurfaces(Type<WeaponEffects>& type) {
    type.Field("dirtImpact", &WeaponEffects::dirtImpact)
        .Field("metalImpact", &WeaponEffects::metalImpact)
        .Field("woodImpact", &WeaponEffects::woodImpact)
        .Field("waterImpact", &WeaponEffects::waterImpact)
        .Field("glassImpact", &WeaponEffects::glassImpact)
        .Field("fleshImpact", &WeaponEffects::fleshImpact)
        .Field("stoneImpact", &WeaponEffects::stoneImpact)
        .Field("dirtImpactMelee", &WeaponEffects::dirtImpactMelee)
        .Field("metalImpactMelee", &WeaponEffects::metalImpactMelee)
        .Field("woodImpactMelee", &WeaponEffects::woodImpactMelee)
        .Field("stoneImpactMelee", &WeaponEffects::stoneImpactMelee);
    type.Field("dirtMarks", &WeaponEffects::dirtMarks)
        .Field("metalMarks", &WeaponEffects::metalMarks)
        .Field("woodMarks", &WeaponEffects::woodMarks)
        .Field("glassMarks", &WeaponEffects::glassMarks)
        .Field("stoneMarks", &WeaponEffects::stoneMarks)
        .Field("dirtMarksMelee", &WeaponEffects::dirtMarksMelee)
        .Field("metalMarksMelee", &WeaponEffects::metalMarksMelee)
        .Field("woodMarksMelee", &WeaponEffects::woodMarksMelee);
    type.Field("defaultImpactSounds", &WeaponEffects::defaultImpactSounds)
        .Field("metalImpactSounds", &WeaponEffects::metalImpactSounds)
        .Field("woodImpactSounds", &WeaponEffects::woodImpactSounds)
        .Field("waterImpactSounds", &WeaponEffects::waterImpactSounds)
        .Field("glassImpactSounds", &WeaponEffects::glassImpactSounds)
        .Field("fleshImpactSounds", &WeaponEffects::fleshImpactSounds)
        .Field("stoneImpactSounds", &WeaponEffects::stoneImpactSounds)
        .Field("defaultImpactSoundsMelee", &WeaponEffects::defaultImpactSoundsMelee)
        .Field("metalImpactSoundsMelee", &WeaponEffects::metalImpactSoundsMelee)
        .Field("woodImpactSoundsMelee", &WeaponEffects::woodImpactSoundsMelee)
        .Field("fleshImpactSoundsMelee", &WeaponEffects::fleshImpactSoundsMelee)
        .Field("stoneImpactSoundsMelee", &WeaponEffects::stoneImpactSoundsMelee);
}

void WeaponEffects::OnFirstFrame() {
    if (weaponObj) inventory_ = weaponObj->Get<PlayerWeapons>();

    const Ref<Object> marks = Object::Create("BulletDecalPool");
    // The count is a float, so a fraction rounds up: 2.5 makes three entries, for i of 0, 1 and 2.
    for (int i = 0; static_cast<float>(i) < numberOfBulletDecals; ++i) {
        AddHiddenCopy(Pick(rng_, dirtMarks), marks, bulletDecalList);
    }
    const Ref<Object> shells = Object::Create("ShellObjectsPool");
    for (int i = 0; i < numberOfShells; ++i) AddHiddenCopy(shellPrefabRB, shells, shellObjectList);
    currentDecal = currentShell = 0;
}

// Empty before the first frame has run, and when weaponObj is unset or has no PlayerWeapons, so
// ImpactEffects and BulletMarks test the result.
Ref<Weapon> WeaponEffects::WeaponInHand() const {
    return inventory_ ? inventory_->activeWeapon : Ref<Weapon>();
}

// The casing is returned hidden: the caller has to place it, show it and advance currentShell, or
// the next call returns the same one.
Ref<Object> WeaponEffects::GetShellObject() {
    const Ref<Object> shell = NextOf(shellObjectList, currentShell);
    if (!shell) return {};
    // Hiding brings it to rest, and lets it tumble and ring anew when it is shown.
    shell->SetActive(false);
    // Clears the turn left over from its last flight.
    shell->transform().SetRotation({});
    shellRB = shell->Get<Rigidbody>();
    return shell;
}

Ref<Object> WeaponEffects::GetBulletDecal() {
    return NextOf(bulletDecalList, currentDecal);
}

void WeaponEffects::ArrowTracers(Vec3 direction, const Ref<Transform>& muzzle, bool /*submerged*/) {
    if (!arrowParticles || !muzzle) return;
    // Starts half a unit ahead of the muzzle, along the muzzle's own forward axis, while the trail
    // faces the direction of the shot.
    arrowParticles->transform().SetPosition(muzzle->position() + muzzle->forward() * 0.5f);
    arrowParticles->transform().Face(direction);
    arrowParticles->Play();
}

// Impact holds references, so each branch must name members of this component; a list built here
// would be gone by the time the caller reads it. Tags that match nothing fall back to dirt.
WeaponEffects::Impact WeaponEffects::RangedImpact(std::string_view surface) const {
    if (surface == Tag::kGlass) return {glassImpact, glassImpactSounds};
    if (surface == Tag::kWood) return {woodImpact, woodImpactSounds};
    if (surface == Tag::kStone) return {stoneImpact, stoneImpactSounds};
    if (surface == Tag::kMetal) return {metalImpact, metalImpactSounds};
    if (surface == kFlesh) return {fleshImpact, fleshImpactSounds};
    if (surface == Tag::kWater) return {waterImpact, waterImpactSounds};
    return {dirtImpact, defaultImpactSounds};
}

WeaponEffects::Impact WeaponEffects::MeleeImpact(std::string_view surface) const {
    // Relies on ImpactEffects having checked that there is a weapon. A melee weapon that cannot be
    // dropped gives the same effect on every surface, so this test comes before those on the tag.
    if (!WeaponInHand()->droppable) return {dirtImpactMelee, fleshImpactSoundsMelee};
    // Glass and water have no melee variants and share the ranged ones.
    if (surface == Tag::kGlass || surface == Tag::kWater) return RangedImpact(surface);
    if (surface == Tag::kWood) return {woodImpactMelee, woodImpactSoundsMelee};
    if (surface == Tag::kStone) return {stoneImpactMelee, stoneImpactSoundsMelee};
    if (surface == Tag::kMetal) return {metalImpactMelee, metalImpactSoundsMelee};
    // Flesh has melee sounds of its own but shares its particles with ranged hits.
    if (surface == kFlesh) return {fleshImpact, fleshImpactSoundsMelee};
    return {dirtImpactMelee, defaultImpactSoundsMelee};
}

void WeaponEffects::ImpactEffects(const CastHit& hit) {
    const Ref<Weapon> weapon = WeaponInHand();
    if (!weapon) return;
    const Impact impact = weapon->IsMelee() ? MeleeImpact(hit.tag) : RangedImpact(hit.tag);
    impactObj = impact.particles;
    if (impactObj) PlayParts(*impactObj, hit);

    // A list that is empty, or whose first entry is, leaves hitSound as it was.
    if (AtOrEmpty(impact.sounds, 0)) hitSound = Pick(rng_, impact.sounds);
    // The number of projectiles is tested first, so a semi-automatic weapon that fires 8 pellets
    // plays each hit at 0.35, not at 1. With a single projectile, semi-automatic fire gets 1 and
    // other fire 0.8.
    hitVolumeAmt = weapon->projectileCount >= 2 ? kPelletHitVolume : weapon->semiAuto ? 1 : kRapidHitVolume;
    Sounds::PlayAt(hitSound, hit.point, hitVolumeAmt);
}

const WeaponEffects::Marks& WeaponEffects::RangedMarks(std::string_view surface) const {
    if (surface == Tag::kMetal) return metalMarks;
    if (surface == Tag::kWood) return woodMarks;
    if (surface == Tag::kGlass) return glassMarks;
    if (surface == Tag::kStone) return stoneMarks;
    return dirtMarks;
}

// Glass uses the ranged marks, and stone, which has no melee list, falls through to dirt.
const WeaponEffects::Marks& WeaponEffects::MeleeMarks(std::string_view surface) const {
    if (surface == Tag::kMetal) return metalMarksMelee;
    if (surface == Tag::kWood) return woodMarksMelee;
    if (surface == Tag::kGlass) return glassMarks;
    return dirtMarksMelee;
}

void WeaponEffects::BulletMarks(const CastHit& hit) {
    const Ref<Weapon> weapon = WeaponInHand();
    // A melee weapon that cannot be dropped leaves no marks, though ImpactEffects still gives it
    // particles and sound.
    if (!weapon || (weapon->IsMelee() && !weapon->droppable)) return;
    markObj = Pick(rng_, weapon->IsMelee() ? MeleeMarks(hit.tag) : RangedMarks(hit.tag));
    if (!TakesMarks(hit)) return;

    const Ref<Object> mark = GetBulletDecal();
    // May run past the end, since NextOf wraps it on the next call. With two entries the hits take
    // 0, 1 and then 0 again, which moves the older mark to the new hit.
    ++currentDecal;
    if (!mark) return;
    // The entry may be fresh from the pool, or hidden by BulletMark when its last surface went
    // away.
    mark->SetActive(true);
    mark->transform().SetPosition(hit.point + hit.normal * kMarkLift);
    const float twist = static_cast<float>(rng_.Range(-kMarkTwist, kMarkTwist));
    // The right-hand turn applies first: the mark is twisted about its own up axis, then tilted
    // onto the surface. In the other order the twist would be about the world's up axis and would
    // swing a mark on a wall out of its plane.
    mark->transform().SetRotation(TurnBetween(kUp, hit.normal) * AroundAxis(kUp, twist));
    // Must follow the placing above, because StickTo records the pose that the mark has at that
    // moment.
    if (const Ref<BulletMark> sticker = mark->Get<BulletMark>()) sticker->StickTo(hit.collider);
}

}  // namespace tessera
