/*
 * Plays missions with the play-tester bot in control and checks how it takes the controls, fights,
 * dies, refills, leaves the level and hands the controls back. The bot reacts to its isActive flag
 * when frames run, so a test switches it, steps and then looks. Scenes bring their own bot, and
 * the tests that cross into another level look it up again there. The last fixtures add a web
 * server for the bot's reports and a shortened guided level.
 */
#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/net/web.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "game/core/build/read_load_bvc.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/save_life_script.h"
#include "game/player/input_control.h"
#include "game/player/inventory/earn_ammo_script.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/movement.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/ai_player.h"
#include "game/playtest/bot/playtest_run.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/campaign/campaign_pilot.h"
#include "tests/driver/pilot_test.h"
#include "tests/driver/protocol.h"
#include "tests/support/web_server.h"

namespace tessera {
namespace {

// Relative to the resources folder: the shipped rig is read from here, and a changed one is
// written under the same name.
constexpr std::string_view kRig = "templates/player/rig.json";

/// The first mission, played by the play-tester bot.
class PlaytestTest : public PilotTest {
protected:
    // Looked up anew at each call, because a change of scene brings another bot. The same call
    // reaches the first mission's bot and later the second's; a reference kept across the change
    // would not.
    AIPlayer& bot() { return *The<AIPlayer>(); }

    /// Switches the bot on or off as a play-test script does, through the driver.
    void SwitchOn(bool on = true) {
        // The id is kept as JSON text so that it can be put into the next request just as the
        // driver gave it.
        const Value found = Answer(driver(), R"({"do":"find","type":"AIPlayer"})");
        const std::string id = found["objects"][0]["id"].ToJson();
        // Doubled braces are literal ones to fmt, and a bool prints as JSON's true or false. With
        // `on` true and an id of 7 the request ends in "value":true,"id":7}.
        const Value reply = Answer(driver(), fmt::format(R"({{"do":"set","type":"AIPlayer","field":"isActive",)"
                                                         R"("value":{},"id":{}}})",
                                                         on, id));
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // with a failure recorded.
        ASSERT_TRUE(reply["ok"].AsBool()) << reply.ToJson();
    }

    int LinesSaying(std::string_view text) {
        int count = 0;
        // The count uses up the log: a second call sees only lines logged after the first. The
        // whole line has to match, not just its start.
        for (const LogLine& line : driver().TakeLog()) count += line.text == text ? 1 : 0;
        return count;
    }

