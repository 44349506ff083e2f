#include "engine/online/sibling_app.h"

#include "engine/storage/data_files.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class SiblingAppTest : public SceneTest {
protected:
    static Value Ask(LocalSiblingApp& app, std::string_view operation, std::vector<std::string> more = {}) {
        // The game's id comes first in each call; the other texts follow it.
        std::vector<std::string> arguments = {"org.tessera.game"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return app.Call(operation, arguments);
    }
    static std::string Answer(LocalSiblingApp& app) { return Ask(app, "GetGame").AsString(); }
    LocalSiblingApp Open(std::string siblingApp = "org.tessera.sibling") {
        return LocalSiblingApp(std::string(LocalSiblingApp::kFileName), std::move(siblingApp));
    }
};

TEST_F(SiblingAppTest, TheGameCountsAsFinishedOnlyOnceReportedAndOnlyWithASiblingAppToTakeItsPlayers) {
    LocalSiblingApp app = Open();
    EXPECT_TRUE(Ask(app, "InsertGame").AsBool());
    // Being listed is not enough: the answer stays "false" until Level6Finished has been reported.
    EXPECT_EQ(Answer(app), "false");
    EXPECT_TRUE(Ask(app, "Level6Finished").AsBool());
    EXPECT_EQ(Answer(app), "true");
    EXPECT_TRUE(Ask(app, "SaveFinishedGame", {"315", "10", "basic"}).AsBool());

    // The records outlast the run; without a sibling app nobody takes the game over.
    LocalSiblingApp again = Open();
    EXPECT_EQ(Answer(again), "true");
    LocalSiblingApp alone = Open("");
    // The file still says finished, so it is the empty sibling app id that turns the answer to
    // "false".
    EXPECT_EQ(Answer(alone), "false");
    const std::string file = DataFiles::Read(LocalSiblingApp::kFileName).value_or("");
    // The numbers are stored as the texts that were passed, not as JSON numbers.
    EXPECT_THAT(file, testing::HasSubstr(R"("coins": "315")"));
    EXPECT_THAT(file, testing::HasSubstr(R"("chest": "basic")"));
}

TEST_F(SiblingAppTest, AnUnreadableFileIsSetAsideAndTheRecordsStartEmpty) {
    // JSON cut off in the middle of a word.
    ASSERT_TRUE(DataFiles::Write(LocalSiblingApp::kFileName, R"({"org.tessera.game": {"finished": tru)"));
    LocalSiblingApp app = Open();
    EXPECT_EQ(Answer(app), "false");
    EXPECT_THAT(TakeLog(LogLevel::Warning), testing::Contains(testing::HasSubstr("unreadable")));
    // The damaged text is kept unchanged under another name, so it can still be looked at.
    EXPECT_EQ(DataFiles::Read("sibling_app.json.unreadable-1"), R"({"org.tessera.game": {"finished": tru)");
    // Answering alone does not write a new file.
    EXPECT_FALSE(DataFiles::Exists(LocalSiblingApp::kFileName));
}

TEST_F(SiblingAppTest, AnUnknownOperationOrProviderRaisesAnError) {
    LocalSiblingApp app = Open();
    EXPECT_THAT(ErrorOf([&] { Ask(app, "DeleteGame"); }), testing::HasSubstr("no operation DeleteGame"));
    // The id counts too: id and "315" make two, where the three values of a full report make four.
    EXPECT_THAT(ErrorOf([&] { Ask(app, "SaveFinishedGame", {"315"}); }), testing::HasSubstr("takes 4 texts, not 2"));
    EXPECT_THAT(ErrorOf([] { SiblingApp::Find("elsewhere.Provider"); }), testing::HasSubstr("elsewhere.Provider"));

    const auto offered = std::make_shared<LocalSiblingApp>(Open());
    SiblingApp::Use("here.Provider", offered);
    // The very object that was offered comes back, not a copy.
    EXPECT_EQ(SiblingApp::Find("here.Provider"), offered);
}

}  // namespace
}  // namespace tessera
