/*
 * Turns log messages into lines of a text file of limited size. The sink's callback hands each
 * message to Write, which cuts it, asks Admit whether it may go, and calls Begin for a new file
 * when the line would not fit. The table of repeats is kept across that change.
 */
#include "engine/host/log_file.h"

#include "engine/reflect/enums.h"

namespace tessera {
namespace {

constexpr std::string_view kName = "log.txt";
constexpr std::string_view kPreviousName = "log.previous.txt";
constexpr std::size_t kLongestLine = 4096;
/// Past this many texts, those written longer than the quiet time ago are forgotten.
constexpr std::size_t kMostRecent = 256;

}  // namespace

LogFile::LogFile(std::filesystem::path folder, Clock::duration quiet)
    : folder_(std::move(folder)),
      quiet_(quiet),
      sink_([this](LogLevel level, std::string_view text) { Write(level, text); }) {
    Begin();
    if (!file_) Log::Warning("cannot write the log in {}", folder_.string());
}

void LogFile::Begin() {
    file_.close();
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    std::filesystem::rename(folder_ / kName, folder_ / kPreviousName, ignored);
    file_.open(folder_ / kName);
    written_ = 0;
}

bool LogFile::Admit(std::string& line) {
    const Clock::time_point now = Clock::now();
    if (recent_.size() > kMostRecent) {
        std::erase_if(recent_, [&](const auto& entry) { return now - entry.second.written >= quiet_; });
    }
    // The key is stored before any count is added to the line, so later copies still match it.
    const auto [entry, fresh] = recent_.try_emplace(line, Repeats{now});
    Repeats& repeats = entry->second;
    if (fresh) return true;
    // Measured from the last copy written, not the last held back. With a quiet time of 1 s,
    // copies at 0, 0.3, 0.6 and 1.2 s give two lines, the second ending in "(2 more held back)".
    if (now - repeats.written < quiet_) {
        ++repeats.heldBack;
        return false;
    }
    if (repeats.heldBack > 0) line += fmt::format(" ({} more held back)", repeats.heldBack);
    repeats = {now};
    return true;
}

void LogFile::Write(LogLevel level, std::string_view text) {
    std::string line = fmt::format("{}: {}", EnumName(level), text.substr(0, kLongestLine));
    if (!Admit(line)) return;
    line += '\n';
    if (written_ + line.size() > kMostBytes) Begin();
    written_ += line.size();
    // Flushed line by line: the last words before a crash are the ones that matter.
    file_ << line << std::flush;
}

}  // namespace tessera