    /// The same keys and mouse in the first mission: where the player ends up, where the view points, and the log.
    struct Walk {
        Vec3 position;
        Vec3 view;
        float hitPoints = 0;
        bool operator==(const Walk&) const = default;
    };
    // Forward, a turn by mouse, forward and sideways together, then a jump with a second to land.
    // Both keys are released before the end, so none is still held when the walk is repeated.
    Walk ScriptedWalk() {
        Enter("Level1");
        KeyDown("W");
        StepSeconds(1.5f);
        driver().MoveMouseBy({120, 0});
        KeyDown("D");
        StepSeconds(1);
        KeyUp("W");
        KeyUp("D");
        Press("Space");
        StepSeconds(1);
        return {position(), eye().euler(), player().hitPoints};
    }
};

std::string ShippedRig() {
    return ReadFile(SourceResources() / kRig).value();
}

/// The shipped rig without what the bot brings: its agent, itself and its marker object.
std::string RigWithoutTheBot() {
    std::string rig = ShippedRig();
    // Erases from the start of `from` to the end of `to`, both included: on "abcde", cutting from
    // "b" to "d" erases 3 + 1 - 1 = 3 characters and leaves "ae". `to` is searched only after
    // `from`, so an earlier match does not count.
    const auto cut = [&](std::string_view from, std::string_view to) {
        const std::size_t start = rig.find(from);
        const std::size_t end = rig.find(to, start);
        // Throwing matters here: if nothing were cut, both walks would have the bot in the rig and
        // the comparison would pass without proving anything.
        if (start == std::string::npos || end == std::string::npos) throw Error("the rig has changed: no {}", from);
        rig.erase(start, end + to.size() - start);
    };
    // The cut starts at the comma before the entry, so that the JSON left behind still parses.
    cut(",\n        \"NavMeshAgent\"", "\"playtest/circle\"}");
    cut(",\n\n    {\"name\": \"PlayerAIPersistent\"", "\"AIPlayerPersistent\": {}}}");
    return rig;
}

TEST_F(PlaytestTest, SwitchedOffTheBotChangesNothingInTheFirstMission) {
    // The rig without the bot goes first, so that the shipped one is loaded at the end and the
    // checks on bot() have a bot to look at.
    WriteResource(std::string(kRig), RigWithoutTheBot());
    const Walk without = ScriptedWalk();
    WriteResource(std::string(kRig), ShippedRig());
    // The second walk needs a fresh game that loads the rig just written, and nothing left over
    // from the first.
    Restart();
    const Walk with = ScriptedWalk();
    // Compared exactly, without a tolerance: the same input over the same frames must end in the
    // same numbers if the bot truly keeps out.
    EXPECT_EQ(with.position, without.position) << Where(with.position) << " against " << Where(without.position);
    EXPECT_EQ(with.view, without.view);
    EXPECT_EQ(with.hitPoints, without.hitPoints);

    EXPECT_FALSE(bot().isActive);
    EXPECT_TRUE(input().enabled());
    EXPECT_TRUE(The<Movement>()->enabled());
    EXPECT_FALSE(bot().agent) << "it looked nothing up";
    EXPECT_FALSE(player().Get<NavMeshAgent>()->enabled());
    EXPECT_FALSE(NamedIfAny("Grid"));
    EXPECT_EQ(LinesSaying("Player AI init parameters"), 0);
}

TEST_F(PlaytestTest, SwitchedOnItWinsTheFirstMissionLeavesTheResultScreenOnceAndGoesOnIntoTheNext) {
    PlayIntoMission(1);
    // Counted before the switch, while all enemies still stand, as the start for the lowest count
    // and for the failure message.
    const int enemies = The<EnemyManager>()->Children();
    SwitchOn();
    Step();
    EXPECT_FALSE(input().enabled()) << "it has taken the controls";
    EXPECT_FALSE(The<Movement>()->enabled());
    EXPECT_TRUE(bot().agent && bot().agent->enabled());
    ASSERT_TRUE(ObjectNamed("Grid"));

    // The extremes are gathered frame by frame because the level's enemies and inventory are gone
    // once the scene has changed.
    int weaponsAtMost = inventory().Count();
    int leftAtMost = enemies;
    const bool left = StepUntil(
        [&] {
            // Checked before anything else is read, since the counts after a scene change would
            // belong to another scene.
            if (Scene() != "Level1") return true;
            weaponsAtMost = std::max(weaponsAtMost, inventory().Count());
            leftAtMost = std::min(leftAtMost, The<EnemyManager>()->Children());
            return false;
        },
        240);
    ASSERT_TRUE(left) << leftAtMost << " of " << enemies << " enemies left";
    EXPECT_EQ(leftAtMost, 0);
    EXPECT_GT(weaponsAtMost, 1) << "it picked up a gun";
    // Covers the log since the bot was switched on, so a second press at any time in the mission
    // would make this 2.
    EXPECT_EQ(LinesSaying("Result Screen is open............................"), 1);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 10));

    // The run goes on from the level select into the next mission, whose own bot takes over.
    ASSERT_TRUE(StepUntil([&] { return Scene() != "LevelSelect"; }, 10));
    EXPECT_EQ(Scene(), "Level2");
    // The test did not switch this bot on: it is the second mission's own, woken because the run
    // goes on.
    ASSERT_TRUE(StepUntil([&] { return bot().isActive; }, 5));
    Step();
    EXPECT_FALSE(input().enabled());
    EXPECT_TRUE(bot().agent && bot().agent->enabled());
}

