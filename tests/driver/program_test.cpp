/*
 * Tests the built programs from outside, as separate processes started through a shell. RunIn
 * gathers exit status and output lines, and the tests compare them with what a script would see.
 * Files in a temporary folder are the only thing that passes from one run to the next.
 */
#include <sys/wait.h>

#include <cstdio>

#include "engine/base/strings.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Outcome {
    int status;
    std::vector<std::string> lines;
};

/// Runs a shell command in `folder`, with the built programs on the path and no display.
Outcome RunIn(const TempFolder& folder, std::string_view command) {
    // The programs are looked for beside the running test binary, so the folder that the tests are
    // started from does not matter.
    const std::filesystem::path programs = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string script =
        fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; PATH='{}':$PATH; cd '{}' && {}", programs.string(),
                    folder.path().string(), command);
    std::FILE* pipe = popen(script.c_str(), "r");
    std::string output;
    // Reads to the end before pclose, so that a program with much to print is not cut off or left
    // blocked on a full pipe.
    for (int next = std::fgetc(pipe); next != EOF; next = std::fgetc(pipe)) output += static_cast<char>(next);
    const int status = pclose(pipe);

    // A shell ended by a signal has no exit status and gives -1, which no real exit can equal.
    Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    for (const std::string_view line : Split(output, '\n')) outcome.lines.emplace_back(line);
    // Output ends with a newline, so the split leaves an empty piece at the end. A command must
    // therefore finish its last line, which is why one below adds `echo`.
    outcome.lines.pop_back();
    return outcome;
}

TEST(ProgramTest, TheDriverAnswersLineForLineFromAnyFolderAndSavesAtTheEnd) {
    const TempFolder folder;
    folder.Write("first", R"({"do":"store","set":{"Gold":7}}
nonsense
{"do":"screenshot","path":"shot.png"}
)");
    const Outcome first = RunIn(folder, "tessera-drive --data-dir new/data --size 32x16 < first");
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(first.lines, ElementsAre(HasSubstr(R"("ok":true)"), HasSubstr(R"("ok":false)"), R"({"ok":true})"));
    // Bytes two to four of a PNG file spell its name, which shows that a picture was written, and
    // relative to the program's working folder.
    EXPECT_THAT(RunIn(folder, "head -c 4 shot.png | tail -c 3; echo").lines, ElementsAre("PNG"));

    // A new process on the same data folder: the 7 can only have come from what the first one
    // saved on leaving.
    const Outcome second = RunIn(folder, R"(echo '{"do":"store"}' | tessera-drive --data-dir new/data)");
    EXPECT_THAT(second.lines, ElementsAre(R"({"ok":true,"values":{"Gold":7}})"));
}

TEST(ProgramTest, WhatCannotStartSaysWhyInOneLine) {
    // An assignment before the program's name takes effect after RunIn has unset the variables, so
    // each case chooses its own display setting.
    const std::pair<const char*, const char*> cases[] = {
        {"tessera --data-dir data", "no display"},
        {"DISPLAY=:4711 tessera --data-dir data", "cannot open the display"},
        {"SDL_VIDEODRIVER=dummy tessera --data-dir data", "OpenGL ES 3"},
        {"tessera --size 0x600", "0x600"},
        {"tessera-drive --data-dir data --now 2026-02-30T10:00:00", "2026-02-30"},
    };
    const TempFolder folder;
    for (const auto& [command, reason] : cases) {
        // Reasons go to standard error, which the pipe does not carry, so it is joined to the
        // output. Empty input keeps a program that does start from waiting for requests.
        const Outcome outcome = RunIn(folder, fmt::format("{} 2>&1 < /dev/null", command));
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.lines, ElementsAre(HasSubstr(reason))) << command;
    }
}

}  // namespace
}  // namespace tessera
