/*
 * Runs the game as a filter: one request per line on standard input, one JSON reply per line on
 * standard output. The command line is parsed into text and numbers, resolved into driver options,
 * and only then is the driver built and fed until the input ends.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/host/screen_size.h"
#include "tests/driver/protocol.h"

namespace tessera {
namespace {

struct CommandLine {
    Driver::Options options;
    std::string size = "1280x720";
    std::string now = "2026-03-02T10:00:00";
    std::string language = "en";

    // CLI11 keeps references to these members and fills them during the parse, so this object must
    // outlive it. The defaults call comes first because it affects only options added later.
    void Declare(CLI::App& app) {
        app.option_defaults()->always_capture_default();
        app.add_option("--data-dir", options.dataFolder, "Where progress and the log are kept")->required();
        app.add_option("--seed", options.seed, "The same seed and input give the same run");
        app.add_option("--size", size, "The screen's size");
        app.add_option("--fps", options.fps, "Each frame advances real time by 1/fps")->check(CLI::Range(1, 10000));
        app.add_option("--now", now, "The local date and time at the start");
        app.add_option("--language", language, "The system's language")->check(CLI::IsMember({"en", "pt", "es", "ru"}));
        app.add_option("--host", options.webHost, "Point every web service at one base URL");
        app.add_flag("--draw", options.draw, "Draw every frame to completion, and not only screenshots");
    }

    // Valid only after the parse. What CLI11 did not check is checked here, and an error ends in
    // main as one line and a failing status.
    Driver::Options Resolve() const {
        const std::optional<LocalTime> start = LocalTime::Parse(now);
        if (!start) throw Error("\"{}\" is not a date and time such as 2026-03-02T10:00:00", now);
        Driver::Options resolved = options;
        resolved.size = ParseScreenSize(size);
        resolved.now = *start;
        resolved.language = LanguageOfLocale(language);
        return resolved;
    }
};

/// Keeps standard output for the replies: whatever a library prints goes to standard error instead.
std::FILE* ClaimStandardOutput() {
    // The duplicate must be taken before descriptor 1 is pointed at standard error, or the way to
    // the real output would be lost.
    std::FILE* replies = fdopen(dup(STDOUT_FILENO), "w");
    if (!replies) throw Error("there is no standard output");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return replies;
}

void Drive(const Driver::Options& options) {
    // A script that has stopped listening ends the game in the ordinary way too.
    std::signal(SIGPIPE, SIG_IGN);
    // Comes before the driver is built, so that nothing printed during its construction can mix
    // with the replies.
    std::FILE* replies = ClaimStandardOutput();
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        std::fputs((Answer(driver, line).ToJson() + '\n').c_str(), replies);
        // Flushes each reply, since a script may wait for it before sending its next line. With
        // SIGPIPE ignored, a closed reader shows up here as a failed flush.
        if (std::fflush(replies) != 0) break;
    }
}

}  // namespace
}  // namespace tessera

int main(int argc, char** argv) {
    CLI::App app("Plays Tessera with no display, from lines of JSON. See docs/driver.md.", "tessera-drive");
    tessera::CommandLine line;
    line.Declare(app);
    // The macro returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    try {
        tessera::Drive(line.Resolve());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "tessera-drive: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