TEST_F(PlaytestTest, ItTakesTheContinueAfterADeathAndRefillsWhileTheFreeAmmunitionNoteShows) {
    PlayIntoMission(1);
    SwitchOn();
    StepSeconds(1);

    // Far more than the 100 hit points that the player has after the continue, so the hit is
    // deadly.
    player().ApplyDamage(1000);
    ASSERT_TRUE(StepUntil([&] { return SaveMeShown(); }, 3));
    // Nothing in the test answers the offer, so it can only go away in time by the bot's doing.
    // The 100 hit points below show that it was taken and did not just run out.
    ASSERT_TRUE(StepUntil([&] { return !SaveMeShown(); }, 3)) << "it did not take the continue";
    EXPECT_EQ(player().hitPoints, 100);
    EXPECT_EQ(bot().dieCounter, 1);
    ASSERT_EQ(bot().deathPlaces.size(), 1u);
    EXPECT_TRUE(ObjectNamed("DeathPlace_1"));

    const Ref<EarnAmmoScript> note = The<UIManager>()->m_EarnAmmoButton;
    note->ShowTemporalIndicator();
    Step(30);
    // Thirty frames and at least thirty refills: the bot refills once a frame or more, with no
    // pause between.
    EXPECT_GE(bot().ammoCounter, 30) << "a refill at every call while the note is up";
    const Ref<Weapon> held = inventory().activeWeapon;
    // A nearly empty weapon with no reserve, so that any reserve after a single frame must come
    // from a new refill.
    held->bulletsLeft = 5;
    held->ammo = 0;
    Step();
    EXPECT_GT(held->ammo, 0) << "refilled again";
    StepSeconds(2);
    // By now the note's time is up; the count is taken here and must not move during another
    // second.
    const int refills = bot().ammoCounter;
    StepSeconds(1);
    EXPECT_EQ(bot().ammoCounter, refills) << "the note has gone";
}

TEST_F(PlaytestTest, SwitchedOffAgainItGivesThePlayerTheControlsBack) {
    PlayIntoMission(1);
    SwitchOn();
    StepSeconds(0.5f);
    ASSERT_FALSE(input().enabled());
    SwitchOn(false);
    // The hand-back gets two frames, while taking over is checked after one.
    Step(2);
    EXPECT_TRUE(input().enabled());
    EXPECT_TRUE(The<Movement>()->enabled());
    EXPECT_FALSE(bot().agent->enabled());
    EXPECT_FALSE(NamedIfAny("Grid"));

    // Flags alone could be right while the controls were still dead, so the player is made to walk
    // with a real key.
    const Vec3 before = feet();
    KeyDown("W");
    StepSeconds(1);
    KeyUp("W");
    EXPECT_GT(Distance(feet(), before), 2) << "the player walks by hand again";

    SwitchOn();
    Step();
    EXPECT_FALSE(input().enabled()) << "on again, it takes over at once";
    EXPECT_TRUE(NamedIfAny("Grid"));
}

TEST_F(PlaytestTest, SwitchedOffItLeavesTheViewWhereItTurnedItAndTheMouseLooksOnFromThere) {
    PlayIntoMission(1);
    // The look turns the head; the camera below it follows a little behind.
    Transform& head = player().MouseLookComponent->transform();
    // The heading before the bot takes over. It is the value that the view must not jump back to
    // later.
    const float before = head.euler().y;
    SwitchOn();
    // On its way to the first enemies, it turns the player well away from where the player looked.
    for (int glance = 0; glance < 80 && std::abs(AngleBetween(before, head.euler().y)) < 30; ++glance) {
        StepSeconds(0.25f);
    }
    // The loop also ends when its looks run out, so the turn is checked again; without it the rest
    // would prove little.
    ASSERT_GT(std::abs(AngleBetween(before, head.euler().y)), 30);

    SwitchOn(false);
    Step();
    // Taken a frame after the switch, when the bot has let go, and compared with the view a second
    // later.
    const Vec3 left = head.euler();
    StepSeconds(1);
    EXPECT_NEAR(AngleBetween(left.y, head.euler().y), 0, 0.5f) << "the view stays where the bot left it";
    EXPECT_NEAR(AngleBetween(left.x, head.euler().x), 0, 0.5f);
    EXPECT_NEAR(AngleBetween(left.y, player().transform().euler().y), 0, 0.5f) << "and the body with it";

    driver().MoveMouseBy({200, 0});
    StepSeconds(1);
    // The sign counts: moving the mouse to the right has to turn the view in the positive
    // direction. The upper limit of 15 would catch a jump back to the old heading, which lay about
    // 30 degrees away or more.
    const float turned = AngleBetween(left.y, head.euler().y);
    EXPECT_GT(turned, 2) << "a small move turns it a little from there";
    EXPECT_LT(turned, 15);
    EXPECT_NEAR(AngleBetween(head.euler().y, player().transform().euler().y), 0, 0.5f);
}

