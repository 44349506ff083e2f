/*
 * Keeps percentage adjustments for six levels and answers with those of the active scene. Text
 * from a download, the saved copy or the built-in settings goes through `KeptSettings` to the
 * closure from `Reader`, which puts it in `jsonToRead` and runs `ParseJson`. That parses into
 * copies, lets `Store` sort each member, and commits only when the whole text is good. The getters
 * look up the scene's name at each call, so their answers change with the scene.
 */
#include "game/levels/balance/balance_central.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "game/core/keep_first.h"
#include "game/core/scene_management.h"
#include "game/services/online/cache_breaker.h"
#include "game/services/online/online_settings.h"

namespace tessera {
namespace {

constexpr const char* kCacheFile = "DynamicBalanceSettings.json";
constexpr const char* kBuiltIn = "DynamicBalanceSettings.json";
// Names here and in the table below are upper case because `ParseJson` raises each member name
// before it is compared; a lower-case letter would never match.
constexpr std::string_view kDurationMember = "OTHERS_INVULNERABILITYDURATION";

struct Kind {
    std::string_view member;
    float LevelBalance::*field;
};

constexpr std::array<Kind, 6> kKinds = {{
    {"NUMBEROFCLIPS", &LevelBalance::numberOfClips},
    {"AMMODROPS", &LevelBalance::ammoDrops},
    {"AIDAMAGE", &LevelBalance::aiDamage},
    {"AIHEALTHPOINTS", &LevelBalance::aiHealthPoints},
    {"HEALTHPACKS", &LevelBalance::healthPacks},
    {"PLAYERSPEED", &LevelBalance::playerSpeed},
}};

/// A number, or a text that is nothing but one.
template <class T>
std::optional<T> NumberIn(const Value& value) {
    if (value.isNumber()) {
        if constexpr (std::is_integral_v<T>) {
            // A number that is not whole is refused, not rounded: a duration of 2.5 gives nothing,
            // and `ParseJson` then rejects the whole text.
            if (!value.isInteger()) return std::nullopt;
            return value.AsInt();
        } else {
            return value.AsFloat();
        }
    }
    if (!value.isString()) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        return ParseInt(value.AsString());
    } else {
        return ParseFloat(value.AsString());
    }
}

}  // namespace

void LevelBalance::Describe(Type<LevelBalance>& type) {
    type.Field("numberOfClips", &LevelBalance::numberOfClips)
        .Field("ammoDrops", &LevelBalance::ammoDrops)
        .Field("aiDamage", &LevelBalance::aiDamage)
        .Field("aiHealthPoints", &LevelBalance::aiHealthPoints)
        .Field("healthPacks", &LevelBalance::healthPacks)
        .Field("playerSpeed", &LevelBalance::playerSpeed);
}

void BalanceCentral::Describe(Type<BalanceCentral>& type) {
    using Self = BalanceCentral;
    type.Field("levels", &Self::levels).Field("others_invulnerabilityDuration", &Self::others_invulnerabilityDuration);
    type.State("DynamicBalanceURL", &Self::DynamicBalanceURL);
    type.Method("UseNewSettings", &Self::UseNewSettings)
        .Method("UseCurrentSettings", &Self::UseCurrentSettings)
        .Method("ParseJson", &Self::ParseJson)
        .Method("GetNumberOfClips", &Self::GetNumberOfClips)
        .Method("GetAmmoDrops", &Self::GetAmmoDrops)
        .Method("GetAIDamage", &Self::GetAIDamage)
        .Method("GetAIHealthPoints", &Self::GetAIHealthPoints)
        .Method("GetHealthPacks", &Self::GetHealthPacks)
        .Method("GetPlayerSpeed", &Self::GetPlayerSpeed)
        .Method("GetInvulnerabilityDuration", &Self::GetInvulnerabilityDuration);
}
TESSERA_CLASS(BalanceCentral);

void BalanceCentral::OnCreate() {
    // A later duplicate still gets its address and path below, but applies no settings.
    const bool kept = KeepFirst(instance, *this);
    // The address is built once, so its `q` value stays the same for as long as this component
    // lives.
    dynamicBalanceURL =
        fmt::format("{}/DynamicVariables/{}/balance-settings.json?q={}", OnlineSettings::Instance().BalanceHost(),
                    Application::Identifier(), CacheBreaker(Application::Now()));
    dataPath = Kept().CopyPath();
    // A level has its balance from the start, whether or not a download ever answers; a good one replaces it later.
    if (kept) UseCurrentSettings();
}

