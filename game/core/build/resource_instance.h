#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace tessera {

/// The settings asset of that name; a new one with its defaults when there is none, or it is no `T`.
template <class T>
Shared<T> SettingsOrDefaults(std::string_view resourceName) {
    try {
        if (Assets::Exists<T>(resourceName)) return Assets::Load<T>(resourceName);
    } catch (const Error& error) {
        Log::Warning("{}; the defaults are used", error.what());
    }
    return std::make_shared<T>();
}

/// Loads settings assets for callers that must always get one.
class ScriptableObjectModifier {
public:
    /// As `SettingsOrDefaults`; the other three arguments only note where it is authored.
    template <class T>
    static Shared<T> GetResourceInstance(std::string_view /*settingsPathExceptFinalFolder*/,
                                         std::string_view /*settingsFinalFolder*/, std::string_view resourceName,
                                         std::string_view /*extension*/) {
        return SettingsOrDefaults<T>(resourceName);
    }
};

using AdNetworkSettingsHelper = ScriptableObjectModifier;

}  // namespace tessera
