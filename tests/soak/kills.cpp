/*
 * Kills a game at random moments while it saves, then checks that its progress can still be read
 * and is no older than the last confirmed save. Each game is a forked child that answers JSON
 * commands line by line over two pipes, so its death shows as a missing answer. After each kill a
 * second game opens the same data folder and reports the stored number, which becomes the starting
 * point of the next round. At the end the game plays on a full and on a read-only folder, where it
 * must warn and carry on.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/base/error.h"
#include "engine/reflect/value.h"
#include "tests/soak/soak.h"
#include "tests/support/temp_folder.h"

namespace tessera::soak {
namespace {

// The number under this key grows with each save. PlayWithoutSaving writes the same name out in
// its own JSON.
constexpr const char* kSavedKey = "SoakSaved";
/// A kill comes this long after the start at most, which covers the start itself and some dozens of saves.
constexpr int kLatestKillMilliseconds = 1'500;
/// A data folder that is full after this much.
constexpr rlim_t kFullFolderBytes = 2048;
/// Whom the read-only folder keeps out when the soak runs as root, whom no permission stops.
constexpr uid_t kNobody = 65534;

/// A driven game in a process of its own, spoken to a line at a time.
class DrivenGame {
public:
    // Applied in the child between fork and exec, so the soak itself keeps its own limits and
    // user. Without largestFile, file size is left alone.
    struct Limits {
        std::optional<rlim_t> largestFile;
        bool asNobody = false;
    };

    // A constructor of its own in place of a default argument: GCC and Clang reject an empty
    // Limits as a default here, since a nested type's member initialisers cannot be used until the
    // outer class is complete.
    DrivenGame(const std::filesystem::path& driver, const std::filesystem::path& data) : DrivenGame(driver, data, {}) {}
    DrivenGame(const std::filesystem::path& driver, const std::filesystem::path& data, Limits limits) {
        int toGame[2], fromGame[2];
        if (pipe(toGame) != 0 || pipe(fromGame) != 0) throw Error("cannot make pipes");
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toGame[0], STDIN_FILENO);
            dup2(fromGame[1], STDOUT_FILENO);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            // The copies on the standard streams are enough. A child that kept the writing end of
            // its own input would never see that input end.
            for (const int end : {toGame[0], toGame[1], fromGame[0], fromGame[1], quiet}) close(end);
            if (limits.largestFile) {
                // By default this signal ends a process that writes past the limit. Ignored, which
                // exec preserves, it lets the write fail with an error that the game can handle.
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{*limits.largestFile, *limits.largestFile};
                setrlimit(RLIMIT_FSIZE, &limit);
            }
            // The group goes first, because after giving up root the process may no longer change
            // it. If either call fails the child exits rather than play on as root.
            if (limits.asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
            execl(driver.c_str(), driver.c_str(), "--data-dir", data.c_str(), nullptr);
            // Reached only if exec fails. _exit leaves the parent's buffered output and exit
            // handlers alone, and the parent sees the end of the answers.
            _exit(127);
        }
        // The parent lets go of the child's ends. If it held on to the writing end, reading would
        // never come to an end after the child's death.
        close(toGame[0]);
        close(fromGame[1]);
        in_ = fdopen(toGame[1], "w");
        out_ = fdopen(fromGame[0], "r");
    }

    ~DrivenGame() {
        std::fclose(in_);
        std::fclose(out_);
        Kill();
    }

    /// Sends one line and waits for its answer; nothing once the game has gone, even if it went halfway through its
    /// answer.
    std::optional<Value> Ask(const std::string& line) {
        // Without the flush the command could stay in the buffer while both sides wait for each
        // other.
        if (std::fputs((line + '\n').c_str(), in_) < 0 || std::fflush(in_) != 0) return std::nullopt;
        std::string answer;
        int c = 0;
        while ((c = std::fgetc(out_)) != EOF && c != '\n') answer += static_cast<char>(c);
        if (c == EOF || answer.empty()) return std::nullopt;
        return Value::FromJson(answer);
    }

    void Kill() {
        // Makes a second call harmless, and matters for more than tidiness: kill with 0 signals
        // the caller's whole process group, and with -1 every process it may reach.
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        // Collects the dead child, so that no zombie stays behind and its number becomes free.
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

std::optional<std::int64_t> SavedProgress(const std::filesystem::path& driver, const std::filesystem::path& data,
                                          Findings& findings) {
    // Starting at all is part of the check, as the game has to cope with whatever the kill left in
    // the folder. An empty result means either no start, which is reported here, or no saved
    // number, which the caller judges.
    DrivenGame game(driver, data);
    const std::optional<Value> store = game.Ask(R"({"do":"store"})");
    if (!store) {
        findings.Fault("the game did not start after a kill");
        return std::nullopt;
    }
    const Value* saved = (*store)["values"].Find(kSavedKey);
    return saved ? std::optional(saved->AsInt64()) : std::nullopt;
}

/// Plays on a data folder that cannot take the progress: a warning, no error, and the game goes on.
void PlayWithoutSaving(const std::filesystem::path& driver, const std::filesystem::path& data,
                       DrivenGame::Limits limits, const std::string& folder, Findings& findings) {
    DrivenGame game(driver, data, limits);
    std::optional<Value> step;
    for (const char* scene : {"Menu", "Level1", "Menu"}) {
        game.Ask(R"({"do":"store","set":{"SoakSaved":1}})");
        game.Ask(fmt::format(R"({{"do":"load","scene":"{}"}})", scene));
        // Only the last answer is kept. That is enough, because a game that has gone gives no
        // answer to any later command.
        step = game.Ask(R"({"do":"step","frames":120})");
    }
    const std::optional<Value> log = game.Ask(R"({"do":"log"})");
    if (!step || !log || (*step)["scene"].AsString() != "Menu") {
        findings.Fault(fmt::format("the game did not play on with a {} data folder", folder));
        return;
    }
    bool warned = false;
    for (const Value& line : (*log)["lines"].AsList()) {
        const std::string& level = line["level"].AsString();
        if (level == "error") findings.Fault(fmt::format("with a {} data folder: {}", folder, line["text"].AsString()));
        // Looks for the word itself, so a reworded warning without "progress" would count as none.
        warned |= level == "warning" && line["text"].AsString().find("progress") != std::string::npos;
    }
    if (!warned) findings.Fault(fmt::format("a {} data folder gave no warning that the progress is not saved", folder));
}

/// Writes until the file system has no room left.
void FillUp(const std::filesystem::path& file) {
    std::FILE* filler = std::fopen(file.c_str(), "wb");
    if (!filler) throw Error("cannot write {}", file.string());
    const std::string block(4096, 'x');
    // Each block is flushed so that a full disk shows at once and ends the loop, be it through a
    // short write or a failed flush.
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
}

}  // namespace

void KillDuringSaves(int kills, std::uint64_t seed, const std::filesystem::path& driver,
                     const std::filesystem::path& fullDisk, Findings& findings) {
    Random random(seed);
    TempFolder data;
    // sent is the last number handed to a game, confirmed the last one whose save, scene load and
    // steps were all answered. confirmed never exceeds sent.
    std::int64_t sent = 0, confirmed = 0;
    std::string filler;
    for (int kill = 0; kill < kills; ++kill) {
        {
            DrivenGame game(driver, data.path());
            const int delay = std::uniform_int_distribution<int>(0, kLatestKillMilliseconds)(random);
            // Declared after the game, so it is joined before the game is destroyed. The child has
            // not been collected by then, so its number cannot have passed to another process when
            // the signal goes out.
            std::jthread killer([&, pid = game.pid()] {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                ::kill(pid, SIGKILL);
            });
            for (;;) {
                // Saves of different sizes, so that a kill also finds the file half grown or shrunk.
                filler.assign(std::uniform_int_distribution<std::size_t>(0, 20'000)(random), 'x');
                ++sent;
                // The answer to the store command alone does not count as saved: the scene load
                // and two frames must be answered too.
                if (!game.Ask(fmt::format(R"({{"do":"store","set":{{"{}":{},"SoakFiller":"{}"}}}})", kSavedKey, sent,
                                          filler)) ||
                    !game.Ask(R"({"do":"load","scene":"Menu"})") || !game.Ask(R"({"do":"step","frames":2})")) {
                    break;
                }
                confirmed = sent;
            }
        }
        const std::optional<std::int64_t> found = SavedProgress(driver, data.path(), findings);
        // With 41 confirmed and 42 sent, both 41 and 42 are right, as the kill may fall on either
        // side of the write, while 40 or 43 is a fault. Until something is confirmed, even a
        // missing number passes.
        if (confirmed > 0 && (!found || *found < confirmed || *found > sent)) {
            findings.Fault(fmt::format("after kill {} the saved progress was {}, where {} had been saved", kill,
                                       found ? std::to_string(*found) : "gone", confirmed));
        }
        // Both bounds start again from what is really on disk, so the numbers go on rising from
        // there.
        if (found) confirmed = sent = *found;
    }
    fmt::print("kills: {}, the last progress saved {}\n", kills, confirmed);

    TempFolder full, readOnly;
    // With no small file system at hand, a limit of 2048 bytes a file stands in for the full disk.
    if (fullDisk.empty()) {
        PlayWithoutSaving(driver, full.path(), {.largestFile = kFullFolderBytes}, "full", findings);
    } else {
        FillUp(fullDisk / "filler");
        PlayWithoutSaving(driver, fullDisk, {}, "full", findings);
        std::filesystem::remove_all(fullDisk / "filler");
    }
    // Readable and enterable but not writable. Root would pass over this, hence the change of user
    // in the child.
    chmod(readOnly.path().c_str(), 0555);
    PlayWithoutSaving(driver, readOnly.path(), {.asNobody = true}, "read-only", findings);
    chmod(readOnly.path().c_str(), 0755);
}

}  // namespace tessera::soak
