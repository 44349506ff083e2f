#include "game/services/online/remote_settings.h"

namespace tessera::RemoteSettings {

void PlayerValues::Describe(Type<PlayerValues>& type) {
    using Self = PlayerValues;
    type.Field("HitPoints", &Self::HitPoints)
        .Field("MaximumHitpoints", &Self::MaximumHitpoints)
        .Field("RegenerateHealth", &Self::RegenerateHealth)
        .Field("MaxRegenHealth", &Self::MaxRegenHealth)
        .Field("HealthRegenDelay", &Self::HealthRegenDelay)
        .Field("HealthRegenRate", &Self::HealthRegenRate)
        .Field("WalkSpeed", &Self::WalkSpeed)
        .Field("SprintSpeed", &Self::SprintSpeed)
        .Field("LimitedSprint", &Self::LimitedSprint)
        .Field("SprintRegenWait", &Self::SprintRegenWait)
        .Field("SprintRegenTime", &Self::SprintRegenTime)
        .Field("StaminaForSprint", &Self::StaminaForSprint);
}

void EnemyData::Describe(Type<EnemyData>& type) {
    using Self = EnemyData;
    type.Field("Health", &Self::Health)
        .Field("Walk", &Self::Walk)
        .Field("Run", &Self::Run)
        .Field("Damage", &Self::Damage)
        .Field("Inaccuracy", &Self::Inaccuracy)
        .Field("Range", &Self::Range)
        .Field("FireRate", &Self::FireRate)
        .Field("StopDistance", &Self::StopDistance)
        .Field("AttackDistance", &Self::AttackDistance)
        .Field("FollowDistance", &Self::FollowDistance)
        .Field("ListenDistance", &Self::ListenDistance)
        .Field("InterestTimer", &Self::InterestTimer);
}

void Enemy::Describe(Type<Enemy>& type) {
    type.Field("type", &Enemy::type).Field("name", &Enemy::name).Field("enemy_data", &Enemy::enemy_data);
}

void EnemyValues::Describe(Type<EnemyValues>& type) {
    type.Field("Enemy", &EnemyValues::Enemy);
}

void WeaponData::Describe(Type<WeaponData>& type) {
    using Self = WeaponData;
    type.Field("Damage", &Self::Damage)
        .Field("FireRate", &Self::FireRate)
        .Field("Range", &Self::Range)
        .Field("BulletsPerClip", &Self::BulletsPerClip)
        .Field("BulletsPerReload", &Self::BulletsPerReload)
        .Field("HeadShotDamage", &Self::HeadShotDamage)
        .Field("LoadTime", &Self::LoadTime)
        .Field("ShotsBeforeRecoil", &Self::ShotsBeforeRecoil);
}

void Weapon::Describe(Type<Weapon>& type) {
    type.Field("type", &Weapon::type)
        .Field("name", &Weapon::name)
        .Field("rarity", &Weapon::rarity)
        .Field("weapon_data", &Weapon::weapon_data);
}

void WeaponValues::Describe(Type<WeaponValues>& type) {
    type.Field("Weapon", &WeaponValues::Weapon);
}

void AmmoData::Describe(Type<AmmoData>& type) {
    type.Field("BulletsPerClip", &AmmoData::BulletsPerClip)
        .Field("ClipsForADWatching", &AmmoData::ClipsForADWatching)
        .Field("Price", &AmmoData::Price);
}

void Ammo::Describe(Type<Ammo>& type) {
    type.Field("type", &Ammo::type).Field("ammo_data", &Ammo::ammo_data);
}

void AmmoValues::Describe(Type<AmmoValues>& type) {
    type.Field("Ammo", &AmmoValues::Ammo);
}

void DifficultyData::Describe(Type<DifficultyData>& type) {
    type.Field("Medium", &DifficultyData::Medium).Field("Hard", &DifficultyData::Hard);
}

void LevelDifficulty::Describe(Type<LevelDifficulty>& type) {
    type.Field("Level", &LevelDifficulty::Level).Field("difficulty_data", &LevelDifficulty::difficulty_data);
}

void DifficultyValues::Describe(Type<DifficultyValues>& type) {
    type.Field("LevelDifficulty", &DifficultyValues::LevelDifficulty);
}

void RootObject::Describe(Type<RootObject>& type) {
    type.Field("PlayerValues", &RootObject::PlayerValues)
        .Field("EnemyValues", &RootObject::EnemyValues)
        .Field("WeaponValues", &RootObject::WeaponValues)
        .Field("AmmoValues", &RootObject::AmmoValues)
        .Field("DifficultyValues", &RootObject::DifficultyValues);
}

}  // namespace tessera::RemoteSettings