TEST_F(PlaytestTest, SwitchedOnAtTheEdgeOfTheWalkableGroundItTakesOverBeforeItLooksForTheEdge) {
    PlayIntoMission(1);
    const std::optional<NavigationHit> edge = Navigation::ClosestEdge(position());
    ASSERT_TRUE(edge);
    // The edge is a point on the ground, while the player's position lies above the feet. Adding
    // position() - feet() sets the feet, not the middle, at a spot 0.3 along the edge's normal.
    player().transform().SetPosition(edge->position + edge->normal * 0.3f + (position() - feet()));
    Step();
    // Makes sure that the player really stands near the edge after the move; elsewhere the test
    // would pass without meeting its case.
    ASSERT_LT(Navigation::ClosestEdge(position())->distance, 1);
    SwitchOn();
    // A single frame for both: the bot must take over and see the edge in it, and the agent has to
    // be on by then.
    Step();
    // Once the bot has seen the edge, only a hop turns its agent on.
    EXPECT_TRUE(bot().AIIsOnOffMeshLink);
    EXPECT_TRUE(bot().agent->enabled()) << "it would stand by the edge for good";
}

TEST_F(PlaytestTest, APlaytestRunWakesTheBotInEveryLevelButNotInTheMenus) {
    // Called for its effect and not its result: the game is up before the run is switched on.
    driver();
    PlaytestRun::SwitchOn();
    ASSERT_TRUE(StepUntil([&] { return Shows("PLAY"); }, 3));
    Step();
    Click("PLAY");
    Click("level3");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 3));
    // Time enough for a run to start a mission if it were going to. After a mission that was left,
    // the bot goes on from this same screen.
    StepSeconds(3);
    EXPECT_EQ(Scene(), "LevelSelect") << "a run that has left no mission starts none by itself";
    // This also clears the log, so the count after the mission starts holds only what was logged
    // since.
    EXPECT_EQ(LinesSaying("Player AI init parameters"), 0) << "nothing took over in the menus";
    StartMission(1);
    EXPECT_TRUE(bot().isActive);
    EXPECT_GT(LinesSaying("Player AI init parameters"), 0);
    EXPECT_FALSE(input().enabled());
    // Enters the level again directly, which brings a new bot with a flag of its own; that it is
    // active must come from the run.
    Enter("Level1");
    Step();
    EXPECT_TRUE(bot().isActive) << "the new scene's bot, after its first frame";
}

/// Each mission, from the menus, with the bot switched on for a while.
class PlaytestMissionTest : public PilotTest, public testing::WithParamInterface<int> {};

TEST_P(PlaytestMissionTest, TheBotFightsInEveryMission) {
    driver();
    // Unlocks missions 2 to 6 in the store, "levelUnlocked2" to "levelUnlocked6", before the menus
    // are used, since a locked one could not be chosen. The first is entered without a key.
    for (int level = 2; level <= 6; ++level) Store::SetInt(fmt::format("levelUnlocked{}", level), 1);
    PlayIntoMission(GetParam());
    const std::string scene = Scene();
    const int enemies = The<EnemyManager>()->Children();
    The<AIPlayer>()->isActive = true;
    // Leaving the mission counts as a success too, and is tested first, so that enemies of another
    // scene are not compared with this one's.
    const bool killed = StepUntil([&] { return Scene() != scene || The<EnemyManager>()->Children() < enemies; }, 150);
    EXPECT_TRUE(killed) << "no enemy fell in " << scene;
}
// The end of Range is left out, so this runs missions 1 to 6.
INSTANTIATE_TEST_SUITE_P(Missions, PlaytestMissionTest, testing::Range(1, 7));

/// The first mission played by the bot, with its reports going to a play-test host on the loopback address.
class PlaytestReportsToTheHostTest : public PlaytestTest {
protected:
    static constexpr const char* kInitLog = "/Fenwold/PlayerAI/InitLog.php";
    static constexpr const char* kWriteLog = "/Fenwold/PlayerAI/WriteLog.php";
    static constexpr const char* kScreenshot = "/Fenwold/PlayerAI/Screenshot2.php";

    PlaytestReportsToTheHostTest() {
        options.webHost = server.Address();
        // Each address gets a good reply, so the bot's reports run through to their end.
        for (const char* path : {kInitLog, kWriteLog, kScreenshot}) server.Answer(path, "ok", 200, "text/plain");
    }

    WebServer server;
};

