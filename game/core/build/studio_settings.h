#pragma once

#include <string>
#include <string_view>

#include "engine/base/per_run.h"
#include "game/core/build/resource_instance.h"

namespace tessera {

/// Who made the game, and how to reach them.
class StudioSettings : public Asset {
public:
    static constexpr std::string_view kFolder = "settings";

    enum class Studio { A_QuillmoorStudio };

    Studio studio = Studio::A_QuillmoorStudio;
    /// Where players' mails about the game go; empty, none are written.
    std::string feedbackAddress;
    /// The app store's address, such as "https://store.example"; empty, the game has no page to send players to.
    std::string storeHost;

    static void Describe(Type<StudioSettings>& type);

    static Shared<StudioSettings> Instance() {
        Shared<StudioSettings>& instance = PerRun<Shared<StudioSettings>>();
        if (!instance) {
            instance = AdNetworkSettingsHelper::GetResourceInstance<StudioSettings>("_Scripts/Advertising", "Resources",
                                                                                    "StudioSettings", "asset");
        }
        return instance;
    }

    std::string Name() const { return "Quillmoor Studio"; }
    std::string Email() const { return feedbackAddress; }
    std::string ContactEmail() const { return Email(); }
    /// This game's page in the store; empty without a store.
    std::string StorePage() const;
    /// The page of the app `id` in the store, with `id` escaped for the address; empty without a store or an id.
    std::string AppPage(std::string_view id) const;
    /// A page of the store's help, in English; empty without a store.
    std::string HelpArticle() const;
};

}  // namespace tessera
