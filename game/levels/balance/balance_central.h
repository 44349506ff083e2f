#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "game/services/online/kept_settings.h"

namespace tessera {

/// How much one mission level differs from its design, each in percent: p turns a value v into v + p × v / 100.
struct LevelBalance {
    float numberOfClips = 0;
    float ammoDrops = 0;
    float aiDamage = 0;
    float aiHealthPoints = 0;
    float healthPacks = 0;
    float playerSpeed = 0;

    static void Describe(Type<LevelBalance>& type);
};

/// Holds the balance of the six mission levels for the whole run. As soon as it exists it applies the copy of the last
/// good download, or else the built-in settings; a good download replaces them.
class BalanceCentral : public Component {
public:
    static constexpr int kLevels = 6;

    std::array<LevelBalance, kLevels> levels{};
    /// Seconds of shield. The balance text may carry it, so it is read with the rest; nothing uses it.
    int others_invulnerabilityDuration = 0;

    static void Describe(Type<BalanceCentral>& type);
    /// The first one created, if any.
    static Ref<BalanceCentral> Instance() { return instance; }

    const std::string& DynamicBalanceURL() const { return dynamicBalanceURL; }

    /// A download brought this text. It is kept for the next run only if it reads whole; anything else falls back as
    /// an empty download does.
    void UseNewSettings(const std::string& jsonText);
    /// The download brought nothing: the copy of the last good one, or else the built-in settings.
    void UseCurrentSettings();
    /// Applies `jsonToRead` if it reads whole: a JSON object whose settings are all numbers. Otherwise it changes
    /// nothing and gives false.
    bool ParseJson();

    // The active scene's percentages: 0 outside "Level1" to "Level6".
    float GetNumberOfClips() const { return Active(&LevelBalance::numberOfClips); }
    float GetAmmoDrops() const { return Active(&LevelBalance::ammoDrops); }
    float GetAIDamage() const { return Active(&LevelBalance::aiDamage); }
    float GetAIHealthPoints() const { return Active(&LevelBalance::aiHealthPoints); }
    float GetHealthPacks() const { return Active(&LevelBalance::healthPacks); }
    float GetPlayerSpeed() const { return Active(&LevelBalance::playerSpeed); }
    int GetInvulnerabilityDuration() const { return others_invulnerabilityDuration; }

    /// The cache, in the data folder.
    static std::string CacheFile();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static KeptSettings Kept();
    /// Reads a text through `ParseJson`.
    KeptSettings::Reader Reader();
    float Active(float LevelBalance::*kind) const;
    /// Into `into` and `duration`; false when the member is a setting but its value is no number.
    static bool Store(std::string_view member, const Value& value, std::array<LevelBalance, kLevels>& into,
                      int& duration);

    std::string dynamicBalanceURL;
    std::string jsonToRead;
    /// The copy's full path.
    std::string dataPath;

    static inline Ref<BalanceCentral> instance;
};

/// Holds a test of a larger first level. A scene places it with its settings, though nothing reads them.
class ABTest_BiggerLevel : public Component {
public:
    int numberOfEnemies = 0;
    int secondsToBeat = 0;
    int minutesToBeat = 0;

    static void Describe(Type<ABTest_BiggerLevel>& type);
    static Ref<ABTest_BiggerLevel> Instance() { return instance; }

    bool IsBiggerLevel1() const { return false; }
    int NumberOfEnemies() const { return numberOfEnemies; }
    int SecondsToBeat() const { return secondsToBeat; }
    int MinutesToBeat() const { return minutesToBeat; }
    void LoadTest() {}

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }

    static inline Ref<ABTest_BiggerLevel> instance;
};

}  // namespace tessera
