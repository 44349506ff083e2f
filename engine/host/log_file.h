#pragma once

#include <filesystem>
#include <fstream>

#include "engine/base/log.h"

namespace tessera {

/// Writes the log to `log.txt` in a folder. At each launch, and whenever it is full, it becomes `log.previous.txt`.
class LogFile {
public:
    static constexpr std::size_t kMostBytes = 1 << 20;

    /// Makes the folder if need be. Where it cannot write, it warns once and the game plays on.
    explicit LogFile(std::filesystem::path folder);

private:
    void Begin();
    void Write(LogLevel level, std::string_view text);

    std::filesystem::path folder_;
    std::ofstream file_;
    std::size_t written_ = 0;
    LogSink sink_;
};

}  // namespace tessera
