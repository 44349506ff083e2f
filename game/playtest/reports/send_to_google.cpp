/*
 * Gathers a run's statistics as text and posts them as one response to a web form. kEntries ties
 * each value to its question, and both Describe and Send walk that table. SetData fills the values
 * and calls Send, while OnFrame calls it on a key press and runs the timer that sets onlyOnce
 * again. OnCreate has to build BASE_URL before the first send.
 */
#include "game/playtest/reports/send_to_google.h"

#include <array>

#include "engine/host/application.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "game/core/build/read_load_bvc.h"
#include "game/playtest/reports/play_test_host.h"
#include "game/services/online/online_settings.h"

namespace tessera {
namespace {

/// One question of the form, and the value that answers it.
struct Entry {
    // The name under which Describe registers the value.
    const char* field;
    // The form's own key for the question. It has to match the form exactly, or the answer does
    // not reach its column.
    const char* formField;
    // A pointer to a member, so that one table serves every instance; it is read with
    // this->*entry.value.
    std::string SendToGoogle::*value;
};

/// In the form's order, which is the order of its columns.
constexpr std::array<Entry, 24> kEntries{{
    {"Name", "entry.643253983", &SendToGoogle::Name},
    {"Version", "entry.1536995864", &SendToGoogle::Version},
    {"BVC", "entry.728566669", &SendToGoogle::BVC},
    {"Level", "entry.1891192937", &SendToGoogle::Level},
    {"TimeToFinishLevel", "entry.273792491", &SendToGoogle::TimeToFinishLevel},
    {"AmmoWatches", "entry.940789225", &SendToGoogle::AmmoWatches},
    {"DeathWatches", "entry.1285771376", &SendToGoogle::DeathWatches},
    {"WeaponsPicked", "entry.1112704049", &SendToGoogle::WeaponsPicked},
    {"AmmosPicked", "entry.751195323", &SendToGoogle::AmmosPicked},
    {"HealthsPicked", "entry.1485494873", &SendToGoogle::HealthsPicked},
    {"ShotsFired", "entry.1709031375", &SendToGoogle::ShotsFired},
    {"Accuracy", "entry.464646996", &SendToGoogle::Accuracy},
    {"AverageDieTime", "entry.1428747630", &SendToGoogle::AverageDieTime},
    {"LowDieTime", "entry.48208257", &SendToGoogle::LowDieTime},
    {"DeathTimeArray", "entry.149706360", &SendToGoogle::DeathTimeArray},
    {"DeathPlacesArray", "entry.1962661042", &SendToGoogle::DeathPlacesArray},
    {"AverageAmmoTime", "entry.260279047", &SendToGoogle::AverageAmmoTime},
    {"LowAmmoTime", "entry.1016256643", &SendToGoogle::LowAmmoTime},
    {"AmmoPlaceLow", "entry.611810427", &SendToGoogle::AmmoPlaceLow},
    {"AmmoPlacesArray", "entry.2089447108", &SendToGoogle::AmmoPlacesArray},
    {"DistanceBtwDeathsArray", "entry.1097706292", &SendToGoogle::DistanceBtwDeathsArray},
    {"DistanceBtwAmmoArray", "entry.1118889163", &SendToGoogle::DistanceBtwAmmoArray},
    {"MapURL", "entry.1043418432", &SendToGoogle::MapURL},
    {"realAccuracy_s", "entry.1856912743", &SendToGoogle::realAccuracy_s},
}};

}  // namespace

void SendToGoogle::Describe(Type<SendToGoogle>& type) {
    // A new statistic needs a member, a row in kEntries and a larger array size; this loop and the
    // one in Send then pick it up.
    for (const Entry& entry : kEntries) type.Field(entry.field, entry.value);
    type.State("onlyOnce", &SendToGoogle::onlyOnce).State("timer", &SendToGoogle::timer);
    type.State("BASE_URL", &SendToGoogle::BASE_URL);
    type.Method("Send", &SendToGoogle::Send).Method("SetData", &SendToGoogle::SetData);
}
TESSERA_CLASS(SendToGoogle);

void SendToGoogle::OnCreate() {
    // A later component leaves the first in place, so code that goes through Instance keeps
    // talking to the same one.
    if (!Instance) Instance = this;
    // With a formId of "abc" the address becomes the form host followed by
    // "/forms/d/e/abc/formResponse".
    const OnlineSettings& settings = OnlineSettings::Instance();
    // Without a form there is nowhere to answer, and the request is refused as one with no address is.
    BASE_URL = settings.formId.empty() ? "" : settings.FormHost() + "/forms/d/e/" + settings.formId + "/formResponse";
}

void SendToGoogle::OnFrame() {
    // The timer runs only while sending is barred. The test is strict: with frames of half a
    // second, the fourth brings it to exactly 2 and changes nothing, and the fifth, at 2.5, allows
    // sending again. This comes before the key test, so a press in that same frame is already
    // sent.
    if (!onlyOnce) {
        timer += Time::Delta();
        if (timer > kRearmSeconds) {
            timer = 0;
            onlyOnce = true;
        }
    }
    if (Input::KeyPressed("U")) {
        Log::Info("<color=blue>Sending data to google</color>");
        Send();
    }
}

// A call that comes too early is dropped, not queued. The flag falls before the request starts, so
// a second call in the same frame sends nothing, and a failed request does not raise it again.
void SendToGoogle::Send() {
    if (!onlyOnce) return;
    onlyOnce = false;
    std::vector<FormField> form;
    // Values never filled in go out too, as "no data", so a gap in the statistics shows in the
    // row.
    for (const Entry& entry : kEntries) form.push_back({entry.formField, this->*entry.value});
    StartRoutine(PostForm(std::move(form)));
}

// All the arguments are strings, so the compiler cannot notice two that are swapped; callers must
// keep to this order. When Send is barred the values are stored all the same, and the next send
// carries them.
void SendToGoogle::SetData(std::string level, std::string timeLog, std::string AmmoWatchesLog,
                           std::string DeathWatchesLog, std::string WeaponsPickedLog, std::string AmmosPickedLog,
                           std::string HealthsPickedLog, std::string ShotsFiredLog, std::string AccuracyLog,
                           std::string AverageDieTimeLog, std::string LowDieTimeLog, std::string deathTimeArray,
                           std::string deathPlacesString, std::string AverageAmmoTimeLog, std::string LowAmmoTimeLog,
                           std::string AmmoPlaceLowLog, std::string ammoPlacesString, std::string DistanceBtwDeaths,
                           std::string DistanceBtwAmmo, std::string MapFullURL, std::string realAccuracy) {
    // These three come from the application, not the caller. A send by key before the first
    // SetData carries whatever the fields held until then.
    Name = Application::Identifier();
    Version = Application::Version();
    BVC = ReadLoadBVC::BVC();
    Level = std::move(level);
    TimeToFinishLevel = std::move(timeLog);
    AmmoWatches = std::move(AmmoWatchesLog);
    DeathWatches = std::move(DeathWatchesLog);
    WeaponsPicked = std::move(WeaponsPickedLog);
    AmmosPicked = std::move(AmmosPickedLog);
    HealthsPicked = std::move(HealthsPickedLog);
    ShotsFired = std::move(ShotsFiredLog);
    Accuracy = std::move(AccuracyLog);
    AverageDieTime = std::move(AverageDieTimeLog);
    LowDieTime = std::move(LowDieTimeLog);
    DeathTimeArray = std::move(deathTimeArray);
    DeathPlacesArray = std::move(deathPlacesString);
    AverageAmmoTime = std::move(AverageAmmoTimeLog);
    LowAmmoTime = std::move(LowAmmoTimeLog);
    AmmoPlaceLow = std::move(AmmoPlaceLowLog);
    AmmoPlacesArray = std::move(ammoPlacesString);
    DistanceBtwDeathsArray = std::move(DistanceBtwDeaths);
    DistanceBtwAmmoArray = std::move(DistanceBtwAmmo);
    MapURL = std::move(MapFullURL);
    realAccuracy_s = std::move(realAccuracy);
    Send();
}

Routine SendToGoogle::PostForm(std::vector<FormField> form) {
    // The form service answers a good response with a page, which says nothing that the run needs.
    return AwaitReply(Web::PostForm(BASE_URL, form, PlayTestLimits()),
                      {.answered = "<color=green>Data sent to google</color>",
                       .failed = "<color=red>Data not sent to google: {}</color>",
                       .failedLevel = LogLevel::Warning});
}

}  // namespace tessera
