#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace tessera::soak {

/// How much of each trial a run plays. The full length is the default; `Short` is the form that the test suite runs.
struct Length {
    std::int64_t frames = 2'000'000;
    int sceneChanges = 200;
    int kills = 200;
    int mutations = 400;
    int windowFrames = 3'000;

    static Length Short();
};

/// What a run has found. A trial adds to these and never stops the others.
struct Findings {
    std::vector<std::string> faults;

    void Fault(std::string text);
};

using Random = std::mt19937_64;

/// Seeded random keys, clicks, touches, gamepad and back presses in bursts across every listed scene. After each burst
/// the back key and the menu's own controls must bring the menu back.
void PlayMonkey(std::int64_t frames, std::uint64_t seed, Findings& findings);
/// Goes from scene to scene and compares the resident memory after a warm-up with that at the end.
void ChangeScenes(int changes, std::uint64_t seed, Findings& findings);
/// Kills a driven game at random moments, saves included, and checks what the next start finds; then plays on a full
/// data folder and on a read-only one. `fullDisk`, when given, is an empty folder on a small file system of its own,
/// which is filled first; else a limit on the size of files stands in for it.
void KillDuringSaves(int kills, std::uint64_t seed, const std::filesystem::path& driver,
                     const std::filesystem::path& fullDisk, Findings& findings);
/// Loads cut, flipped, retyped and deeply nested scene files, downloads and level data.
void LoadMutations(int mutations, std::uint64_t seed, Findings& findings);
/// Plays in a real window that is resized, loses its focus and its gamepad, with no sound device.
void ShakeWindow(int frames, std::uint64_t seed, Findings& findings);

/// Resident memory of this process, in kibibytes.
std::int64_t ResidentKibibytes();

}  // namespace tessera::soak
