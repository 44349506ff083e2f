/*
 * Hands each logged line to the receivers in the order they registered, after stderr if it is a
 * warning or error. `receivers` points into live sinks, so a sink adds its own receiver and erases
 * it as it dies.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <vector>

namespace tessera {
namespace {

std::vector<const LogSink::Receiver*> receivers;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level != LogLevel::Info) {
        const char* label = level == LogLevel::Error ? "error" : "warning";
        std::fputs(fmt::format("{}: {}\n", label, text).c_str(), stderr);
    }
    for (const LogSink::Receiver* receiver : receivers) (*receiver)(level, text);
}

LogSink::LogSink(Receiver receiver) : receiver_(std::move(receiver)) {
    receivers.push_back(&receiver_);
}

LogSink::~LogSink() {
    std::erase(receivers, &receiver_);
}

}  // namespace tessera
