#pragma once

#include <string>

#include "engine/base/per_run.h"
#include "game/core/build/resource_instance.h"

namespace tessera {

/// Who made the game, and how to reach them.
class StudioSettings : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    enum class Studio { A_QuillmoorStudio };

    Studio studio = Studio::A_QuillmoorStudio;

    static void Describe(Type<StudioSettings>& type) { type.Field("studio", &StudioSettings::studio); }

    static Shared<StudioSettings> Instance() {
        Shared<StudioSettings>& instance = PerRun<Shared<StudioSettings>>();
        if (!instance) {
            instance = AdNetworkSettingsHelper::GetResourceInstance<StudioSettings>("_Scripts/Advertising", "Resources",
                                                                                    "StudioSettings", "asset");
        }
        return instance;
    }

    std::string Name() const { return "Quillmoor Studio"; }
    std::string Email() const { return "feedback@quillmoor.example"; }
    std::string ContactEmail() const { return Email(); }
};

}  // namespace tessera
