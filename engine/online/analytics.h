#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "engine/host/application.h"

namespace tessera {

/// Where the game's analytics events go. It is told each event once, and answers nothing.
class AnalyticsRecorder {
public:
    virtual ~AnalyticsRecorder() = default;
    virtual void Record(const AnalyticsEvent& event) = 0;
};

/// The game's reports of what players do: a name and named values. Each event goes to the recorder and to the
/// application's outbox. Until another recorder is put in, a local file in the data folder keeps them.
class Analytics {
public:
    static void Use(std::unique_ptr<AnalyticsRecorder> recorder);
    static void Send(std::string_view name, Value::Members values = {});
};

/// Keeps events as JSON lines in `analytics.jsonl`, each with the game's local time. When the file is full it becomes
/// `analytics.previous.jsonl` and a new one begins, so the two never hold much more than twice `mostBytes`.
class AnalyticsFile : public AnalyticsRecorder {
public:
    static constexpr std::string_view kName = "analytics.jsonl";
    static constexpr std::string_view kPreviousName = "analytics.previous.jsonl";
    static constexpr std::size_t kMostBytes = 256 << 10;
    /// A longer event is cut down to its name, and that to `kLongestName` bytes.
    static constexpr std::size_t kLongestLine = 4096;
    static constexpr std::size_t kLongestName = 256;

    explicit AnalyticsFile(std::filesystem::path folder, std::size_t mostBytes = kMostBytes);

    void Record(const AnalyticsEvent& event) override;

private:
    void Open();
    void Rotate();

    std::filesystem::path folder_;
    std::size_t mostBytes_;
    std::ofstream file_;
    std::size_t written_ = 0;
    bool warned_ = false;
};

}  // namespace tessera
