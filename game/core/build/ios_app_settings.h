/*
 * Holds the iOS build settings as an asset that is loaded on the first request and then shared
 * through a per-run slot.
 */
#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "game/core/build/resource_instance.h"

namespace tessera {

/// What a build for iOS needs to know.
class IOSAppSettings : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    std::string iOSStoreID = "Insert number here";

    static void Describe(Type<IOSAppSettings>& type);

    static Shared<IOSAppSettings> Instance() {
        Shared<IOSAppSettings>& instance = PerRun<Shared<IOSAppSettings>>();
        if (!instance) {
            // Only "iOSAppSettings" selects the asset; the folders and extension are ignored.
            // Defaults come back when loading fails, so the slot is filled either way.
            instance = ScriptableObjectModifier::GetResourceInstance<IOSAppSettings>("_Game/Scripts/iOS", "Resources",
                                                                                     "iOSAppSettings", "asset");
        }
        return instance;
    }
};

}  // namespace tessera