TEST_F(PlaytestReportsToTheHostTest, ItOpensTheRunsLogSendsItsNotesAndUploadsTheMapAtTheResultScreen) {
    PlayIntoMission(1);
    SwitchOn();
    StepSeconds(1);
    player().ApplyDamage(1000);
    // The continue after the death is left to the bot; the test goes on as soon as it has counted
    // the death.
    ASSERT_TRUE(StepUntil([&] { return bot().dieCounter == 1; }, 6));
    The<UIManager>()->m_EarnAmmoButton->ShowTemporalIndicator();
    ASSERT_TRUE(StepUntil([&] { return bot().ammoCounter > 0; }, 3));
    ASSERT_TRUE(StepUntil([&] { return Scene() != "Level1"; }, 240));
    // The scene may change while the map is still on its way, so the upload is awaited on its own.
    ASSERT_TRUE(StepUntilServed([&] { return server.Requests(kScreenshot) == 1; }));

    const std::string logName =
        "PlayerAIData_" + Application::Identifier() + "_" + Application::Version() + "_" + ReadLoadBVC::BVC() + ".html";
    // Comparing with a list of one value also proves that the log was made a single time.
    EXPECT_EQ(server.Parameter(kInitLog, "file"), std::vector<std::string>{logName}) << "once, at the take-over";
    EXPECT_THAT(server.Parameter(kInitLog, "action").front(), testing::StartsWith("<!DOCTYPE HTML"));
    EXPECT_THAT(server.Parameter(kWriteLog, "file"), testing::Each(logName));
    const std::vector<std::string> notes = server.Parameter(kWriteLog, "action");
    EXPECT_THAT(notes.front(), testing::StartsWith("Playing Level1. ")) << testing::PrintToString(notes);
    // The first digit may not be 0, so a death noted at "0.4 s" would not match while "1.2 s"
    // does: the clock must have been running during play.
    EXPECT_THAT(notes, testing::Contains(testing::ContainsRegex("Death 1 at [1-9][0-9.]* s of play at ")));
    EXPECT_THAT(notes, testing::Contains(testing::HasSubstr("Ammo refill 1 at ")));
    EXPECT_THAT(notes, testing::Each(testing::Not(testing::HasSubstr("Ammo refill 2")))) << "one note on screen";
    EXPECT_THAT(notes.back(), testing::HasSubstr("Result screen after ")) << "the last batch goes as it leaves";
    EXPECT_THAT(server.LastBody(kScreenshot), testing::HasSubstr("file|MapScreenshot_"));
}

TEST_F(PlaytestReportsToTheHostTest, WithoutAHostItsReportsNeverLeaveTheMachine) {
    options.webHost.clear();
    PlayIntoMission(1);
    SwitchOn();
    StepSeconds(1);
    player().ApplyDamage(1000);
    ASSERT_TRUE(StepUntil([&] { return bot().dieCounter == 1; }, 6));
    // Leaves the send clock time to come round with the death's note waiting, so that a send would
    // have been tried.
    StepSeconds(6);
    EXPECT_EQ(Web::ConnectionsOpened(), 0);
    EXPECT_EQ(server.Requests(kInitLog) + server.Requests(kWriteLog), 0);
}

/// The first guided level with its result screen at once. Its "Next" loads the second guided level in the background
/// while the screen stays up.
using PlaytestGuidedLevelTest = CampaignPilot;

TEST_F(PlaytestGuidedLevelTest, ItPressesNextOnceWhileTheResultScreenStaysUpDuringTheLoad) {
    ASSERT_TRUE(EnterShortGuidedLevel());
    The<AIPlayer>()->isActive = true;
    int presses = 0;
    int framesShownAfterThePress = 0;
    // Until the second guided level has run for a few seconds.
    for (int frame = 0; frame < 30 * 60 && !(Scene() == "Level2Linear" && Time::SinceSceneLoad() > 3); ++frame) {
        Step();
        // The log is taken in each frame, so one press adds one line to the count, however long
        // the loop runs.
        for (const LogLine& line : driver().TakeLog())
            presses += line.text == "Result Screen is open............................" ? 1 : 0;
        // Counts only frames after the press in which the old level is still the scene; these are
        // the frames in which a second press could happen.
        if (presses > 0 && Scene() == "Level1Linear") {
            // The reference may be empty, so it is tested before the button is asked whether it
            // shows.
            const Ref<Object>& next = The<AIPlayer>()->continueButton;
            framesShownAfterThePress += next && next->activeInScene() ? 1 : 0;
        }
    }
    EXPECT_EQ(Scene(), "Level2Linear");
    EXPECT_GE(framesShownAfterThePress, 1) << "the screen stayed up while the next level loaded";
    EXPECT_EQ(presses, 1) << "the screen is polled several times a frame";
    EXPECT_TRUE(The<AIPlayer>()->isActive) << "the run goes on in the second guided level";
}

}  // namespace
}  // namespace tessera
