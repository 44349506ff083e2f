/*
 * Hands an event first to the recorder held in per-run state, creating the local file recorder at
 * the first send if none was put in, and then to the application. The file recorder writes an
 * event as one JSON line and keeps a running byte count, which decides whether to rotate before
 * the file is opened and written.
 */
#include "engine/online/analytics.h"

#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/base/per_run.h"

namespace tessera {
namespace {

struct AnalyticsState {
    std::unique_ptr<AnalyticsRecorder> recorder;
};

}  // namespace

void Analytics::Use(std::unique_ptr<AnalyticsRecorder> recorder) {
    PerRun<AnalyticsState>().recorder = std::move(recorder);
}

void Analytics::Send(std::string_view name, Value::Members values) {
    std::unique_ptr<AnalyticsRecorder>& recorder = PerRun<AnalyticsState>().recorder;
    if (!recorder) recorder = std::make_unique<AnalyticsFile>(Paths::DataFile(AnalyticsFile::kName).parent_path());
    // The recorder gets a copy of the values, because the next line moves them away; the order of
    // the two calls matters.
    recorder->Record({std::string(name), values});
    Application::SendEvent(name, std::move(values));
}

AnalyticsFile::AnalyticsFile(std::filesystem::path folder, std::size_t mostBytes)
    : folder_(std::move(folder)), mostBytes_(mostBytes) {
    std::error_code none;
    const std::uintmax_t size = std::filesystem::file_size(folder_ / kName, none);
    // Bytes left by an earlier run count towards the limit; a file whose size cannot be read
    // counts as 0.
    written_ = none ? 0 : static_cast<std::size_t>(size);
}

void AnalyticsFile::Record(const AnalyticsEvent& event) {
    const Value time = ToValue(Application::Now());
    std::string line =
        Value(Value::Members{{"time", time}, {"name", event.name}, {"values", Value(event.values)}}).ToJson();
    if (line.size() >= kLongestLine) {
        line = Value(Value::Members{{"time", time}, {"name", event.name.substr(0, kLongestName)}}).ToJson();
    }
    line += '\n';
    // With a limit of 1000 and 950 bytes written, a 60-byte line starts a new file and the count
    // becomes 60.
    if (written_ + line.size() > mostBytes_) Rotate();
    if (!file_.is_open()) Open();
    if (!file_) {
        if (!std::exchange(warned_, true)) Log::Warning("Cannot keep the analytics events in {}", folder_.string());
        return;
    }
    written_ += line.size();
    file_ << line << std::flush;
}

void AnalyticsFile::Open() {
    file_.clear();
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    file_.open(folder_ / kName, std::ios::app);
}

void AnalyticsFile::Rotate() {
    file_.close();
    std::error_code ignored;
    std::filesystem::rename(folder_ / kName, folder_ / kPreviousName, ignored);
    written_ = 0;
}

}  // namespace tessera
