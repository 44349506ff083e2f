#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/services/online/kept_settings.h"
#include "game/services/online/remote_settings.h"

namespace tessera {

/// Holds the settings that the studio can change from afar, for the whole run. Nothing in the game reads them yet:
/// they are only written to the log. A download that cannot be read never replaces the copy of the last good one.
class RemoteSettingsCentral : public Component {
public:
    static constexpr std::string_view RemoteSettingsFileName = "remoteSettings";

    /// The last reading; empty when it gave nothing.
    std::optional<RemoteSettings::RootObject> parsedJSON;

    static void Describe(Type<RemoteSettingsCentral>& type);
    /// The first one created, if any.
    static Ref<RemoteSettingsCentral> Instance() { return instance; }

    const std::string& RemoteSettingsURL() const { return remoteSettingsURL; }

    /// A download brought this text. It is kept for the next run only if it reads whole; anything else falls back as
    /// an empty download does.
    void UseNewSettings(const std::string& jsonText);
    /// The download brought nothing: the copy of the last good one, or else the built-in settings.
    void UseCurrentSettings();
    /// Reads `jsonToRead`, and logs two of its values; false when it is not the settings' form.
    bool AutomaticParse();

    /// The copy, in the data folder.
    static std::string CacheFile();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static KeptSettings Kept();
    /// Reads a text through `AutomaticParse`.
    KeptSettings::Reader Reader();

    std::string remoteSettingsURL;
    std::string jsonToRead;
    /// The copy's full path.
    std::string dataPath;

    static inline Ref<RemoteSettingsCentral> instance;
};

}  // namespace tessera
