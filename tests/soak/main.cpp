/*
 * Reads the options, runs the chosen trials one after another and turns what they found into the
 * exit code. All trials share one seed and one list of findings, and a fault does not stop those
 * that follow. A length comes from the command line if given there, otherwise from the short form
 * if asked for, and otherwise from the defaults.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>

#include "tests/soak/soak.h"

namespace tessera::soak {

Length Length::Short() {
    return {.frames = 20'000, .sceneChanges = 40, .kills = 12, .mutations = 60, .windowFrames = 600};
}

void Findings::Fault(std::string text) {
    // Printed at once, so a fault is on record even if a later trial brings the process down. It
    // has to come before the move, which gives the text away.
    fmt::print(stderr, "FAULT: {}\n", text);
    faults.push_back(std::move(text));
}

namespace {

// Serves as the default selection and as the list of names the command line accepts. A name added
// here also needs its branch in Run, or it would be accepted and do nothing.
const std::vector<std::string> kTrials = {"monkey", "scenes", "kills", "mutations", "window"};

std::filesystem::path DriverBeside() {
    // Follows the link to the running executable, so the driver is found next to it whatever the
    // working directory. /proc makes this specific to Linux.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tessera-drive";
}

int Run(const std::vector<std::string>& trials, const Length& length, std::uint64_t seed,
        const std::filesystem::path& fullDisk) {
    Findings findings;
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t memoryAtStart = ResidentKibibytes();
    fmt::print("seed: {}\n", seed);
    // Trials run in the order given, and a name given twice runs twice.
    for (const std::string& trial : trials) {
        if (trial == "monkey") PlayMonkey(length.frames, seed, findings);
        if (trial == "scenes") ChangeScenes(length.sceneChanges, seed, findings);
        if (trial == "kills") KillDuringSaves(length.kills, seed, DriverBeside(), fullDisk, findings);
        if (trial == "mutations") LoadMutations(length.mutations, seed, findings);
        if (trial == "window") ShakeWindow(length.windowFrames, seed, findings);
        // Output to a file or pipe is buffered in large blocks. Flushing here makes each trial's
        // lines appear when it ends.
        std::fflush(stdout);
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    fmt::print("memory: {} MiB at start, {} MiB at end\n", memoryAtStart / 1024, ResidentKibibytes() / 1024);
    fmt::print("faults: {} in {:.0f} s\n", findings.faults.size(), seconds);
    return findings.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace tessera::soak

int main(int argc, char** argv) {
    using namespace tessera::soak;
    CLI::App app(
        "Plays Tessera hard for a long time: random input, scene changes, kills, mutated files and a shaken "
        "window. Each fault is printed; any fault fails the run.",
        "tessera-soak");
    Length length;
    std::uint64_t seed = 1;
    bool brief = false;
    std::vector<std::string> trials = kTrials;
    // The last of a repeated option wins, so that scripts/soak can shorten a trial after the caller's options.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--seed", seed, "The same seed gives the same input")->capture_default_str();
    app.add_flag("--short", brief, "The short form, for the test suite");
    // Several names are wanted here, so this option takes them all instead of following the
    // last-one-wins rule set above.
    app.add_option("--trials", trials, "Which to run")
        ->check(CLI::IsMember(kTrials))
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->capture_default_str();
    app.add_option("--frames", length.frames, "Frames of random input")->capture_default_str();
    app.add_option("--scenes", length.sceneChanges, "Scene changes measured for memory")->capture_default_str();
    app.add_option("--kills", length.kills, "Kills of a game that is saving")->capture_default_str();
    app.add_option("--mutations", length.mutations, "Mutated files and downloads")->capture_default_str();
    std::string fullDisk;
    app.add_option("--full-disk", fullDisk, "An empty folder on a small file system of its own, to be filled")
        ->check(CLI::ExistingDirectory);
    app.add_option("--window-frames", length.windowFrames, "Frames in a real window")->capture_default_str();
    // Returns from main on a bad option or a call for help, before any trial has begun.
    CLI11_PARSE(app, argc, argv);
    if (brief) {
        const Length small = Length::Short();
        // An option given on the command line wins over the short form's own figure.
        const auto pick = [&](const char* option, auto given, auto shortened) {
            // Asks whether the option was given, not whether its value differs from the default.
            // With the short form, --kills 3 means 3 kills, and without it 12.
            return app.count(option) ? given : shortened;
        };
        length = {pick("--frames", length.frames, small.frames),
                  pick("--scenes", length.sceneChanges, small.sceneChanges), pick("--kills", length.kills, small.kills),
                  pick("--mutations", length.mutations, small.mutations),
                  pick("--window-frames", length.windowFrames, small.windowFrames)};
    }
    // An exception ends the whole run: the remaining trials and the closing summary are skipped,
    // and the exit code reports failure.
    try {
        return Run(trials, length, seed, fullDisk);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tessera-soak: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
