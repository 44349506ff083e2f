#include "engine/host/log_file.h"

#include "engine/reflect/enums.h"

namespace tessera {
namespace {

constexpr std::string_view kName = "log.txt";
constexpr std::string_view kPreviousName = "log.previous.txt";
constexpr std::size_t kLongestLine = 4096;

}  // namespace

LogFile::LogFile(std::filesystem::path folder)
    : folder_(std::move(folder)), sink_([this](LogLevel level, std::string_view text) { Write(level, text); }) {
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

void LogFile::Write(LogLevel level, std::string_view text) {
    const std::string line = fmt::format("{}: {}\n", EnumName(level), text.substr(0, kLongestLine));
    if (written_ + line.size() > kMostBytes) Begin();
    written_ += line.size();
    // Flushed line by line: the last words before a crash are the ones that matter.
    file_ << line << std::flush;
}

}  // namespace tessera
