/*
 * Reads settings for the player, enemies, weapons, ammunition and difficulty out of loosely typed
 * data. Read walks the source side by side with Shape, a sample made from RootObject itself;
 * Fitted converts what it can and drops the rest, and FromValue builds the result from what is
 * left. The names given in the Describe methods tie this together: they are the keys that a source
 * must use, so a member unknown to them is ignored.
 */
#include "game/services/online/remote_settings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/reflect/codec.h"

namespace tessera::RemoteSettings {
namespace {

/// The number that the whole of `text` spells, if it does.
template <class Number>
std::optional<Number> NumberIn(const std::string& text) {
    // from_chars stops at the first character that does not fit, so `end` is checked as well: "12"
    // gives 12, but "12kg" gives nothing. Leading spaces and a plus sign are refused too, and so
    // is "2.0" when an integer is wanted.
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// What of `source` can stand where `shape` stands, in the shape's kind; null for what cannot.
Value Fitted(const Value& source, const Value& shape);

// Goes through the source's members, not the shape's, so what the source lacks stays absent
// instead of being filled in. With the shape {"a": 0}, the source {"a": "5", "b": 1} becomes {"a":
// 5}.
Value FittedRecord(const Value& source, const Value& shape) {
    if (!source.isRecord()) return {};
    Value::Members members;
    for (const auto& [name, value] : source.AsRecord()) {
        const Value* member = shape.Find(name);
        if (!member) continue;
        Value fitted = Fitted(value, *member);
        if (!fitted.isNull()) members.emplace_back(name, std::move(fitted));
    }
    return members;
}

// The shape's first entry stands for every entry, so an empty shape list gives null. Entries that
// cannot be fitted are left out and later ones move up: with an integer shape, [1, "x", 3] becomes
// [1, 3], so positions in the source do not hold.
Value FittedList(const Value& source, const Value& shape) {
    if (!source.isList() || shape.AsList().empty()) return {};
    Value::List items;
    for (const Value& item : source.AsList()) {
        Value fitted = Fitted(item, shape.AsList().front());
        if (!fitted.isNull()) items.push_back(std::move(fitted));
    }
    return items;
}

// A number is accepted and written out, 7 as "7"; a boolean, list or record gives null, and the
// caller leaves it out.
Value FittedString(const Value& source) {
    if (source.isString()) return source;
    if (source.isInteger()) return std::to_string(source.AsInt64());
    if (source.isNumber()) return fmt::format("{}", source.AsDouble());
    return {};
}

Value FittedInteger(const Value& source) {
    std::optional<std::int64_t> number;
    if (source.isInteger()) number = source.AsInt64();
    // Only a double without a fraction is taken: 3.0 becomes 3, while 2.5 is dropped and not
    // rounded. The bound must come before the cast, because converting a double that int64 cannot
    // hold is undefined; it also stops infinity.
    if (source.isNumber() && !source.isInteger() && std::trunc(source.AsDouble()) == source.AsDouble() &&
        std::abs(source.AsDouble()) < 1e10) {
        number = static_cast<std::int64_t>(source.AsDouble());
    }
    if (source.isString()) number = NumberIn<std::int64_t>(source.AsString());
    // Covers integers, doubles and strings alike: 3000000000 fits an int64 but not a 32-bit int,
    // so it is refused here.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) return {};
    return *number;
}

Value FittedNumber(const Value& source) {
    std::optional<double> number;
    if (source.isNumber()) number = source.AsDouble();
    if (source.isString()) number = NumberIn<double>(source.AsString());
    // from_chars reads "inf" and "nan" as doubles, so even a string could bring one in; neither
    // gets past this line.
    if (!number || !std::isfinite(*number)) return {};
    return *number;
}

Value Fitted(const Value& source, const Value& shape) {
    if (shape.isRecord()) return FittedRecord(source, shape);
    if (shape.isList()) return FittedList(source, shape);
    if (shape.isString()) return FittedString(source);
    // Asked before isNumber, as an integer shape may count as a number too. The order decides what
    // happens to 2.5: an integer shape drops it, another number shape keeps it.
    if (shape.isInteger()) return FittedInteger(source);
    if (shape.isNumber()) return FittedNumber(source);
    return {};
}

/// Every member written out, with one entry in each list to show the entries' shape.
const Value& Shape() {
    // Built at the first call and then kept. Each list gets one entry because FittedList gives
    // null for an empty shape; a further list that starts empty needs the same here, or nothing of
    // it is read.
    static const Value shape = [] {
        RootObject root;
        root.EnemyValues.Enemy.resize(1);
        root.WeaponValues.Weapon.resize(1);
        root.AmmoValues.Ammo.resize(1);
        root.DifficultyValues.LevelDifficulty.resize(1);
        return ToValue(root);
    }();
    return shape;
}

}  // namespace

RootObject Read(const Value& source) {
    // Strict only about the outermost value: a mismatch further in drops just that member or
    // entry.
    if (!source.isRecord()) source.Reject("a record");
    return FromValue<RootObject>(Fitted(source, Shape()));
}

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

// WeaponData has a "BulletsPerClip" as well; the two stay apart because each nested record is
// fitted to its own part of the shape.
void AmmoData::Describe(Type<AmmoData>& type) {
    type.Field("BulletsPerClip", &AmmoData::BulletsPerClip)
        .Field("ClipsForADWatching", &AmmoData::ClipsForADWatching)
        .Field("Price", &AmmoData::Price);
}

// Unlike Enemy and Weapon, an entry here has no "name", so one in the source is dropped.
void Ammo::Describe(Type<Ammo>& type) {
    type.Field("type", &Ammo::type).Field("ammo_data", &Ammo::ammo_data);
}

void AmmoValues::Describe(Type<AmmoValues>& type) {
    type.Field("Ammo", &AmmoValues::Ammo);
}

// Two grades are known; a source's "Easy" would be ignored.
void DifficultyData::Describe(Type<DifficultyData>& type) {
    type.Field("Medium", &DifficultyData::Medium).Field("Hard", &DifficultyData::Hard);
}

void LevelDifficulty::Describe(Type<LevelDifficulty>& type) {
    type.Field("Level", &LevelDifficulty::Level).Field("difficulty_data", &LevelDifficulty::difficulty_data);
}

void DifficultyValues::Describe(Type<DifficultyValues>& type) {
    type.Field("LevelDifficulty", &DifficultyValues::LevelDifficulty);
}

// The keys nest from here: "EnemyValues" holds the list "Enemy", whose entries hold "enemy_data"
// with the figures. A source that misspells a key at one level loses everything below it, and
// Fitted reports nothing.
void RootObject::Describe(Type<RootObject>& type) {
    type.Field("PlayerValues", &RootObject::PlayerValues)
        .Field("EnemyValues", &RootObject::EnemyValues)
        .Field("WeaponValues", &RootObject::WeaponValues)
        .Field("AmmoValues", &RootObject::AmmoValues)
        .Field("DifficultyValues", &RootObject::DifficultyValues);
}

}  // namespace tessera::RemoteSettings
