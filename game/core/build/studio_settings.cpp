#include "game/core/build/studio_settings.h"

#include "engine/host/application.h"

namespace tessera {

std::string StudioSettings::StorePage() const {
    if (storeHost.empty()) return {};
    return storeHost + "/store/apps/details?id=" + Application::Identifier();
}

std::string StudioSettings::HelpArticle() const {
    if (storeHost.empty()) return {};
    return storeHost + "/store/answer/7018481?hl=en";
}

}  // namespace tessera
