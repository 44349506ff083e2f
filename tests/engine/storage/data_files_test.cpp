/*
 * Checks that a write either replaces a file completely or leaves it alone, and that names cannot
 * climb out of the data folder.
 */
#include "engine/storage/data_files.h"

#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using namespace std::string_literals;
using DataFilesTest = SceneTest;

TEST_F(DataFilesTest, AFileIsReplacedWholeOrNotAtAll) {
    EXPECT_EQ(DataFiles::Read("shots/map.png"), std::nullopt);
    // The shorter texts would show a leftover tail of the long one, and an empty file must read as
    // "" and not as nullopt.
    for (const std::string& contents : {"a long first text"s, ""s, "\0\r\n"s}) {
        EXPECT_TRUE(DataFiles::Write("shots/map.png", contents));
        EXPECT_EQ(DataFiles::Read("shots/map.png"), contents);
    }

    // Writes to /dev/full fail for lack of space, so the new text never gets past its ".part"
    // file.
    std::filesystem::create_symlink("/dev/full", dataFolder().path() / "shots/map.png.part");
    EXPECT_FALSE(DataFiles::Write("shots/map.png", "no room"));
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::SizeIs(1));
    EXPECT_EQ(DataFiles::Read("shots/map.png"), "\0\r\n"s);
}

TEST_F(DataFilesTest, NoNameLeadsOutOfTheFolder) {
    for (const char* name : {"../escaped", "shots/../../escaped", "/escaped"}) {
        EXPECT_NE(ErrorOf([&] { DataFiles::Write(name, "text"); }), "") << name;
        EXPECT_NE(ErrorOf([&] { DataFiles::Read(name); }), "") << name;
    }
}

}  // namespace
}  // namespace tessera
