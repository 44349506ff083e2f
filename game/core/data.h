#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "game/player/weapons/weapon_attach_type.h"
#include "game/player/weapons/weapon_id.h"
#include "game/player/weapons/weapon_upgrade_id.h"

namespace tessera {

/// The keys and stored forms of the player's weapons, levels, tutorial flags, spawn point and difficulty. Of each pair,
/// the one with a value writes and the other reads. Nothing here saves the store.
class Data {
public:
    static std::string WeaponUnlockByLevelKey(WeaponID id);
    static bool WeaponUnlocked(WeaponID id);
    static void WeaponUnlocked(WeaponID id, bool value);

    /// Such as "TommyGun_Upgrade1_Scope".
    static std::string AttachmentKey(WeaponID type, WeaponUpgradeID upgradeID, WeaponAttachType attachType);
    /// `id` says which flag of the attachment is meant: "unlocked" or "on".
    static bool LoadAttachment(std::string_view key, std::string_view id);
    static void SaveAttachment(std::string_view key, std::string_view id, bool value);

    /// The stars that a level has earned, by its number, from 1.
    static std::string LevelStarsKey(int level);
    /// 1 once the level of that number is open.
    static std::string LevelUnlockedKey(int level);

    static bool FinishedTutorial();
    static void FinishedTutorial(bool value);
    static bool ReplayingTutorial();
    static void ReplayingTutorial(bool value);

    /// The weapon that was bought last.
    static WeaponID LastWeapon();
    static void LastWeapon(WeaponID value);

    /// The origin when it is missing or damaged.
    static Vec3 PlayerSpawnPoint();
    static void PlayerSpawnPoint(Vec3 position);
    /// The identity when it is missing or damaged.
    static Quat PlayerSpawnRotation();
    static void PlayerSpawnRotation(Quat rotation);

    /// 0 is easy, 1 medium and 2 hard.
    static int DifficultySelected();
    static void DifficultySelected(int difficulty);

    /// A boolean is the int 1 or 0. Anything but 1 reads as false.
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, bool value);
    static std::vector<bool> GetBoolArray(std::string_view key);
    static void SetBool(std::string_view key, const std::vector<bool>& values);
};

}  // namespace tessera
