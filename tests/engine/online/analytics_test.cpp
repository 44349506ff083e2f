/*
 * Checks that an analytics event is written to a file as a line of JSON and also put in the
 * outbox, and that the files keep within a size limit. When the current file is full it becomes
 * the previous one and a new one begins, so the newest events are found across the two.
 */
#include "engine/online/analytics.h"

#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using AnalyticsTest = SceneTest;

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    // A file that cannot be read counts as having no lines.
    const std::string text = ReadFile(file).value_or("");
    std::vector<std::string> lines;
    for (std::string_view line : Split(text, '\n')) {
        // The newline after the last event leaves an empty piece, which is skipped. The views
        // point into the local text, so each line is copied out.
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

TEST_F(AnalyticsTest, AnEventReachesTheFileAndTheOutbox) {
    Analytics::Send("Level1Completed", {{"LevelTime", 37.5}, {"numberOfWavesPlayed", 1}});
    EXPECT_THAT(LinesOf(dataFolder().path() / AnalyticsFile::kName),
                testing::ElementsAre(R"({"time":"1970-01-01T00:00:00","name":"Level1Completed",)"
                                     R"("values":{"LevelTime":37.5,"numberOfWavesPlayed":1}})"));
    const Outbox outbox = Application::TakeOutbox();
    ASSERT_EQ(outbox.events.size(), 1u);
    EXPECT_EQ(outbox.events[0].name, "Level1Completed");
}

TEST_F(AnalyticsTest, TheFilesStayWithinTheirBoundAndKeepTheNewestEvents) {
    constexpr std::size_t kBound = 6000;
    const std::filesystem::path folder = dataFolder().path() / "events";
    {
        AnalyticsFile file(folder, kBound);
        // At some 70 bytes a line this is about 35,000 bytes, enough to fill a file of 6000
        // several times.
        for (int i = 0; i < 500; ++i) file.Record({fmt::format("Event{}", i), {{"Total", i}}});
        // Longer than the whole bound, so it can only be kept with its name cut.
        file.Record({std::string(10000, 'x'), {}});
    }
    // The first writer is closed by now; this one has to add to its file rather than begin anew,
    // or the long event would not stand before "Last".
    AnalyticsFile reopened(folder, kBound);
    reopened.Record({"Last", {}});

    for (std::string_view name : {AnalyticsFile::kName, AnalyticsFile::kPreviousName}) {
        EXPECT_LE(std::filesystem::file_size(folder / name), kBound) << name;
    }
    const std::vector<std::string> lines = LinesOf(folder / AnalyticsFile::kName);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_THAT(lines[lines.size() - 2], testing::HasSubstr(std::string(AnalyticsFile::kLongestName, 'x') + '"'));
    EXPECT_THAT(lines.back(), testing::HasSubstr(R"("name":"Last")"));
    // The long event no longer fitted behind Event499, so the file that ended there became the
    // previous one.
    EXPECT_THAT(LinesOf(folder / AnalyticsFile::kPreviousName).back(), testing::HasSubstr("Event499"));
}

}  // namespace
}  // namespace tessera
