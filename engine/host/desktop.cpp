/*
 * Answers the engine's questions about the desktop through SDL and the system: language, time,
 * network, mouse capture. It also shows the finished picture and carries out what the game put in
 * its outbox. The events that it hands to the game are gathered in desktop_events.cpp.
 */
#include "engine/host/desktop.h"

#include <SDL.h>

#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

#include "engine/base/log.h"
#include "engine/render/renderer.h"

namespace tessera {
namespace {

DeviceLanguage PreferredLanguage() {
    // SDL allocates the list, and the pointer frees it on every path. Only the first entry is
    // read, which is the user's most preferred language.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? LanguageOfLocale(locales->language) : DeviceLanguage::English;
}

}  // namespace

Desktop::Desktop(Window::Kind kind, Int2 size) : window_(kind, size), language_(PreferredLanguage()) {
    // A finger must not also arrive as the mouse, nor a held key call up an input method.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_StopTextInput();
    // A failure costs only the gamepads, so the game still starts.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) Log::Warning("gamepads will not work: {}", SDL_GetError());
}

void Desktop::CaptureMouse(bool captured) {
    // `Engine::Frame` calls this every frame, but SDL hears of it only when the state changes.
    if (std::exchange(captured_, captured) != captured) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

LocalTime Desktop::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 126 and 2 mean March 2026.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

bool Desktop::Online() const {
    // The interfaces change seldom, and asking costs a call to the kernel.
    const std::uint64_t now = SDL_GetTicks64();
    // An answer obtained at tick 5000 is reused up to tick 5999.
    if (online_ && now < onlineCheckedAt_ + 1000) return *online_;
    onlineCheckedAt_ = now;
    ifaddrs* interfaces = nullptr;
    // Failing to ask counts as being offline, and that answer is kept for the same second.
    if (getifaddrs(&interfaces) != 0) return *(online_ = false);
    bool online = false;
    for (const ifaddrs* each = interfaces; each && !online; each = each->ifa_next) {
        const unsigned flags = each->ifa_flags;
        // An interface may come without an address, and such an entry does not count.
        online = each->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    online_ = online;
    return online;
}

void Desktop::Show(Renderer& renderer) {
    renderer.Present();
    window_.Swap();
}

void Desktop::Deliver(const Outbox& outbox) {
    for (const AnalyticsEvent& event : outbox.events) {
        Log::Info("event {} {}", event.name, Value(event.values).ToJson());
    }
    for (const std::string& link : outbox.links) {
        if (SDL_OpenURL(link.c_str()) != 0) Log::Warning("cannot open {}: {}", link, SDL_GetError());
    }
}

}  // namespace tessera
