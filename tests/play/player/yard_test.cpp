#include "engine/scene/find.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/objects/mine_explosion.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// The farmyard, played through the keys and the mouse alone.
class YardTest : public RangeTest {
protected:
    void SetUp() override { Enter("Yard"); }

    int Left(std::string_view name) { return Find::ByName(name) ? 1 : 0; }
    Vec3 Drum(std::string_view barrel) { return Find::ByName(barrel)->FindChild("Drum")->transform().position(); }
};

TEST_F(YardTest, AWalkUpTheTrackArmsHealsAndAShotSetsTheRowOfBarrelsOff) {
    const float health = player().hitPoints;
    Hold("W", 1.8f);
    EXPECT_EQ(inventory().currentWeaponID, WeaponID::SwatRifle);
    EXPECT_GT(player().hitPoints, health);

    LookAt(Drum("Gate barrel"));
    Fire(0.6f);
    StepSeconds(0.2f);
    EXPECT_TRUE(Find::ByName("Gate barrel")->FindChild("Blast")->active());
    // The other two go off one after the other. Each drum goes once its bang has died away, which can take long: a shot
    // that empties a barrel may slow time down, and a bang that starts then is pitched down with it.
    const auto setOff = [] {
        int count = 0;
        for (const char* barrel : {"Gate barrel", "Second barrel", "Third barrel"}) {
            if (Find::ByName(barrel)->FindChild("Blast")->active()) ++count;
        }
        return count;
    };
    EXPECT_TRUE(StepUntil([&] { return setOff() == 3; }, 4)) << setOff() << " of the row went off";
    EXPECT_TRUE(Find::ByName("Shed barrel")->FindChild("Drum"));
    for (const LogLine& line : driver().TakeLog()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(YardTest, TheMineOnTheTrackBeepsAndThenBlowsUpWhoeverStepsOnIt) {
    Hold("W", 1.8f);
    const float health = player().hitPoints;
    KeyDown("W");
    ASSERT_TRUE(StepUntil([&] { return player().hitPoints < health; }, 10));
    KeyUp("W");
    EXPECT_LE(player().hitPoints, health - 200);
    // The blast is fatal, and time stands still behind the save-me pop-up until the player goes on.
    AnswerSaveMe("Continue");
    StepSeconds(3);
    EXPECT_FALSE(Find::ByName("Track mine")->FindChild("Body"));
    EXPECT_TRUE(Find::ByName("Yard mine")->FindChild("Body"));
}

}  // namespace
}  // namespace tessera
