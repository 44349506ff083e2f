#pragma once

#include <string>

#include "engine/net/web.h"
#include "engine/scene/component.h"

namespace tessera {

/// Sends one set of a play-test run's statistics as a single response to a web form, where each response becomes a
/// row. It sends on the key U, or when `SetData` hands it the statistics; after a send it waits a little over two
/// seconds before it sends again. Only development scenes hold it.
class SendToGoogle : public Component {
public:
    static constexpr const char* kNoData = "no data";
    /// Between sends, in seconds of game time.
    static constexpr float kRearmSeconds = 2;

    /// The first living one.
    static inline Ref<SendToGoogle> Instance;

    // The values, in the form's order.
    std::string Name = kNoData;
    std::string Version = kNoData;
    std::string BVC = kNoData;
    std::string Level = kNoData;
    std::string TimeToFinishLevel = kNoData;
    std::string AmmoWatches = kNoData;
    std::string DeathWatches = kNoData;
    std::string WeaponsPicked = kNoData;
    std::string AmmosPicked = kNoData;
    std::string HealthsPicked = kNoData;
    std::string ShotsFired = kNoData;
    std::string Accuracy = kNoData;
    std::string AverageDieTime = kNoData;
    std::string LowDieTime = kNoData;
    std::string DeathTimeArray = kNoData;
    std::string DeathPlacesArray = kNoData;
    std::string AverageAmmoTime = kNoData;
    std::string LowAmmoTime = kNoData;
    std::string AmmoPlaceLow = kNoData;
    std::string AmmoPlacesArray = kNoData;
    std::string DistanceBtwDeathsArray = kNoData;
    std::string DistanceBtwAmmoArray = kNoData;
    std::string MapURL = kNoData;
    std::string realAccuracy_s = kNoData;

    /// Whether a send may go now.
    bool onlyOnce = true;
    /// Since the last send, while disarmed.
    float timer = 0;
    /// Where the form takes its responses.
    std::string BASE_URL;

    static void Describe(Type<SendToGoogle>& type);

    /// Sends the values as they stand, unless a send went less than the re-arm time ago.
    void Send();
    /// Takes the run's statistics, with the application's name, version and build code, and sends them.
    void SetData(std::string level, std::string timeLog, std::string AmmoWatchesLog, std::string DeathWatchesLog,
                 std::string WeaponsPickedLog, std::string AmmosPickedLog, std::string HealthsPickedLog,
                 std::string ShotsFiredLog, std::string AccuracyLog, std::string AverageDieTimeLog,
                 std::string LowDieTimeLog, std::string deathTimeArray, std::string deathPlacesString,
                 std::string AverageAmmoTimeLog, std::string LowAmmoTimeLog, std::string AmmoPlaceLowLog,
                 std::string ammoPlacesString, std::string DistanceBtwDeaths, std::string DistanceBtwAmmo,
                 std::string MapFullURL, std::string realAccuracy);

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine PostForm(std::vector<FormField> form);
};

}  // namespace tessera
