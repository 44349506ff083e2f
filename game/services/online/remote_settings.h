#pragma once

#include <string>
#include <vector>

#include "engine/reflect/type.h"

/// The settings that the studio can change from afar, as its server writes them: each member is named exactly as
/// here, and one that is missing keeps its empty or zero value.
namespace tessera::RemoteSettings {

struct PlayerValues {
    std::string HitPoints;
    std::string MaximumHitpoints;
    std::string RegenerateHealth;
    std::string MaxRegenHealth;
    std::string HealthRegenDelay;
    std::string HealthRegenRate;
    std::string WalkSpeed;
    std::string SprintSpeed;
    std::string LimitedSprint;
    std::string SprintRegenWait;
    std::string SprintRegenTime;
    std::string StaminaForSprint;

    static void Describe(Type<PlayerValues>& type);
};

struct EnemyData {
    int Health = 0;
    int Walk = 0;
    int Run = 0;
    int Damage = 0;
    int Inaccuracy = 0;
    int Range = 0;
    int FireRate = 0;
    int StopDistance = 0;
    int AttackDistance = 0;
    int FollowDistance = 0;
    int ListenDistance = 0;
    int InterestTimer = 0;

    static void Describe(Type<EnemyData>& type);
};

struct Enemy {
    std::string type;
    std::string name;
    EnemyData enemy_data;

    static void Describe(Type<Enemy>& type);
};

struct EnemyValues {
    std::vector<RemoteSettings::Enemy> Enemy;

    static void Describe(Type<EnemyValues>& type);
};

struct WeaponData {
    int Damage = 0;
    int FireRate = 0;
    int Range = 0;
    int BulletsPerClip = 0;
    int BulletsPerReload = 0;
    int HeadShotDamage = 0;
    int LoadTime = 0;
    int ShotsBeforeRecoil = 0;

    static void Describe(Type<WeaponData>& type);
};

struct Weapon {
    std::string type;
    std::string name;
    std::string rarity;
    WeaponData weapon_data;

    static void Describe(Type<Weapon>& type);
};

struct WeaponValues {
    std::vector<RemoteSettings::Weapon> Weapon;

    static void Describe(Type<WeaponValues>& type);
};

struct AmmoData {
    int BulletsPerClip = 0;
    int ClipsForADWatching = 0;
    int Price = 0;

    static void Describe(Type<AmmoData>& type);
};

struct Ammo {
    std::string type;
    AmmoData ammo_data;

    static void Describe(Type<Ammo>& type);
};

struct AmmoValues {
    std::vector<RemoteSettings::Ammo> Ammo;

    static void Describe(Type<AmmoValues>& type);
};

struct DifficultyData {
    double Medium = 0;
    double Hard = 0;

    static void Describe(Type<DifficultyData>& type);
};

struct LevelDifficulty {
    std::string Level;
    DifficultyData difficulty_data;

    static void Describe(Type<LevelDifficulty>& type);
};

struct DifficultyValues {
    std::vector<RemoteSettings::LevelDifficulty> LevelDifficulty;

    static void Describe(Type<DifficultyValues>& type);
};

struct RootObject {
    RemoteSettings::PlayerValues PlayerValues;
    RemoteSettings::EnemyValues EnemyValues;
    RemoteSettings::WeaponValues WeaponValues;
    RemoteSettings::AmmoValues AmmoValues;
    RemoteSettings::DifficultyValues DifficultyValues;

    static void Describe(Type<RootObject>& type);
};

/// Reads the server's record leniently, as its writers expect: members that are not known here are skipped, a
/// number where a text belongs becomes its text and a text of digits where a number belongs becomes that number;
/// anything else that does not fit keeps its zero value, or is left out of its list. Raises an error only when
/// `source` is no record.
RootObject Read(const Value& source);

}  // namespace tessera::RemoteSettings
