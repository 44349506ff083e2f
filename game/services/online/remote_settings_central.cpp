/*
 * Fetches nothing itself: it works out the download address, takes the text or the news that none
 * came, and keeps the last reading in memory. `OnCreate` builds the address that the download
 * later asks for. Both entry points hand the work to a `KeptSettings`, which gets its text read
 * through `Reader`; that stores the text in `jsonToRead` and runs `AutomaticParse`, which fills or
 * clears `parsedJSON`.
 */
#include "game/services/online/remote_settings_central.h"

#include <fmt/format.h>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/host/application.h"
#include "game/core/keep_first.h"
#include "game/services/online/cache_breaker.h"
#include "game/services/online/online_settings.h"

namespace tessera {
namespace {

constexpr const char* kCacheFile = "remoteSettings.json";

// Gives "remoteSettings.json", the same name as `kCacheFile`, so the name alone does not tell the
// built-in file from the copy.
std::string BuiltInFile() {
    return fmt::format("{}.json", RemoteSettingsCentral::RemoteSettingsFileName);
}

}  // namespace

void RemoteSettingsCentral::Describe(Type<RemoteSettingsCentral>& type) {
    using Self = RemoteSettingsCentral;
    type.State("RemoteSettingsURL", &Self::RemoteSettingsURL)
        .State("jsonToRead", &Self::jsonToRead)
        .State("dataPath", &Self::dataPath)
        .State("parsedJSON", &Self::parsedJSON);
    type.Method("UseNewSettings", &Self::UseNewSettings)
        .Method("UseCurrentSettings", &Self::UseCurrentSettings)
        .Method("AutomaticParse", &Self::AutomaticParse);
}
TESSERA_CLASS(RemoteSettingsCentral);

std::string RemoteSettingsCentral::CacheFile() {
    return kCacheFile;
}

void RemoteSettingsCentral::OnCreate() {
    // A later one still says where it would have looked before it goes.
    KeepFirst(instance, *this);
    // Worked out once, so the address stays the same for as long as this component lives.
    const std::string breaker = CacheBreaker(Application::Now());
    Log::Info("Remote Settings package name: {}", Application::Identifier());
    remoteSettingsURL = fmt::format("{}/RemoteSettings/Dynamic/remoteSettings.json?q={}",
                                    OnlineSettings::Instance().StudioHost(), breaker);
    Log::Info("Remote Settings URL: {}", remoteSettingsURL);
    dataPath = Kept().CopyPath();
    Log::Info("PATH {}", dataPath);
}

void RemoteSettingsCentral::OnFirstFrame() {
    object().KeepAcrossScenes();
}

void RemoteSettingsCentral::UseNewSettings(const std::string& jsonText) {
    Log::Info("JSON: {}", jsonText);
    Kept().UseNew(jsonText, Reader());
}

void RemoteSettingsCentral::UseCurrentSettings() {
    // The text is known only once it has been chosen, so the log line sits in a wrapper around the
    // usual reader.
    Kept().UseCurrent(Reader(), [this](const std::string& builtIn) {
        Log::Info("JSON: {}", builtIn);
        return Reader()(builtIn);
    });
}

KeptSettings RemoteSettingsCentral::Kept() {
    return {.copyFile = kCacheFile, .builtInFile = BuiltInFile(), .what = "remote settings"};
}

KeptSettings::Reader RemoteSettingsCentral::Reader() {
    // Holds `this`, so it must not outlive the component. The text goes into the member first
    // because `AutomaticParse` takes no argument.
    return [this](const std::string& text) {
        jsonToRead = text;
        return AutomaticParse();
    };
}

bool RemoteSettingsCentral::AutomaticParse() {
    try {
        parsedJSON = RemoteSettings::Read(Value::FromJson(jsonToRead));
    } catch (const Error&) {
        // The error comes before the assignment, so without this the previous reading would still
        // stand there as if it were the new one.
        parsedJSON.reset();
        Log::Info("Parsed JSON is null");
        return false;
    }
    Log::Info("Data: {}", parsedJSON->PlayerValues.MaxRegenHealth);
    const std::vector<RemoteSettings::Enemy>& enemies = parsedJSON->EnemyValues.Enemy;
    // The list may be empty, and `front` on an empty vector is undefined.
    if (!enemies.empty()) Log::Info("Data: {}", enemies.front().enemy_data.Run);
    return true;
}

}  // namespace tessera
