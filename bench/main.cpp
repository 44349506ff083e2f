#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/scenes.h"
#include "engine/base/memory.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace tessera {
namespace {

constexpr int kMeasuredFrames = 600;
constexpr int kMostFramesToStart = 600;
/// The splash shows its logo for a few seconds of game time before it opens the menu.
constexpr int kMostFramesToMenu = 60 * 60;
/// The first drawn frames compile shaders and upload meshes.
constexpr int kWarmUpFrames = 60;
/// Asks the process to start the game, draw the menu's first frame and say so; the parent times it.
constexpr std::string_view kFirstMenuFrame = "--first-menu-frame";
/// Asks for a picture of each scene's last measured frame in that folder, to hold beside one from before a change.
constexpr std::string_view kShots = "--shots=";

// The targets, on eight cores with no graphics card.
constexpr double kFrameMedian = 12;
constexpr double kFrame99 = 16.7;
constexpr double kSimulation = 1;
constexpr double kStartSeconds = 1;
constexpr double kLoadSeconds = 0.5;
constexpr double kPeakMegabytes = 300;
constexpr double kTimingNoise = 1.1;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The cores that the process may run on, which `taskset` narrows.
int CoreCount() {
    cpu_set_t cores;
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return CPU_COUNT(&cores);
}

/// Lets the next reading of the peak start from the resident size of now. Older kernels cannot, and the peak is then
/// the process's own since its start.
void ResetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The peak resident size since the last reset.
double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

void Count(benchmark::State& state, const std::string& name, std::vector<double> times) {
    std::ranges::sort(times);
    state.counters[name] = times[times.size() / 2];
    state.counters[name + "99"] = times[times.size() * 99 / 100];
}

/// Brings the scene up as the game does, from the menu: returns the seconds from the load to the scene's first drawn
/// frame, which read the scene, wake its objects and build and send its meshes. The menu drawn first has made the
/// window and its context, and the shaders that the game's first loading screen makes while it waits, as the game has
/// by then; no loading screen waits in between.
double Start(Driver& driver, const BenchScene& bench) {
    Renderer::AskToWarmUp();
    const auto open = [&](const std::string& scene) {
        driver.Load(scene);
        // The next frame makes the change, also when the scene is open already, as the menu is.
        driver.Step();
        for (int frame = 1; frame < kMostFramesToStart && Scenes::Active().name != scene; ++frame) driver.Step();
        driver.Draw();
    };
    open("Menu");
    const double load = MillisecondsOf([&] { open(bench.scene); });
    if (bench.prepare) bench.prepare(driver);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        driver.Step();
        driver.Draw();
    }
    return load / 1000;
}

void Measure(benchmark::State& state, const BenchScene& bench, const std::filesystem::path& dataFolder,
             const std::filesystem::path& shots) {
    std::filesystem::remove_all(dataFolder);
    // What the last scene's driver freed is given back, as the game gives back a scene's memory when the next opens.
    ReturnFreedMemory();
    ResetPeakMemory();
    Driver driver({.dataFolder = dataFolder});
    state.counters["load"] = Start(driver, bench);
    if (bench.enemies > 0) state.counters["enemies"] = bench.enemies;

    std::vector<double> simulation, drawing, whole, draws, triangles;
    for ([[maybe_unused]] const auto frame : state) {
        if (bench.play) bench.play(driver);
        simulation.push_back(MillisecondsOf([&] { driver.Step(); }));
        drawing.push_back(MillisecondsOf([&] { driver.Draw(); }));
        whole.push_back(simulation.back() + drawing.back());
        draws.push_back(driver.drawCounts().draws);
        triangles.push_back(driver.drawCounts().triangles);
    }
    Count(state, "simulation", simulation);
    Count(state, "drawing", drawing);
    Count(state, "frame", whole);
    Count(state, "draws", draws);
    Count(state, "triangles", triangles);
    state.counters["memory"] = PeakMegabytes();
    if (!shots.empty()) driver.TakeScreenshot().SavePng(shots / fmt::format("{}.png", bench.title));
    if (driver.errorCount() > 0) state.SkipWithError("the scene logged errors");
}

