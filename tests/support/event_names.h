#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/application.h"

namespace tessera {

/// The names of the outbox's events in order, only those that start with `prefix` when one is given.
inline std::vector<std::string> EventNames(const Outbox& outbox, std::string_view prefix = {}) {
    std::vector<std::string> names;
    for (const AnalyticsEvent& event : outbox.events) {
        if (event.name.starts_with(prefix)) names.push_back(event.name);
    }
    return names;
}

/// The same for the events sent since the last look, which takes them.
inline std::vector<std::string> SentEventNames(std::string_view prefix = {}) {
    return EventNames(Application::TakeOutbox(), prefix);
}

}  // namespace tessera
