#include <fstream>

#include "engine/scene/scenes.h"
#include "tests/driver/driver.h"
#include "tests/soak/soak.h"
#include "tests/support/temp_folder.h"

namespace tessera::soak {
namespace {

/// Each scene plays this long, enough for its first waves and downloads to start.
constexpr int kFramesInScene = 90;
/// Rounds of every listed scene before the first measurement: caches, pools and the allocator settle in them.
constexpr int kWarmUpRounds = 2;
/// What the resident size may gain after the warm-up: the allocator keeps some slack.
constexpr double kGrowthAllowed = 1.05;
constexpr std::int64_t kSlackKibibytes = 16 * 1024;

}  // namespace

std::int64_t ResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
    }
    return 0;
}

void ChangeScenes(int changes, std::uint64_t seed, Findings& findings) {
    TempFolder data;
    Driver driver({.dataFolder = data.path(), .seed = seed});
    driver.Step();
    const std::vector<std::string> scenes = Scenes::Listed();
    const int warmUp = kWarmUpRounds * static_cast<int>(scenes.size());
    std::int64_t start = 0;
    for (int change = 0; change < changes + warmUp; ++change) {
        const std::string& scene = scenes[change % scenes.size()];
        driver.Load(scene);
        driver.Step();
        if (Scenes::Active().name != scene) findings.Fault(fmt::format("scene {} did not start", scene));
        driver.Step(kFramesInScene);
        if (change + 1 == warmUp) start = ResidentKibibytes();
    }
    const std::int64_t end = ResidentKibibytes();
    for (const LogLine& line : driver.TakeLog()) {
        if (line.level == LogLevel::Error) findings.Fault(fmt::format("while changing scenes: {}", line.text));
    }
    fmt::print("scenes: {} changes after {} to warm up; memory {} MiB at start, {} MiB at end\n", changes, warmUp,
               start / 1024, end / 1024);
    if (end > start * kGrowthAllowed + kSlackKibibytes) {
        findings.Fault(fmt::format("memory grew from {} KiB to {} KiB over {} scene changes", start, end, changes));
    }
}

}  // namespace tessera::soak