/// The game as it starts, up to the menu's first drawn frame. The splash's logo passes on the driver's clock, so only
/// the work of its frames counts.
int DrawFirstMenuFrame(const std::filesystem::path& dataFolder) {
    Driver driver({.dataFolder = dataFolder});
    for (int frame = 0; frame < kMostFramesToMenu && Scenes::Active().name != "Menu"; ++frame) driver.Step();
    if (Scenes::Active().name != "Menu") return EXIT_FAILURE;
    driver.Draw();
    fmt::print("drawn\n");
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

/// The seconds from starting a process of this program to the menu's first drawn frame in it; negative if it failed.
double SecondsToMenu(const std::filesystem::path& dataFolder) {
    std::filesystem::remove_all(dataFolder);
    // Started without a shell, so that no folder's name can change the command.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string flag(kFirstMenuFrame);
    std::string folder = dataFolder.string();
    std::array<char*, 4> arguments{program.data(), flag.data(), folder.data(), nullptr};
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    FILE* output = fdopen(ends[0], "r");
    if (!output) close(ends[0]);
    char line[16] = {};
    const bool drawn =
        spawned && output && std::fgets(line, sizeof line, output) && std::string_view(line) == "drawn\n";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (output) std::fclose(output);
    int status = 0;
    pid_t waited = -1;
    while (spawned && (waited = waitpid(child, &status, 0)) == -1 && errno == EINTR) {
    }
    const bool succeeded = spawned && waited == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::filesystem::remove_all(dataFolder);
    return drawn && succeeded ? seconds : -1;
}

/// Bold when over the target.
std::string Marked(std::string cell, bool over) {
    return over ? fmt::format("**{}**", cell) : cell;
}

/// Prints a table that can be pasted into a document.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool failed() const { return failed_; }
    double peakMegabytes() const { return peakMegabytes_; }

    bool ReportContext(const Context&) override {
        const Int2 size = Driver::Options().size;
        fmt::print(
            "Milliseconds a frame at {}x{} on {} cores with no graphics card, the level's load in seconds, the peak "
            "resident memory in MB while the scene ran, and the draws and triangles sent: median / 99th percentile of "
            "{} frames. Bold is over its target: a whole frame of {} / {} ms, a simulation of {} ms, a load of {} s "
            "and "
            "{} MB.\n\n",
            size.x, size.y, CoreCount(), kMeasuredFrames, kFrameMedian, kFrame99, kSimulation, kLoadSeconds,
            kPeakMegabytes);
        PrintRow("Scene", {"Simulation", "Drawing", "Whole frame", "Load", "Memory", "Draws", "Triangles"});
        PrintRow("---", {"---", "---", "---", "---", "---", "---", "---"});
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            failed_ |= run.error_occurred;
            if (run.error_occurred) {
                PrintRow(run.run_name.function_name, {run.error_message});
                continue;
            }
            const auto value = [&](const std::string& name) { return run.counters.at(name).value; };
            const auto cell = [&](const std::string& name, int decimals = 2) {
                return fmt::format("{:.{}f} / {:.{}f}", value(name), decimals, value(name + "99"), decimals);
            };
            const bool slowFrame = value("frame") > kFrameMedian || value("frame99") > kFrame99;
            PrintRow(run.run_name.function_name,
                     {Marked(cell("simulation"), value("simulation") > kSimulation), cell("drawing"),
                      Marked(cell("frame"), slowFrame),
                      Marked(fmt::format("{:.2f}", value("load")), value("load") > kLoadSeconds),
                      Marked(fmt::format("{:.0f}", value("memory")), value("memory") > kPeakMegabytes),
                      cell("draws", 0), cell("triangles", 0)});
            peakMegabytes_ = std::max(peakMegabytes_, value("memory"));
            if (const auto enemies = run.counters.find("enemies"); enemies != run.counters.end()) {
                const auto [quickest, first] = scaling_.try_emplace(enemies->second.value, value("simulation"));
                if (!first) quickest->second = std::min(quickest->second, value("simulation"));
            }
        }
    }

    /// The simulation is no worse than linear in the enemies when, from each count to the next, its time grows by no
    /// more than the count does, give or take a tenth for the host's noise. Each count's time is the median of its
    /// quickest round, since the load of other programs only ever adds to it.
    void ReportScaling() const {
        if (scaling_.size() < 2) return;
        std::string steps;
        bool worse = false;
        for (auto fewer = scaling_.begin(), more = std::next(fewer); more != scaling_.end(); fewer = more++) {
            const double growth = more->second / fewer->second;
            worse |= growth > more->first / fewer->first * kTimingNoise;
            steps += fmt::format("{}{:.0f} to {:.0f} enemies: {:.2f} to {:.2f} ms, x{:.2f} for x{:.1f}",
                                 steps.empty() ? "" : "; ", fewer->first, more->first, fewer->second, more->second,
                                 growth, more->first / fewer->first);
        }
        fmt::print("\nSimulation against enemies ({}): {}\n", worse ? "**worse than linear**" : "no worse than linear",
                   steps);
    }

private:
    static void PrintRow(std::string_view scene, const std::vector<std::string>& cells) {
        fmt::print("| {:<36} |", scene);
        for (const std::string& cell : cells) fmt::print(" {:>13} |", cell);
        fmt::print("\n");
        std::fflush(stdout);
    }

    bool failed_ = false;
    double peakMegabytes_ = 0;
    /// The quickest simulation of each count of enemies.
    std::map<double, double> scaling_;
};

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == tessera::kFirstMenuFrame) return tessera::DrawFirstMenuFrame(argv[2]);
    std::filesystem::path shots;
    if (argc > 1 && std::string_view(argv[1]).starts_with(tessera::kShots)) {
        shots = argv[1] + tessera::kShots.size();
        std::filesystem::create_directories(shots);
        std::copy(argv + 2, argv + argc, argv + 1);
        --argc;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("tessera-bench-{}", getpid());
    for (const tessera::BenchScene& bench : tessera::BenchScenes()) {
        benchmark::RegisterBenchmark(bench.title.c_str(), tessera::Measure, bench, dataFolder, shots)
            ->Iterations(tessera::kMeasuredFrames);
    }
    tessera::TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    table.ReportScaling();

    const double toMenu = tessera::SecondsToMenu(dataFolder);
    if (toMenu < 0) {
        fmt::print("\nThe game did not reach its menu.\n");
        return EXIT_FAILURE;
    }
    fmt::print("\nStart to the menu's first drawn frame: {}\n",
               tessera::Marked(fmt::format("{:.2f} s", toMenu), toMenu > tessera::kStartSeconds));
    fmt::print("Peak resident memory of any scene: {}\n",
               tessera::Marked(fmt::format("{:.0f} MB", table.peakMegabytes()),
                               table.peakMegabytes() > tessera::kPeakMegabytes));
    std::filesystem::remove_all(dataFolder);
    return table.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
