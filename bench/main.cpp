#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>

#include "bench/scenes.h"
#include "engine/scene/scenes.h"

namespace tessera {
namespace {

constexpr int kMeasuredFrames = 600;
constexpr int kMostFramesToStart = 600;
/// The first drawn frames compile shaders and upload meshes.
constexpr int kWarmUpFrames = 60;

double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Count(benchmark::State& state, const std::string& name, std::vector<double> times) {
    std::ranges::sort(times);
    state.counters[name] = times[times.size() / 2];
    state.counters[name + "99"] = times[times.size() * 99 / 100];
}

void Start(Driver& driver, const BenchScene& bench) {
    driver.Load(bench.scene);
    for (int frame = 0; frame < kMostFramesToStart && Scenes::Active().name != bench.scene; ++frame) driver.Step();
    if (bench.prepare) bench.prepare(driver);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        driver.Step();
        driver.Draw();
    }
}

void Measure(benchmark::State& state, const BenchScene& bench, const std::filesystem::path& dataFolder) {
    std::filesystem::remove_all(dataFolder);
    Driver driver({.dataFolder = dataFolder});
    Start(driver, bench);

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
    if (driver.errorCount() > 0) state.SkipWithError("the scene logged errors");
}

/// Prints a table that can be pasted into a document.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool failed() const { return failed_; }

    bool ReportContext(const Context& context) override {
        const Int2 size = Driver::Options().size;
        fmt::print(
            "Milliseconds a frame at {}x{} on {} cores, and the draws and triangles sent: median / 99th "
            "percentile of {} frames.\n\n",
            size.x, size.y, context.cpu_info.num_cpus, kMeasuredFrames);
        PrintRow("Scene", {"Simulation", "Drawing", "Whole frame", "Draws", "Triangles"});
        PrintRow("---", {"---", "---", "---", "---", "---"});
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto cell = [&](const std::string& name, int decimals = 2) {
                if (run.error_occurred) return run.error_message;
                return fmt::format("{:.{}f} / {:.{}f}", run.counters.at(name).value, decimals,
                                   run.counters.at(name + "99").value, decimals);
            };
            PrintRow(run.run_name.function_name,
                     {cell("simulation"), cell("drawing"), cell("frame"), cell("draws", 0), cell("triangles", 0)});
            failed_ |= run.error_occurred;
        }
    }

private:
    static void PrintRow(std::string_view scene, const std::vector<std::string>& cells) {
        fmt::print("| {:<28} |", scene);
        for (const std::string& cell : cells) fmt::print(" {:>13} |", cell);
        fmt::print("\n");
        std::fflush(stdout);
    }

    bool failed_ = false;
};

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    const auto dataFolder = std::filesystem::temp_directory_path() / fmt::format("tessera-bench-{}", getpid());
    for (const tessera::BenchScene& bench : tessera::BenchScenes()) {
        benchmark::RegisterBenchmark(bench.title.c_str(), tessera::Measure, bench, dataFolder)
            ->Iterations(tessera::kMeasuredFrames);
    }
    tessera::TableReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    std::filesystem::remove_all(dataFolder);
    return table.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
