/*
 * Registers the weapon's data and callable methods by name in the engine's type description. One
 * Type object passes through five helpers, which add to it in turn: three for fields, one for
 * state and one for methods. The names are plain strings, so renaming a C++ member leaves its
 * registered name as it was, while editing a string breaks any lookup by the old one. Nothing here
 * reads or changes a weapon, since the bodies only hand over member pointers.
 */
#include "engine/assets/texture.h"
#include "engine/audio/sound.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/weapons/weapon.h"

namespace tessera {

void Weapon::Values::Describe(Type<Values>& type) {
    type.Field("damage", &Values::damage).Field("fireRate", &Values::fireRate).Field("range", &Values::range);
    type.Field("fov", &Values::fov);
}

// The helpers cover separate members, except that `_values`, `stats` and `attachmentManager` go in
// as fields and come back as state, directly or through their getters.
void Weapon::Describe(Type<Weapon>& type) {
    DescribeHandling(type);
    DescribeShot(type);
    DescribeLooks(type);
    DescribeState(type);
    DescribeMethods(type);
}
TESSERA_CLASS(Weapon);

void Weapon::DescribeHandling(Type<Weapon>& type) {
    type.Field("type", &Weapon::type).Field("id", &Weapon::id).Field("startedWeapon", &Weapon::startedWeapon);
    type.Field("unlocked", &Weapon::unlocked).Field("droppable", &Weapon::droppable);
    type.Field("addsToTotalWeaps", &Weapon::addsToTotalWeaps).Field("dropWillDupe", &Weapon::dropWillDupe);
    type.Field("weaponDropObj", &Weapon::weaponDropObj).Field("mySprite", &Weapon::mySprite);
    // `stats` and `attachmentManager` have const getters but no setter in the class, whereas
    // `_values` can also be replaced whole through `SetValues`.
    type.Field("_values", &Weapon::_values).Field("stats", &Weapon::stats);
    type.Field("attachmentManager", &Weapon::attachmentManager);

    type.Field("ammo", &Weapon::ammo).Field("maxAmmo", &Weapon::maxAmmo);
    // `ReloadsByShell` tests `bulletsToReload` and `bulletsPerClip` for inequality, not for less.
    // A weapon that swaps a whole clip therefore needs the two equal; the defaults of 50 and 30
    // count as a reload by the shell.
    type.Field("bulletsPerClip", &Weapon::bulletsPerClip).Field("bulletsLeft", &Weapon::bulletsLeft);
    type.Field("bulletsToReload", &Weapon::bulletsToReload).Field("readyTime", &Weapon::readyTime);
    type.Field("reloadTime", &Weapon::reloadTime).Field("reloadLastTime", &Weapon::reloadLastTime);

    // `semiAuto` also sets how fast the flash fades, through `MatchFlashToFireMode`; `burstFire`
    // plays no part in that choice and fades like automatic fire.
    type.Field("semiAuto", &Weapon::semiAuto).Field("burstFire", &Weapon::burstFire);
    type.Field("fireModeSelectable", &Weapon::fireModeSelectable).Field("burstAndAuto", &Weapon::burstAndAuto);
    type.Field("burstShots", &Weapon::burstShots).Field("fireableUnderwater", &Weapon::fireableUnderwater);
    type.Field("aiFire", &Weapon::aiFire).Field("silentShots", &Weapon::silentShots);

    // Any value but 0 in `meleeSwingDelay` makes `IsMelee` true, so a gun must keep it at exactly
    // 0.
    type.Field("unarmed", &Weapon::unarmed).Field("meleeSwingDelay", &Weapon::meleeSwingDelay);
    type.Field("oneSided", &Weapon::oneSided).Field("ThrowAnim", &Weapon::ThrowAnim);
    type.Field("PistolSprintAnim", &Weapon::PistolSprintAnim);
}

void Weapon::DescribeShot(Type<Weapon>& type) {
    // Damage counts for each pellet, so 8 pellets of 10 can do 80 in all. A `projectileCount` of 2
    // or more also selects the slowest flash fade, even on a semi-automatic weapon.
    type.Field("projectileCount", &Weapon::projectileCount).Field("force", &Weapon::force);
    // `headshotDamage` replaces the weapon's damage rather than adding to it, and is used only
    // while `canDoHeadShot` is set.
    type.Field("headshotDamage", &Weapon::headshotDamage).Field("canDoHeadShot", &Weapon::canDoHeadShot);
    type.Field("bulletMask", &Weapon::bulletMask).Field("shotSpread", &Weapon::shotSpread);

    type.Field("kickUp", &Weapon::kickUp).Field("kickSide", &Weapon::kickSide);
    type.Field("useViewClimb", &Weapon::useViewClimb).Field("viewClimbUp", &Weapon::viewClimbUp);
    type.Field("viewClimbSide", &Weapon::viewClimbSide).Field("viewClimbRight", &Weapon::viewClimbRight);
    type.Field("useRecoilIncrease", &Weapon::useRecoilIncrease).Field("shotsBeforeRecoil", &Weapon::shotsBeforeRecoil);
    type.Field("viewKickIncrease", &Weapon::viewKickIncrease);
    type.Field("aimDirRecoilIncrease", &Weapon::aimDirRecoilIncrease);

    type.Field("heldProjectileMesh", &Weapon::heldProjectileMesh).Field("shootsArrows", &Weapon::shootsArrows);
    // The speed is counted in frames, so real speed follows the frame rate: 1 covers 60 units in a
    // second at 60 frames a second, and 30 at 30.
    type.Field("projectileObj", &Weapon::projectileObj).Field("projectileSpeed", &Weapon::projectileSpeed);
    type.Field("bulletCameraPrefab", &Weapon::bulletCameraPrefab).Field("bulletTimeSpeed", &Weapon::bulletTimeSpeed);
    type.Field("pickupSniperEffect", &Weapon::pickupSniperEffect);
}

void Weapon::DescribeLooks(Type<Weapon>& type) {
    type.Field("fireSnd", &Weapon::fireSnd).Field("reloadSnd", &Weapon::reloadSnd);
    type.Field("noammoSnd", &Weapon::noammoSnd).Field("readySnd", &Weapon::readySnd);

    type.Field("weaponMesh", &Weapon::weaponMesh).Field("fireAnimSpeed", &Weapon::fireAnimSpeed);
    type.Field("reloadAnimSpeed", &Weapon::reloadAnimSpeed).Field("shellRldAnimSpeed", &Weapon::shellRldAnimSpeed);
    type.Field("readyAnimSpeed", &Weapon::readyAnimSpeed).Field("muzzleFlash", &Weapon::muzzleFlash);
    // `MuzzFlash` overwrites this colour at each flash, so a value set beforehand lasts only until
    // then.
    type.Field("muzzleFlashColor", &Weapon::muzzleFlashColor);
    // `MatchFlashToFireMode` replaces the reduction with one of three constants, whatever was set
    // here.
    type.Field("muzzleFlashReduction", &Weapon::muzzleFlashReduction).Field("muzzleLightObj", &Weapon::muzzleLightObj);
    // The light holds full intensity for the delay, counted from `shootStartTime`, and then fades.
    // With the defaults, 0.1 seconds of hold and 8 / 100 = 0.08 of fade make about 0.18 seconds.
    type.Field("muzzleLightDelay", &Weapon::muzzleLightDelay);
    type.Field("muzzleLightReduction", &Weapon::muzzleLightReduction);

    type.Field("shellPrefabRB", &Weapon::shellPrefabRB).Field("shellPrefabMesh", &Weapon::shellPrefabMesh);
    type.Field("shellEjectPosition", &Weapon::shellEjectPosition).Field("shellScale", &Weapon::shellScale);
    // `SpawnShell` recomputes `shellEjectDirection` for each casing from `shellSide`, `shellUp`
    // and `shellForward`; tune those three to change the throw.
    type.Field("shellEjectDirection", &Weapon::shellEjectDirection).Field("shellEjectDelay", &Weapon::shellEjectDelay);
    type.Field("shellForce", &Weapon::shellForce).Field("shellUp", &Weapon::shellUp);
    type.Field("shellSide", &Weapon::shellSide).Field("shellForward", &Weapon::shellForward);
    type.Field("shellRotateUp", &Weapon::shellRotateUp).Field("shellRotateSide", &Weapon::shellRotateSide);
    type.Field("shellDuration", &Weapon::shellDuration).Field("impactObj", &Weapon::impactObj);
    type.Field("impactDuration", &Weapon::impactDuration);

    type.Field("weaponNormalPosition", &Weapon::weaponNormalPosition);
    type.Field("weaponZoomPosition", &Weapon::weaponZoomPosition);
    type.Field("weaponSprintPosition", &Weapon::weaponSprintPosition).Field("canZoom", &Weapon::canZoom);
    type.Field("swayAmountUnzoomed", &Weapon::swayAmountUnzoomed).Field("swayAmountZoomed", &Weapon::swayAmountZoomed);
    type.Field("walkBobAmountX", &Weapon::walkBobAmountX).Field("walkBobAmountY", &Weapon::walkBobAmountY);
    type.Field("sprintBobAmountX", &Weapon::sprintBobAmountX).Field("sprintBobAmountY", &Weapon::sprintBobAmountY);
    type.Field("kickBackAmtUnzoom", &Weapon::kickBackAmtUnzoom).Field("kickBackAmtZoom", &Weapon::kickBackAmtZoom);
    type.Field("gunAnglesTarget", &Weapon::gunAnglesTarget);
}

// Registers what changes during play. The cached peers, `hitMarker_`, `projectile_` and
// `fireModeAsked_` are not registered in any of the helpers.
void Weapon::DescribeState(Type<Weapon>& type) {
    type.State("values", &Weapon::_values);
    // These entries name const getters, not members. They read `_values` at the time of the call
    // and offer no way to write it.
    type.State("damage", &Weapon::damage).State("fireRate", &Weapon::fireRate).State("range", &Weapon::range);
    type.State("fov", &Weapon::fov).State("Stats", &Weapon::Stats);
    type.State("AttachmentManager", &Weapon::AttachmentManager);

    // Latches that tell a held trigger or key from a fresh press. They belong together: setting
    // one alone can leave a burst running or let a held press count twice.
    type.State("fireModeState", &Weapon::fireModeState).State("semiState", &Weapon::semiState);
    type.State("burstState", &Weapon::burstState).State("burstShotsFired", &Weapon::burstShotsFired);
    type.State("burstHold", &Weapon::burstHold).State("cantFireState", &Weapon::cantFireState);
    // `shootStartTime` serves two clocks: `HasCycled` adds the fire rate to it, and `FadeFlash`
    // adds the light's delay. Moving it shifts both.
    type.State("waterFireState", &Weapon::waterFireState).State("shootStartTime", &Weapon::shootStartTime);
    type.State("shooting", &Weapon::shooting);

    type.State("bulletsNeeded", &Weapon::bulletsNeeded).State("bulletsReloaded", &Weapon::bulletsReloaded);
    type.State("reloadStartTime", &Weapon::reloadStartTime).State("reloadEndTime", &Weapon::reloadEndTime);
    type.State("reloadLastStartTime", &Weapon::reloadLastStartTime).State("lastReload", &Weapon::lastReload);
    type.State("sprintReloadState", &Weapon::sprintReloadState);

    // `IsDrawn` needs the clock to be strictly past `startTime + readyTime`: drawn at 10.0 with
    // the default 0.6, the weapon is ready just after 10.6.
    type.State("startTime", &Weapon::startTime).State("recoveryTime", &Weapon::recoveryTime);
    type.State("recoveryTimeAmt", &Weapon::recoveryTimeAmt).State("canShoot", &Weapon::canShoot);
    type.State("sprintState", &Weapon::sprintState).State("sprintAnimState", &Weapon::sprintAnimState);
    type.State("horizontal", &Weapon::horizontal).State("vertical", &Weapon::vertical);
    type.State("gunAngles", &Weapon::gunAngles).State("gunAngleVel", &Weapon::gunAngleVel);

    type.State("swingSide", &Weapon::swingSide).State("liquidMask", &Weapon::liquidMask);
    type.State("shotSpreadAmt", &Weapon::shotSpreadAmt).State("kickUpAmt", &Weapon::kickUpAmt);
    type.State("kickSideAmt", &Weapon::kickSideAmt).State("kickRotation", &Weapon::kickRotation);
    type.State("bulletsJustFired", &Weapon::bulletsJustFired).State("bulletTimeActive", &Weapon::bulletTimeActive);
    type.State("bulletCamera", &Weapon::bulletCamera).State("disableOnce", &Weapon::disableOnce);
}

// `Reload`, `FireOneShot`, `crosshairChange`, `HideProjectile` and `SpawnShell` return a Routine,
// which spans several frames; the others finish within the call. `HitObject` is public but not
// registered.
void Weapon::DescribeMethods(Type<Weapon>& type) {
    type.Method("SetCurrentValues", &Weapon::SetCurrentValues).Method("SetID", &Weapon::SetID);
    type.Method("ZoomAimSniperFix", &Weapon::ZoomAimSniperFix).Method("Fire", &Weapon::Fire);
    type.Method("Reload", &Weapon::Reload).Method("FireOneShot", &Weapon::FireOneShot);
    type.Method("SprayDirection", &Weapon::SprayDirection).Method("WeaponKick", &Weapon::WeaponKick);
    type.Method("FireProjectile", &Weapon::FireProjectile).Method("BulletTime", &Weapon::BulletTime);
    type.Method("crosshairChange", &Weapon::crosshairChange).Method("HideProjectile", &Weapon::HideProjectile);
    type.Method("MuzzFlash", &Weapon::MuzzFlash).Method("SpawnShell", &Weapon::SpawnShell);
    type.Method("ShowImpact", &Weapon::ShowImpact);
}

}  // namespace tessera
