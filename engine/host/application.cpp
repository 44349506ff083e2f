/*
 * Keeps what the host and the game tell each other during a run. The host sets the surroundings,
 * which the game then reads through plain getters. In the other direction links and events pile up
 * in the outbox until the host takes it, so nothing is opened or sent at the moment of the call.
 */
#include "engine/host/application.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace tessera {
namespace {

constexpr std::string_view kIdentifier = "org.tessera.game";
/// The desktop would also open files and start programs, and a link may have come from a server.
constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "mailto:"};
constexpr std::string_view kWebSchemes[] = {"http://", "https://"};

struct ApplicationState {
    Application::Surroundings surroundings;
    Outbox outbox;
    bool quitting = false;
};

ApplicationState& State() {
    return PerRun<ApplicationState>();
}

}  // namespace

DeviceLanguage LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator, so "pt_BR.UTF-8" gives "pt". With no separator the search
    // yields npos, and the whole text is kept.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-."));
    if (code == "en") return DeviceLanguage::English;
    if (code == "pt") return DeviceLanguage::Portuguese;
    if (code == "es") return DeviceLanguage::Spanish;
    if (code == "ru") return DeviceLanguage::Russian;
    return DeviceLanguage::Other;
}

std::string Application::Identifier() {
    return std::string(kIdentifier);
}

std::string Application::Version() {
    return TESSERA_VERSION;
}

DeviceLanguage Application::Language() {
    return State().surroundings.language;
}

LocalTime Application::Now() {
    return State().surroundings.now;
}

const std::string& Application::WebHost() {
    return State().surroundings.webHost;
}

bool Application::Online() {
    return State().surroundings.online;
}

void Application::OpenLink(std::string_view url) {
    // The test compares the exact start of the text, so the case of the scheme counts.
    if (std::ranges::none_of(kLinkSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        return Log::Warning("\"{}\" is no web or mail link, and is not opened", url);
    }
    State().outbox.links.emplace_back(url);
}

void Application::OpenWebLink(std::string_view url) {
    if (std::ranges::none_of(kWebSchemes, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        return Log::Warning("\"{}\" is no web link, and is not opened", url);
    }
    // Web schemes are a subset of the link schemes, so what gets this far also passes the second
    // check.
    OpenLink(url);
}

void Application::SendEvent(std::string_view name, Value::Members values) {
    State().outbox.events.push_back({std::string(name), std::move(values)});
}

void Application::Quit() {
    // Only raises a flag. The frame under way runs to its end, where `Engine::Frame` sees the flag
    // and saves.
    State().quitting = true;
}

bool Application::Quitting() {
    return State().quitting;
}

// All slashes at the end go, not just one, and a host made only of slashes ends up empty.
void Application::SetSurroundings(Surroundings surroundings) {
    while (surroundings.webHost.ends_with('/')) surroundings.webHost.pop_back();
    State().surroundings = std::move(surroundings);
}

Outbox Application::TakeOutbox() {
    // Leaves an empty outbox behind, so each link and event is handed over once.
    return std::exchange(State().outbox, {});
}

}  // namespace tessera
