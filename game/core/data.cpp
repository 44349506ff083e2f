/*
 * Maps the player's progress to keys and values in the store. Single flags and numbers are stored
 * as ints, while vectors, rotations and lists of flags go through StoredArrays. Several keys are
 * built from enumerator names or level numbers, so those names are part of the save format. Values
 * read back are checked only for the spawn point and rotation, which fall back to defaults.
 */
#include "game/core/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/reflect/enums.h"
#include "engine/storage/store.h"
#include "game/core/stored_arrays.h"

namespace tessera {
namespace {

// Players' saves hold these keys, spelling and all.
constexpr std::string_view kFinishedTutorialKey = "FinishedTutorial";
constexpr std::string_view kReplayingTutorialKey = "ReplayingTutorial";
constexpr std::string_view kLastWeaponKey = "EquipedWeapon";
constexpr std::string_view kSpawnPointKey = "PlayerSpawnPoint";
constexpr std::string_view kSpawnRotationKey = "PlayerSpawnRotation";
constexpr std::string_view kDifficultyKey = "DifficultySelected";

// The attachment key "TommyGun_Upgrade1_Scope" with the id "on" gives
// "TommyGun_Upgrade1_Scope_on".
std::string AttachmentFlagKey(std::string_view key, std::string_view id) {
    return fmt::format("{}_{}", key, id);
}

}  // namespace

// Level 3 gives "levelStars3"; the number is not padded.
std::string Data::LevelStarsKey(int level) {
    return fmt::format("levelStars{}", level);
}

std::string Data::LevelUnlockedKey(int level) {
    return fmt::format("levelUnlocked{}", level);
}

// Renaming a WeaponID enumerator changes this key, and existing saves would then no longer be
// found under it.
std::string Data::WeaponUnlockByLevelKey(WeaponID id) {
    return "WeaponUnlockedByLevel_" + EnumName(id);
}

bool Data::WeaponUnlocked(WeaponID id) {
    return GetBool(WeaponUnlockByLevelKey(id));
}

void Data::WeaponUnlocked(WeaponID id, bool value) {
    SetBool(WeaponUnlockByLevelKey(id), value);
}

std::string Data::AttachmentKey(WeaponID type, WeaponUpgradeID upgradeID, WeaponAttachType attachType) {
    return fmt::format("{}_{}_{}", EnumName(type), EnumName(upgradeID), EnumName(attachType));
}

bool Data::LoadAttachment(std::string_view key, std::string_view id) {
    return GetBool(AttachmentFlagKey(key, id));
}

void Data::SaveAttachment(std::string_view key, std::string_view id, bool value) {
    SetBool(AttachmentFlagKey(key, id), value);
}

bool Data::FinishedTutorial() {
    return GetBool(kFinishedTutorialKey);
}

void Data::FinishedTutorial(bool value) {
    SetBool(kFinishedTutorialKey, value);
}

bool Data::ReplayingTutorial() {
    return GetBool(kReplayingTutorialKey);
}

void Data::ReplayingTutorial(bool value) {
    SetBool(kReplayingTutorialKey, value);
}

// The weapon is saved as its number, unlike in the unlock keys, so renumbering WeaponID would
// change which weapon an old save means. The cast does not check the range.
WeaponID Data::LastWeapon() {
    return static_cast<WeaponID>(Store::GetInt(kLastWeaponKey));
}

void Data::LastWeapon(WeaponID value) {
    Store::SetInt(kLastWeaponKey, static_cast<int>(value));
}

Vec3 Data::PlayerSpawnPoint() {
    const std::vector<float> xyz = StoredArrays::GetFloats(kSpawnPointKey);
    // The size is tested before any element is read, since a missing or cut-off entry may hold
    // fewer than three; further elements are ignored.
    const Vec3 point = xyz.size() >= 3 ? Vec3(xyz[0], xyz[1], xyz[2]) : Vec3();
    return IsFinite(point) ? point : Vec3();
}

void Data::PlayerSpawnPoint(Vec3 position) {
    StoredArrays::SetFloats(kSpawnPointKey, {position.x, position.y, position.z});
}

Quat Data::PlayerSpawnRotation() {
    const std::vector<float> xyzw = StoredArrays::GetFloats(kSpawnRotationKey);
    // True for an empty list too, so the size check below is what catches a missing entry.
    const bool finite = std::ranges::all_of(xyzw, [](float value) { return std::isfinite(value); });
    // The constructor takes w first.
    return xyzw.size() >= 4 && finite ? Quat(xyzw[3], xyzw[0], xyzw[1], xyzw[2]) : Quat();
}

void Data::PlayerSpawnRotation(Quat rotation) {
    // Stored as x, y, z, w, the order that the reader relies on: 0, 1, 0, 0 is read back as
    // Quat(0, 0, 1, 0).
    StoredArrays::SetFloats(kSpawnRotationKey, {rotation.x, rotation.y, rotation.z, rotation.w});
}

int Data::DifficultySelected() {
    return Store::GetInt(kDifficultyKey);
}

void Data::DifficultySelected(int difficulty) {
    Store::SetInt(kDifficultyKey, difficulty);
}

bool Data::GetBool(std::string_view key) {
    return Store::GetInt(key) == 1;
}

void Data::SetBool(std::string_view key, bool value) {
    Store::SetInt(key, value ? 1 : 0);
}

std::vector<bool> Data::GetBoolArray(std::string_view key) {
    return StoredArrays::GetBools(key);
}

// Stored through StoredArrays and not as a plain int, so read such a key with GetBoolArray.
void Data::SetBool(std::string_view key, const std::vector<bool>& values) {
    StoredArrays::SetBools(key, values);
}

}  // namespace tessera
