#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "engine/base/log.h"

namespace tessera {

/// Writes the log to `log.txt` in a folder. At each launch, and whenever it is full, it becomes `log.previous.txt`.
/// A line that repeats one written less than `quiet` ago is held back, and the next copy that goes says how many were,
/// so that a line logged every frame cannot flood out the rest.
class LogFile {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kMostBytes = 1 << 20;

    /// Makes the folder if need be. Where it cannot write, it warns once and the game plays on.
    explicit LogFile(std::filesystem::path folder, Clock::duration quiet = std::chrono::seconds(1));

private:
    struct Repeats {
        Clock::time_point written;
        int heldBack = 0;
    };

    void Begin();
    void Write(LogLevel level, std::string_view text);
    /// Whether the line goes now; when it does, it may gain the count of the copies held back before it.
    bool Admit(std::string& line);

    std::filesystem::path folder_;
    Clock::duration quiet_;
    std::ofstream file_;
    std::size_t written_ = 0;
    /// The lines written lately, by their text.
    std::unordered_map<std::string, Repeats> recent_;
    LogSink sink_;
};

}  // namespace tessera
