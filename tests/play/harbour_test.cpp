#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "game/services/analytics/level_analytics.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// The quays in the order that the way takes them, each by the marker on it that the way reaches first.
constexpr std::string_view kQuays[] = {"Start", "Warehouses", "Upper quay", "Mole"};

std::string Where(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

/// The player on the harbour's fish quay, with nothing that fights back or goes off.
class HarbourTest : public RangeTest {
protected:
    void SetUp() override {
        Enter("Level2");
        for (const std::string_view group : {"Enemies", "Barrels"}) {
            if (const Ref<Object> parent = SceneRoot(group)) parent->SetActive(false);
        }
        Step();
    }

    float feet() { return walker().capsule->bounds().min.y; }

    Vec3 Marker(std::string_view path) {
        const Ref<Object> marker = ObjectNamed("Route")->FindChild(path);
        if (!marker) throw Error("there is no marker {}", path);
        return marker->transform().position();
    }

    /// Whether a walk on the mesh leads from one point to within that distance of the other.
    static bool Walkable(Vec3 from, Vec3 to, float reach) {
        const NavigationPath path = Navigation::FindPath(from, to);
        return path.status == PathStatus::Complete && !path.corners.empty() && Length(path.corners.back() - to) < reach;
    }

    /// Holds W while looking that way and that many degrees up, for that long or until `until` comes true. Whether it
    /// did.
    bool Push(
        Vec3 toward, float lookUp, float seconds, const std::function<bool()>& until = [] { return false; }) {
        const Vec3 ahead = Normalized(Flat(toward - eye().position()));
        LookAt(eye().position() + ahead + kUp * std::tan(Radians(lookUp)));
        KeyDown("W");
        const bool came = StepUntil(until, seconds);
        KeyUp("W");
        return came;
    }
};

TEST_F(HarbourTest, EachQuayIsCutOffFromTheNextAndHoldsEverythingPlacedOnIt) {
    for (size_t quay = 0; quay + 1 < std::size(kQuays); ++quay) {
        EXPECT_FALSE(Walkable(Marker(kQuays[quay]), Marker(kQuays[quay + 1]), 3))
            << kQuays[quay] << " leads on foot to " << kQuays[quay + 1];
    }
    struct Group {
        std::string_view name;
        /// How near the path must end: ammunition is walked into, while solid things stand in the way of the mesh.
        float reach;
    };
    for (const Group& group : {Group{"Enemies", 1.5f},
                               {"Barrels", 1.5f},
                               {"Breakables", 1.5f},
                               {"Crates", 1.5f},
                               {"Ammo Pickups", 0.6f},
                               {"Health Pickups", 1.5f}}) {
        const Ref<Object> parent = SceneRoot(group.name);
        ASSERT_TRUE(parent && !parent->children().empty()) << group.name;
        for (const Ref<Object>& spot : parent->children()) {
            const Vec3 there = spot->transform().position();
            EXPECT_TRUE(std::ranges::any_of(
                kQuays, [&](std::string_view quay) { return Walkable(Marker(quay), there, group.reach); }))
                << spot->name() << " at " << Where(there) << " stands on no quay";
        }
    }
}

TEST_F(HarbourTest, LaddersLeadOutOfTheWaterOnlyOntoTheLowerQuays) {
    // A ladder onto the upper quay or the mole would be a way round the ledge or the crate.
    const float lower = Marker("Warehouses").y;
    for (const Ref<Object>& ladder : SceneRoot("Ladders")->children()) {
        const float top = ladder->Get<BoxCollider>()->bounds().max.y;
        EXPECT_NEAR(top, lower + 1.2f, 0.1f) << ladder->name();
    }
}

TEST_F(HarbourTest, ASwimmerInTheBreachGetsOutOnlyByTheLadder) {
    const Vec3 ladder = Marker("Ladder");
    // Off the fish quay's broken end, and into the water.
    StandAt(Marker("Breach"));
    Push(ladder, 0, 1.5f);
    ASSERT_TRUE(StepUntil([&] { return walker().swimming; }, 2)) << Where(position());
    // Along the far wall, away from the ladder, the quay stays out of reach.
    Push(ladder + Vec3(-8, 0, 0), 55, 6);
    EXPECT_TRUE(walker().inWater) << Where(position());
    EXPECT_LT(feet(), -1) << Where(position());
    // At the ladder the swimmer climbs out onto the warehouse quay.
    ASSERT_TRUE(Push(ladder, 0, 6, [&] { return walker().climbing; })) << Where(position());
    const Vec3 quay = Marker("Warehouses");
    EXPECT_TRUE(Push(quay, 55, 6, [&] { return !walker().climbing && std::abs(feet() - quay.y) < 0.15f; }))
        << Where(position());
    EXPECT_FALSE(walker().inWater);
}

TEST_F(HarbourTest, TheLedgePullsThePlayerOntoTheUpperQuayAndIsArmedAgainFromBelow) {
    const Ref<BoxCollider> ledge = ObjectNamed("Ledge")->Get<BoxCollider>();
    // Beside the ledge the face is too high to walk up.
    StandAt(Marker("Under the ledge") + Vec3(8, 0, 0));
    Push(Marker("Upper quay") + Vec3(8, 0, 0), 0, 2);
    EXPECT_LT(feet(), 0.5f);

    StandAt(Marker("Under the ledge"));
    Push(Marker("Upper quay"), 0, 2.5f);
    StepSeconds(0.5f);
    EXPECT_NEAR(feet(), Marker("Upper quay").y, 0.15f) << Where(position());
    EXPECT_FALSE(ledge->enabled());
    StandAt(Marker("Under the ledge") - Vec3(0, 0, 3));
    EXPECT_TRUE(ledge->enabled());
}

TEST_F(HarbourTest, TheMolesWallIsTooHighToWalkUpWithoutACrate) {
    StandAt(Marker("Crate") - Vec3(0, 0, 1.5f));
    Push(Marker("Mole"), 0, 3);
    EXPECT_LT(feet(), Marker("Crate").y + 0.5f) << Where(position());
}

TEST_F(HarbourTest, ASwimmerWhoHeadsOutToSeaGoesOnFromTheStart) {
    const Ref<UIManager> ui = The<UIManager>();
    StandAt({40, -2, 60});
    EXPECT_FALSE(ui->saveMe->object().activeInScene());
    Push({80, -2, 60}, 0, 12);
    ASSERT_TRUE(StepUntil([&] { return ui->saveMe->object().activeInScene(); }, 8)) << Where(position());
    StepSeconds(1.1f);
    Click("Continue");
    StepSeconds(1);
    EXPECT_LT(Length(Flat(position() - Marker("Start"))), 1);
}

class HarbourCampaignTest : public CampaignPilot {};

TEST_F(HarbourCampaignTest, ANewPlayerWinsTheHarbourOnMediumByWayOfItsWaterLadderLedgeAndCrate) {
    driver();
    Store::SetInt("levelUnlocked2", 1);
    PlayIntoMission(2, "Medium");
    ASSERT_EQ(Scene(), "Level2");
    const double start = Time::Exact();
    ASSERT_TRUE(WinHarbour()) << "stopped at " << Where(position());
    RecordProperty("gameSeconds", fmt::format("{:.0f}", Time::Exact() - start));
    EXPECT_LE(The<LevelAnalytics>()->deathAds, 1) << "more than the free continue";
}

}  // namespace
}  // namespace tessera
