/*
 * Formats log lines and hands them to sinks. The three templates of `Log` fix the level and meet
 * in `Write`; a `LogSink` listens from its construction to its destruction.
 */
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace tessera {

enum class LogLevel { Info, Warning, Error };

/// The game's log. Warnings and errors also go to the terminal.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view text);
};

/// Receives every line that is logged while it exists.
class LogSink {
public:
    using Receiver = std::function<void(LogLevel level, std::string_view text)>;

    explicit LogSink(Receiver receiver);
    ~LogSink();
    // The list of receivers keeps the address of `receiver_`, so a sink must stay where it was
    // built. Deleting the copy leaves no move either.
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Receiver receiver_;
};

}  // namespace tessera
