/*
 * Checks the host's side of the engine: frame timing, local dates, outgoing links and the log
 * file. The log tests write through the static Log while a LogFile lives and read log.txt back
 * through DataFiles, so a line must be readable before its LogFile is closed.
 */
#include <sstream>
#include <thread>

#include "engine/host/log_file.h"
#include "engine/host/real_time.h"
#include "engine/storage/data_files.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using HostTest = SceneTest;

TEST_F(HostTest, FramesKeepTheirRateButNeverRaceToCatchUp) {
    // At 50 frames a second the period is 0.02 s. When the clock reads 10.025 the frame is 5 ms
    // late but still due at 10.02, which keeps the rhythm. At 13 it is due at once, and the frames
    // missed in between are dropped.
    EXPECT_DOUBLE_EQ(NextFrameDue(10, 10.001, 50), 10.02);
    EXPECT_DOUBLE_EQ(NextFrameDue(10, 10.025, 50), 10.02);
    EXPECT_DOUBLE_EQ(NextFrameDue(10, 13, 50), 13);
}

TEST_F(HostTest, OnlyRealDatesParse) {
    // 2028 is a leap year and 2026 is not, so 29 February parses here and fails below.
    EXPECT_EQ(LocalTime::Parse("2028-02-29T23:59:59"), (LocalTime{2028, 2, 29, 23, 59, 59}));
    for (const char* text :
         {"2026-02-29T10:00:00", "2026-13-01T10:00:00", "2026-03-02T24:00:00", "2026-03-02", "2026-03-02T10:00:00Z"}) {
        EXPECT_FALSE(LocalTime::Parse(text)) << text;
    }
    const LocalTime earliest{1, 1, 1, 0, 0, 0};
    EXPECT_EQ(ToValue(earliest).AsString(), "0001-01-01T00:00:00");
    EXPECT_EQ(FromValue<LocalTime>(ToValue(earliest)), earliest);
    EXPECT_THAT(ErrorOf([] { FromValue<LocalTime>("2026-02-29T10:00:00"); }), testing::HasSubstr("expected a date"));
}

TEST_F(HostTest, OnlyWebAndMailLinksLeaveTheGame) {
    for (const char* link : {"file:///etc/passwd", "https://example.org/", "--help", "mailto:a@example.org"}) {
        Application::OpenLink(link);
    }
    EXPECT_THAT(Application::TakeOutbox().links, testing::ElementsAre("https://example.org/", "mailto:a@example.org"));
}

TEST_F(HostTest, TheLogIsBoundedAndKeepsItsNewestLines) {
    const LogFile log(dataFolder().path());
    // The number makes each line differ, so none is held back as a repeat. Together they come to
    // about 5 MB.
    for (int line = 0; line < 1000; ++line) Log::Info("{} {}", line, std::string(5000, 'x'));
    Log::Info("the end");

    EXPECT_THAT(DataFiles::Read("log.txt").value(), testing::EndsWith("the end\n"));
    for (const char* name : {"log.txt", "log.previous.txt"}) {
        EXPECT_LE(DataFiles::Read(name).value().size(), LogFile::kMostBytes);
    }
}

TEST_F(HostTest, ALineLoggedEveryFrameIsHeldBackAndCountedWhileOthersGoOn) {
    const auto lines = [] {
        std::vector<std::string> kept;
        std::istringstream text(DataFiles::Read("log.txt").value());
        for (std::string line; std::getline(text, line);) kept.push_back(line);
        return kept;
    };
    {
        const LogFile log(dataFolder().path());
        for (int frame = 0; frame < 1000; ++frame) {
            // Two lines take turns here, so a check against the last line alone would not hold
            // them back.
            Log::Info("Refresh Targets");
            Log::Warning("Target is in the inner grid");
            if (frame % 250 == 0) Log::Info("frame {}", frame);
        }
        EXPECT_THAT(lines(),
                    testing::ElementsAre("Info: Refresh Targets", "Warning: Target is in the inner grid",
                                         "Info: frame 0", "Info: frame 250", "Info: frame 500", "Info: frame 750"));
    }
    // Once the quiet time has passed, the line goes again and tells what it stood for.
    const LogFile log(dataFolder().path(), std::chrono::milliseconds(20));
    // The first call is written and the next four are counted. The 30 ms sleep outlasts the quiet
    // time of 20 ms, so the sixth call is written with that count.
    for (int frame = 0; frame < 5; ++frame) Log::Info("Refresh Targets");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Log::Info("Refresh Targets");
    EXPECT_THAT(lines(), testing::ElementsAre("Info: Refresh Targets", "Info: Refresh Targets (4 more held back)"));
}

}  // namespace
}  // namespace tessera