void BalanceCentral::OnFirstFrame() {
    object().KeepAcrossScenes();
}

std::string BalanceCentral::CacheFile() {
    return kCacheFile;
}

void BalanceCentral::UseNewSettings(const std::string& jsonText) {
    Kept().UseNew(jsonText, Reader());
}

void BalanceCentral::UseCurrentSettings() {
    Kept().UseCurrent(Reader());
}

KeptSettings BalanceCentral::Kept() {
    return {.copyFile = kCacheFile, .builtInFile = kBuiltIn, .what = "balance settings"};
}

KeptSettings::Reader BalanceCentral::Reader() {
    // The closure holds a plain `this`, so it must not be called after the component is gone.
    return [this](const std::string& text) {
        // `ParseJson` takes no argument and is also registered by name, so the text reaches it
        // through this member.
        jsonToRead = text;
        return ParseJson();
    };
}

bool BalanceCentral::ParseJson() {
    Value parsed;
    try {
        parsed = Value::FromJson(jsonToRead);
    } catch (const Error&) {
        return false;
    }
    // Valid JSON is not enough: an array or a bare number at the top is refused as well.
    if (!parsed.isRecord()) return false;
    // Read into a copy first, so that a text with one bad value leaves every setting as it was.
    std::array<LevelBalance, kLevels> read = levels;
    int duration = others_invulnerabilityDuration;
    // The copies start from the present values, so a setting that the text leaves out stays as it
    // is. Names that differ only in case mean the same setting, and the one visited last wins.
    for (const auto& [name, value] : parsed.AsRecord()) {
        if (!Store(ToUpper(name), value, read, duration)) {
            Log::Warning("The balance setting {} is not a number", name);
            return false;
        }
    }
    // Reached only when no member was refused, so levels and duration change together or not at
    // all.
    levels = read;
    others_invulnerabilityDuration = duration;
    return true;
}

bool BalanceCentral::Store(std::string_view member, const Value& value, std::array<LevelBalance, kLevels>& into,
                           int& duration) {
    if (member == kDurationMember) {
        const std::optional<int> seconds = NumberIn<int>(value);
        if (seconds) duration = *seconds;
        return seconds.has_value();
    }
    // "LEVEL3_AIDAMAGE": the level's digit, then the kind.
    if (member.size() < 8 || !member.starts_with("LEVEL") || member[6] != '_') return true;
    // '3' gives 2, the index of the third level. '0' gives -1 and '7' gives 6, both outside the
    // range and passed over below.
    const int level = member[5] - '1';
    if (level < 0 || level >= kLevels) return true;
    for (const Kind& kind : kKinds) {
        // The whole rest of the name must match, so "LEVEL3_AIDAMAGEX" sets nothing and still
        // counts as success.
        if (member.substr(7) != kind.member) continue;
        const std::optional<float> percent = NumberIn<float>(value);
        // The dot binds tighter than `.*`, so this reads `kind.field` first and then applies that
        // member pointer to the level.
        if (percent) into[level].*kind.field = *percent;
        return percent.has_value();
    }
    return true;
}

float BalanceCentral::Active(float LevelBalance::*kind) const {
    const std::string scene = SceneManagement::Name();
    for (int level = 0; level < kLevels; ++level) {
        // The name must match in full: "Level3" picks `levels[2]`, while "Level12" matches none
        // and gets 0, which as a percentage changes nothing.
        if (scene == fmt::format("Level{}", level + 1)) return levels[level].*kind;
    }
    return 0;
}

void ABTest_BiggerLevel::Describe(Type<ABTest_BiggerLevel>& type) {
    type.Field("numberOfEnemies", &ABTest_BiggerLevel::numberOfEnemies)
        .Field("secondsToBeat", &ABTest_BiggerLevel::secondsToBeat)
        .Field("minutesToBeat", &ABTest_BiggerLevel::minutesToBeat);
    type.Method("LoadTest", &ABTest_BiggerLevel::LoadTest);
}
TESSERA_CLASS(ABTest_BiggerLevel);

}  // namespace tessera
