#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "game/enemies/framework/enemy_manager.h"
#include "game/levels/enemy_counter.h"
#include "game/levels/triggers/doors.h"
#include "game/player/weapons/weapon_id.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// The sixth mission, the citadel at dusk, entered from the menus once the fifth has opened it.
class CitadelTest : public CampaignPilot {
protected:
    static constexpr int kEnemies = 35;

    void SetUp() override {
        driver();
        Store::SetInt("levelUnlocked6", 1);
    }

    /// Straight into the citadel, with what fights back put away: these tests are about the ground and the gates. The
    /// yard's garrison may stay, far off behind its walls, since the inner door opens for good once it sees none.
    void EnterQuietly(bool keepYard = false) {
        Enter("Level6");
        for (const Ref<Object>& enemy : SceneRoot("Enemies")->children()) {
            if (!keepYard || !enemy->Get<EnemyAreaID>()) enemy->SetActive(false);
        }
        for (const std::string_view group : {"Mines", "Hazards"}) SceneRoot(group)->SetActive(false);
        Step();
    }
};

TEST_F(CitadelTest, ANewPlayerTakesTheCitadelOnMediumToTheResultScreen) {
    PlayIntoMission(6, "Medium");
    ASSERT_EQ(Scene(), "Level6");
    ASSERT_EQ(The<EnemyManager>()->Children(), kEnemies);
    const double started = Time::Exact();
    ASSERT_TRUE(WinCitadel()) << The<EnemyManager>()->Children() << " enemies left, the player at "
                              << Where(position());
    RecordProperty("gameSeconds", std::to_string(Time::Exact() - started));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(CitadelTest, ThePortcullisWaitsForItsWindlassAndTheInnerDoorForTheYardsGarrison) {
    EnterQuietly(/*keepYard=*/true);
    const auto raised = [&] { return ObjectNamed("Portcullis")->FindChild("Bars")->transform().localPosition().y; };
    const auto swing = [&] {
        return std::abs(AngleBetween(0, ObjectNamed("Door")->FindChild("Leaf")->transform().localEuler().y));
    };

    StandAt(Marker("Gateway"));
    StepSeconds(2);
    EXPECT_LT(raised(), 0.1f) << "it rose with its windlass whole";
    Take(WeaponID::SwatRifle);
    LookAt(ObjectNamed("Windlass")->transform().position() + kUp * 0.5f);
    Fire(1);
    EXPECT_TRUE(StepUntil([&] { return raised() > 2; }, 5)) << "it stayed down";

    // The inner door stays locked while one soldier of the yard or its walls lives, and opens to a player before it
    // once none does.
    const Ref<doorOpen> door = ObjectNamed("Door")->Get<doorOpen>();
    const auto garrison = [&] {
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& enemy : SceneRoot("Enemies")->children()) {
            if (enemy->Get<EnemyAreaID>()) found.push_back(enemy);
        }
        return found;
    };
    const std::vector<Ref<Object>> guards = garrison();
    ASSERT_FALSE(guards.empty());
    for (size_t i = 0; i + 1 < guards.size(); ++i) Destroy(guards[i]);
    StepSeconds(1.5f);
    EXPECT_FALSE(door->unlocked) << "it unlocked with " << guards.back()->name() << " alive";
    Destroy(guards.back());
    StepSeconds(1.5f);
    EXPECT_TRUE(door->unlocked);
    EXPECT_LT(swing(), 1) << "it opened with nobody before it";
    StandAt(Marker("Inner gate"));
    StepSeconds(2);
    EXPECT_GT(swing(), 45) << "it stayed shut";
}

TEST_F(CitadelTest, TheTankKeepsToTheCourtThoughTheInnerDoorStandsOpen) {
    EnterQuietly();
    ObjectNamed("Door")->SetActive(false);
    const Ref<Object> tank = SceneRoot("Enemies")->FindChild("Tank");
    tank->SetActive(true);
    Step();
    const Ref<NavMeshAgent> agent = tank->Get<NavMeshAgent>();
    ASSERT_TRUE(agent->HeadFor(Marker("Goal")));
    EXPECT_EQ(agent->pathStatus(), PathStatus::Complete) << "it cannot cross its own court";
    ASSERT_TRUE(agent->HeadFor(Marker("Outer yard")));
    EXPECT_EQ(agent->pathStatus(), PathStatus::Partial) << "it drives through the inner gate";
}

TEST_F(CitadelTest, ASwimmerInTheMoatClimbsOutByTheLaddersOntoTheBankAndTheCauseway) {
    EnterQuietly();
    for (const auto& [ladder, toward] : {std::pair{"Town bank west", kBack}, {"Causeway east", kLeft}}) {
        SCOPED_TRACE(ladder);
        const Vec3 foot = ObjectNamed(ladder)->transform().position();
        StandAt(Vec3(foot.x, -4, foot.z) - toward * 1.5f);
        StepSeconds(1);
        EXPECT_LT(feet().y, -2) << "in the water";
        // A climber looks up the ladder, and steps off at its top.
        LookAt(position() + toward * 4.0f + kUp * 4.0f);
        KeyDown("W");
        EXPECT_TRUE(StepUntil([&] { return feet().y > -0.2f && !walker().climbing; }, 8))
            << "still in the moat at " << Where(position());
        KeyUp("W");
        StepSeconds(1);
        EXPECT_GT(feet().y, -0.2f) << "fell back at " << Where(position());
    }
}

TEST_F(CitadelTest, TheHoistCarriesAPlayerFromTheYardToTheWallWalk) {
    EnterQuietly();
    const Ref<Object> cage = SceneRoot("Hoist")->FindChild("Cage");
    ASSERT_TRUE(StepUntil([&] { return cage->transform().position().y < 0.5f; }, 20)) << "it never came down";
    StandAt(cage->transform().position() + kUp * 0.2f);
    // The cage turns back at once at the top, so the rider leans toward the walk on the way up.
    LookAt(position() + kBack * 4.0f);
    KeyDown("W");
    EXPECT_TRUE(StepUntil([&] { return feet().y > 7.8f && position().z < 58.5f; }, 12))
        << "not on the wall walk, at " << Where(position());
    KeyUp("W");
    StepSeconds(1);
    EXPECT_NEAR(feet().y, 8, 0.2f) << "fell back, at " << Where(position());
}

TEST_F(CitadelTest, EverythingPlacedCanBeWalkedToFromTheStart) {
    EnterQuietly();
    // With the gates open, as they will be once their locks give.
    for (const std::string_view gate : {"Portcullis", "Door"}) ObjectNamed(gate)->SetActive(false);
    Step();
    const Vec3 start = Marker("Start");
    ExpectEverythingReachable({&start, 1},
                              {{"Enemies", 1.5f},
                               {"Mines", 1.5f},
                               {"Ammo Pickups", 0.6f},
                               {"Health Pickups", 1.5f},
                               {"Weapon Pickups", 1.5f}},
                              [](const Ref<Object>& spot) {
                                  // The gunship may have lifted off its pad, where it lands again.
                                  return spot->name() == "NPC-Helicopter" ? Flat(spot->transform().position())
                                                                          : spot->transform().position();
                              });
}

}  // namespace
}  // namespace tessera
