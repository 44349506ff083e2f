#include "engine/host/real_time.h"
#include "engine/storage/data_files.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using HostTest = SceneTest;

TEST_F(HostTest, FramesKeepTheirRateButNeverRaceToCatchUp) {
    EXPECT_DOUBLE_EQ(NextFrameDue(10, 10.001, 50), 10.02);
    EXPECT_DOUBLE_EQ(NextFrameDue(10, 10.025, 50), 10.02);
    EXPECT_DOUBLE_EQ(NextFrameDue(10, 13, 50), 13);
}

TEST_F(HostTest, OnlyRealDatesParse) {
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
    for (int line = 0; line < 1000; ++line) Log::Info("{}", std::string(5000, 'x'));
    Log::Info("the end");

    EXPECT_THAT(DataFiles::Read("log.txt").value(), testing::EndsWith("the end\n"));
    for (const char* name : {"log.txt", "log.previous.txt"}) {
        EXPECT_LE(DataFiles::Read(name).value().size(), LogFile::kMostBytes);
    }
}

}  // namespace
}  // namespace tessera
