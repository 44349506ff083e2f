#include "game/services/online/remote_settings_central.h"

#include <fmt/format.h>

#include "engine/assets/asset.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/host/application.h"
#include "engine/storage/data_files.h"
#include "game/services/online/cache_breaker.h"
#include "game/services/online/online_settings.h"

namespace tessera {
namespace {

constexpr const char* kCacheFile = "remoteSettings.json";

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
    if (!instance) {
        instance = *this;
    } else {
        Destroy(object());
    }
    const std::string breaker = CacheBreaker(Application::Now());
    Log::Info("Remote Settings package name: {}", Application::Identifier());
    remoteSettingsURL = fmt::format("{}/RemoteSettings/Dynamic/remoteSettings.json?q={}",
                                    OnlineSettings::Instance().StudioHost(), breaker);
    Log::Info("Remote Settings URL: {}", remoteSettingsURL);
    dataPath = Paths::DataFile(kCacheFile).string();
    Log::Info("PATH {}", dataPath);
}

void RemoteSettingsCentral::OnFirstFrame() {
    object().KeepAcrossScenes();
}

void RemoteSettingsCentral::UseNewSettings(const std::string& jsonText) {
    jsonToRead = jsonText;
    Log::Info("JSON: {}", jsonText);
    // An error page or a cut-off reply must not replace the last good settings.
    if (!AutomaticParse()) {
        Log::Warning("The remote settings that came cannot be read; keeping the last");
        return UseCurrentSettings();
    }
    DataFiles::Write(kCacheFile, jsonText);
}

void RemoteSettingsCentral::UseCurrentSettings() {
    if (const std::optional<std::string> cached = DataFiles::Read(kCacheFile)) {
        jsonToRead = *cached;
        if (AutomaticParse()) return;
        Log::Warning("The copy of the remote settings cannot be read; using the built-in ones");
    }
    jsonToRead = Assets::HasFile(BuiltInFile()) ? Assets::ReadText(BuiltInFile()) : "";
    Log::Info("JSON: {}", jsonToRead);
    AutomaticParse();
}

bool RemoteSettingsCentral::AutomaticParse() {
    try {
        parsedJSON = RemoteSettings::Read(Value::FromJson(jsonToRead));
    } catch (const Error&) {
        parsedJSON.reset();
        Log::Info("Parsed JSON is null");
        return false;
    }
    Log::Info("Data: {}", parsedJSON->PlayerValues.MaxRegenHealth);
    const std::vector<RemoteSettings::Enemy>& enemies = parsedJSON->EnemyValues.Enemy;
    if (!enemies.empty()) Log::Info("Data: {}", enemies.front().enemy_data.Run);
    return true;
}

}  // namespace tessera
