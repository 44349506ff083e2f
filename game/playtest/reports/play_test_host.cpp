/*
 * Builds the addresses, limits and run name that the play-test reports share, and logs how their
 * requests end.
 */
#include "game/playtest/reports/play_test_host.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/math/random.h"
#include "game/core/build/read_load_bvc.h"
#include "game/services/online/online_settings.h"

namespace tessera {
namespace {

/// The numbers that keep caches away are not the run's own chance, which would change a fight.
struct CacheBreaker {
    // Seeded from the run but kept apart, so drawing from it leaves the run's own random sequence
    // untouched.
    Rng rng{Random::RunSeed() ^ 0x9e3779b97f4a7c15u};
};

}  // namespace

std::string PlayTestAddress(std::string_view path) {
    return OnlineSettings::Instance().PlayTestHost() + std::string(path);
}

// The address must not have a query yet, since a second question mark would not start another
// parameter.
std::string FreshAddress(std::string_view address) {
    return fmt::format("{0}?var={1}", address, ToText(PerRun<CacheBreaker>().rng.Fraction()));
}

std::string PlayTestAddressOr(const std::string& address, std::string_view path) {
    return address.empty() ? PlayTestAddress(path) : address;
}

WebLimits PlayTestLimits() {
    return OnlineSettings::Instance().Limits();
}

// Both arguments come by value, because the routine holds them over the frames until the request
// is done. Neither outcome is passed on: the caller learns only that the wait is over.
Routine AwaitReply(WebRequest request, ReplyTexts texts) {
    if (!texts.sending.empty()) Log::Info("{}", texts.sending);
    while (!request.Done()) co_await NextFrame();
    if (!texts.received.empty()) Log::Info("{}", texts.received);
    const WebReply& reply = request.Reply();
    if (reply.Succeeded()) {
        Log::Info("{}", fmt::format(fmt::runtime(texts.answered), reply.body));
    } else {
        Log::Write(texts.failedLevel, fmt::format(fmt::runtime(texts.failed), reply.error));
    }
}

std::string PlayTestRunName() {
    return Application::Identifier() + "_" + Application::Version() + "_" + ReadLoadBVC::BVC();
}

}  // namespace tessera
