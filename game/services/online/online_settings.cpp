/*
 * Hands out the web addresses and the request limits, with the command line's host going before
 * the settings. Instance loads the settings at first use and keeps them for the run. The host
 * getters pass their fields through OrCommandLine, so that callers can add a path that begins with
 * a slash.
 */
#include "game/services/online/online_settings.h"

#include "engine/base/per_run.h"
#include "engine/host/application.h"
#include "game/core/build/resource_instance.h"

namespace tessera {
namespace {

/// A host as the settings give it, with any slash at its end taken off, unless the command line names one for all.
std::string OrCommandLine(std::string host) {
    // Tested first, so the override also holds for a service whose host is empty in the settings.
    // It is returned as given; only a host from the settings loses its slashes, and one that ends
    // in "//" loses both.
    if (!Application::WebHost().empty()) return Application::WebHost();
    while (host.ends_with('/')) host.pop_back();
    return host;
}

}  // namespace

void OnlineSettings::Describe(Type<OnlineSettings>& type) {
    type.Field("studioHost", &OnlineSettings::studioHost)
        .Field("balanceHost", &OnlineSettings::balanceHost)
        .Field("lookupHost", &OnlineSettings::lookupHost)
        .Field("probePage", &OnlineSettings::probePage)
        .Field("siblingApp", &OnlineSettings::siblingApp)
        .Field("playTestHost", &OnlineSettings::playTestHost)
        .Field("formHost", &OnlineSettings::formHost)
        .Field("formId", &OnlineSettings::formId)
        .Field("secondsToAnswer", &OnlineSettings::secondsToAnswer)
        .Field("largestReply", &OnlineSettings::largestReply);
}

OnlineSettings& OnlineSettings::Instance() {
    Shared<OnlineSettings>& instance = PerRun<Shared<OnlineSettings>>();
    if (!instance) {
        instance = SettingsOrDefaults<OnlineSettings>("OnlineSettings");
    }
    return *instance;
}

std::string OnlineSettings::StudioHost() const {
    return OrCommandLine(studioHost);
}

std::string OnlineSettings::BalanceHost() const {
    return OrCommandLine(balanceHost);
}

std::string OnlineSettings::LookupHost() const {
    return OrCommandLine(lookupHost);
}

std::string OnlineSettings::ProbePage() const {
    // This is a whole address, not a host that a caller adds a path to, so the override gets its
    // slash here and the setting is used unchanged.
    return Application::WebHost().empty() ? probePage : Application::WebHost() + "/";
}

std::string OnlineSettings::PlayTestHost() const {
    return OrCommandLine(playTestHost);
}

std::string OnlineSettings::FormHost() const {
    return OrCommandLine(formHost);
}

WebLimits OnlineSettings::Limits() const {
    // A negative int would become a huge size in the cast to size_t, so -1 is raised to 0 first.
    return {.seconds = secondsToAnswer, .largestBody = static_cast<std::size_t>(std::max(largestReply, 0))};
}

}  // namespace tessera
