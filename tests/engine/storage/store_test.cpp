/*
 * Checks that saved values survive a restart, a damaged file, a failed save and a killed process.
 * Restart stands between writing and reading, so the values checked after it come from the file
 * and not from memory. Log checks tell a quiet recovery from one that had to warn.
 */
#include "engine/storage/store.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/storage/data_files.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using namespace std::string_literals;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kFile = "progress.sqlite";

class StoreTest : public SceneTest {
protected:
    /// Saves ever higher numbers under two keys in another process, and kills that after `saves` of them.
    void KillWhileSaving(int saves) {
        // The child sends one byte through this pipe after each finished save.
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it leaves by _exit or by the kill, so it never runs
        // on into the rest of the test.
        while (saver == 0) {
            const int next = Store::GetInt("first") + 1;
            Store::SetInt("first", next);
            // A large text that changes with each number makes a save long enough for the kill to
            // land inside it.
            Store::SetString("padding", std::string(100'000, static_cast<char>('a' + next % 26)));
            Store::SetInt("second", next);
            Store::Save();
            if (write(progress[1], "!", 1) != 1) _exit(1);
        }
        // With the parent's write end closed, a child that dies early makes read return 0 instead
        // of blocking for ever.
        close(progress[1]);
        char mark;
        for (int i = 0; i < saves; ++i) EXPECT_EQ(read(progress[0], &mark, 1), 1);
        // The delay grows from 150 to 1200 microseconds over the rounds, so the kills hit
        // different moments of a later save.
        usleep(static_cast<useconds_t>(saves) * 150);
        kill(saver, SIGKILL);
        // The child must be gone before the caller opens the file again.
        waitpid(saver, nullptr, 0);
        close(progress[0]);
    }
};

TEST_F(StoreTest, TheNextRunFindsWhatWasSavedWithItsKind) {
    Store::SetInt("cubes", -7);
    Store::SetFloat("whole", 2);
    Store::SetString("digits", "12");
    Store::SetString("it's", "Привет\0!"s);
    Store::SetInt("gone", 1);
    Store::Save();
    Store::Delete("gone");
    Store::Save();
    Store::SetInt("unsaved", 1);
    Restart();

    EXPECT_EQ(Store::GetInt("cubes"), -7);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    EXPECT_EQ(Store::GetString("digits"), "12");
    EXPECT_EQ(Store::GetString("it's"), "Привет\0!"s);
    // A number saved as a float is not an int even when it is whole, so the given default comes
    // back.
    EXPECT_EQ(Store::GetInt("whole", 5), 5);
    EXPECT_EQ(Store::GetInt("digits"), 0);
    EXPECT_FALSE(Store::Has("gone"));
    EXPECT_FALSE(Store::Has("unsaved"));
    EXPECT_THAT(Store::All().AsRecord(), SizeIs(4));
    EXPECT_EQ(Store::All()["cubes"].AsInt(), -7);
}

TEST_F(StoreTest, EveryDamagedFileIsKeptUnderAnotherName) {
    // The text makes the file longer than 9000 bytes, so the cut really removes something.
    Store::SetString("long", std::string(20'000, 'x'));
    Store::Save();
    const std::string cutShort = DataFiles::Read(kFile).value().substr(0, 9000);
    const std::string noDatabase(500, '?');

    for (const std::string& damaged : {cutShort, noDatabase}) {
        DataFiles::Write(kFile, damaged);
        Restart();
        EXPECT_THAT(Store::All().AsRecord(), IsEmpty());
        EXPECT_THAT(TakeLog(LogLevel::Warning), Not(IsEmpty()));
        Store::SetInt("cubes", 3);
        Store::Save();
    }
    Restart();

    EXPECT_EQ(Store::GetInt("cubes"), 3);
    EXPECT_EQ(DataFiles::Read(kFile + ".unreadable-1"s), cutShort);
    EXPECT_EQ(DataFiles::Read(kFile + ".unreadable-2"s), noDatabase);
}

TEST_F(StoreTest, AFailedSaveWarnsAndIsMadeUpByTheNext) {
    Store::SetInt("cubes", 3);
    std::filesystem::create_directory(dataFolder().path() / kFile);
    Store::Save();
    EXPECT_THAT(TakeLog(LogLevel::Warning), SizeIs(1));

    std::filesystem::remove(dataFolder().path() / kFile);
    // Nothing was set since the failure; the value must have stayed pending.
    Store::Save();
    Restart();
    EXPECT_EQ(Store::GetInt("cubes"), 3);
}

TEST_F(StoreTest, AKillLeavesTheLastWholeSave) {
    int saved = 0;
    for (int saves = 1; saves <= 8; ++saves) {
        KillWhileSaving(saves);
        Restart();
        // At least `saves` saves were reported, and the child may have finished more before it
        // died.
        EXPECT_GE(Store::GetInt("first"), saved + saves);
        saved = Store::GetInt("first");
        EXPECT_EQ(Store::GetInt("second"), saved);
    }
    EXPECT_THAT(TakeLog(LogLevel::Warning), IsEmpty());
}

}  // namespace
}  // namespace tessera
