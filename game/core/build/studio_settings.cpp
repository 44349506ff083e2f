/*
 * Builds store addresses by plain joining, so the configured host must carry its scheme and no
 * trailing slash. The game's own page goes through AppPage with the running application's
 * identifier, and so shares its checks for an empty host or id.
 */
#include "game/core/build/studio_settings.h"

#include "engine/base/strings.h"
#include "engine/host/application.h"

namespace tessera {

void StudioSettings::Describe(Type<StudioSettings>& type) {
    type.Field("studio", &StudioSettings::studio)
        .Field("feedbackAddress", &StudioSettings::feedbackAddress)
        .Field("storeHost", &StudioSettings::storeHost);
}

std::string StudioSettings::StorePage() const {
    return AppPage(Application::Identifier());
}

std::string StudioSettings::AppPage(std::string_view id) const {
    if (storeHost.empty() || id.empty()) return {};
    return storeHost + "/store/apps/details?id=" + FormEscape(id);
}

std::string StudioSettings::HelpArticle() const {
    if (storeHost.empty()) return {};
    return storeHost + "/store/answer/7018481?hl=en";
}

}  // namespace tessera
