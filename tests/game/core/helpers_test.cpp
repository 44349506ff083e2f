/*
 * Tests components that hide or destroy their object after a time, files that keep records and
 * lists as JSON, and text formatting with colour and bold tags.
 */
#include "game/core/helpers/file_data.h"
#include "game/core/helpers/format.h"
#include "game/core/ranges.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using HelpersTest = SceneTest;

TEST_F(HelpersTest, ATimedObjectHidesAfterItsGameTimeEachTimeItIsShown) {
    const Ref<Object> note = Build(R"({"components": {"timedDeactivate": {"time": 3}}})");
    for (int showing = 0; showing < 2; ++showing) {
        note->SetActive(true);
        // Five seconds at a scale of 0 must not count towards the three. After that 2.9 is just
        // short and 3.1 just past, and the second showing has to start again from nothing.
        Time::SetScale(0);
        StepSeconds(5);
        Time::SetScale(1);
        StepSeconds(2.9f);
        EXPECT_TRUE(note->active());
        StepSeconds(0.2f);
        EXPECT_FALSE(note->active());
    }
}

TEST_F(HelpersTest, ATimedDestructionGoesOnWhileItsComponentIsDisabled) {
    const Ref<Object> debris = Build(R"({"components": {"timedDestroy": {"time": 0.5}}})");
    // The countdown goes on regardless: 0.4 is short of the 0.5 set, 0.6 is past it.
    debris->Get("timedDestroy")->SetEnabled(false);
    StepSeconds(0.4f);
    EXPECT_TRUE(debris);
    StepSeconds(0.2f);
    EXPECT_FALSE(debris);
}

TEST_F(HelpersTest, FilesGiveBackRecordsAndListsAndAMissingOneIsEmpty) {
    const FileData files(true);
    const std::vector<IntRange> ranges{{1, 2}, {3, 5}};
    files.Save("one", ranges[1]);
    files.Save("all", ranges);
    EXPECT_EQ(files.Load<IntRange>("one"), ranges[1]);
    EXPECT_EQ(files.LoadArray<IntRange>("all"), ranges);
    // Loading what was never saved gives an empty result, whereas saving to a place that cannot be
    // written throws.
    EXPECT_FALSE(files.Load<IntRange>("none"));
    // A list is wrapped in an object under Items, even when it is empty.
    EXPECT_EQ(JsonArray::ToJson(std::vector<int>(), false), R"({"Items":[]})");
    EXPECT_THROW(FileData("nowhere", files.FilePath()).Save("one", 1), Error);
}

TEST(FormatTest, NestsBoldInColourAndFillsOnlyWhenGivenArguments) {
    // Without arguments the text is not treated as a pattern, so its braces stay. Bold goes inside
    // the colour.
    EXPECT_EQ(Format::Log("{x}", true, Color{1, 0, 0, 1}), "<color=#FF0000><b>{x}</b></color>");
    EXPECT_EQ(Format::Log("{0} left", Color{0, 0, 1, 1}, 3), "<color=#0000FF>3 left</color>");
    EXPECT_EQ(Format::Log("{0}", "<i>", "</i>", 3), "3<i></i>");
}

}  // namespace
}  // namespace tessera
