#include "engine/audio/audio_source.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/storage/store.h"
#include "engine/widgets/layout/canvas.h"
#include "game/player/water/drag_rigidbody.h"
#include "game/services/analytics/level_analytics.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/campaign/campaign_pilot.h"

namespace tessera {
namespace {

/// The quays in the order that the way takes them, each by the marker on it that the way reaches first.
constexpr std::string_view kQuays[] = {"Start", "Warehouses", "Upper quay", "Mole"};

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
    std::vector<Vec3> quays;
    for (const std::string_view quay : kQuays) quays.push_back(Marker(quay));
    ExpectEverythingReachable(quays, {{"Enemies", 1.5f},
                                      {"Barrels", 1.5f},
                                      {"Breakables", 1.5f},
                                      {"Crates", 1.5f},
                                      {"Ammo Pickups", 0.6f},
                                      {"Health Pickups", 1.5f}});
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
    EXPECT_LT(SoleHeight(), -1) << Where(position());
    // At the ladder the swimmer climbs out onto the warehouse quay.
    ASSERT_TRUE(Push(ladder, 0, 6, [&] { return walker().climbing; })) << Where(position());
    const Vec3 quay = Marker("Warehouses");
    EXPECT_TRUE(Push(quay, 55, 6, [&] { return !walker().climbing && std::abs(SoleHeight() - quay.y) < 0.15f; }))
        << Where(position());
    EXPECT_FALSE(walker().inWater);
}

TEST_F(HarbourTest, TheLedgePullsThePlayerOntoTheUpperQuayAndIsArmedAgainFromBelow) {
    const Ref<BoxCollider> ledge = ObjectNamed("Ledge")->Get<BoxCollider>();
    // Beside the ledge the face is too high to walk up.
    StandAt(Marker("Under the ledge") + Vec3(8, 0, 0));
    Push(Marker("Upper quay") + Vec3(8, 0, 0), 0, 2);
    EXPECT_LT(SoleHeight(), 0.5f);

    StandAt(Marker("Under the ledge"));
    Push(Marker("Upper quay"), 0, 2.5f);
    StepSeconds(0.5f);
    EXPECT_NEAR(SoleHeight(), Marker("Upper quay").y, 0.15f) << Where(position());
    EXPECT_FALSE(ledge->enabled());
    StandAt(Marker("Under the ledge") - Vec3(0, 0, 3));
    EXPECT_TRUE(ledge->enabled());
}

TEST_F(HarbourTest, TheMolesWallIsTooHighToWalkUpWithoutACrate) {
    StandAt(Marker("Crate") - Vec3(0, 0, 1.5f));
    Push(Marker("Mole"), 0, 3);
    EXPECT_LT(SoleHeight(), Marker("Crate").y + 0.5f) << Where(position());
}

TEST_F(HarbourTest, UnderWaterNoneOfTheAirsSoundsGoesOn) {
    const std::vector<Ref<AudioSource>> air = ObjectNamed("Atmosphere")->GetAll<AudioSource>();
    ASSERT_EQ(air.size(), 2u);
    for (const Vec3& feet : {Vec3(40, -6.5f, 60), Marker("Start")}) {
        StandAt(feet);
        StepSeconds(0.5f);
        const bool under = walker().holdingBreath;
        EXPECT_EQ(under, feet.y < -5);
        for (size_t i = 0; i < air.size(); ++i)
            EXPECT_NE(air[i]->playing(), under) << "source " << i + 1 << " at " << Where(feet);
    }
}

TEST_F(HarbourTest, ASwimmerWhoHeadsOutToSeaGoesOnFromTheStart) {
    StandAt({40, -2, 60});
    EXPECT_FALSE(SaveMeShown());
    Push({80, -2, 60}, 0, 12);
    ASSERT_TRUE(StepUntil([&] { return SaveMeShown(); }, 8)) << Where(position());
    AnswerSaveMe("Continue");
    StepSeconds(1);
    EXPECT_LT(Length(Flat(position() - Marker("Start"))), 1);
}

TEST_F(HarbourTest, TheUpperQuayKeepsItsCratesAndOneLostInTheSeaComesBack) {
    // The only way onto the mole is a crate from the upper quay: no climb back up may be needed to find one.
    const float quay = Marker("Upper quay").y;
    std::vector<Ref<Rigidbody>> crates;
    for (const Ref<Object>& crate : SceneRoot("Crates")->children()) {
        if (crate->transform().position().y > quay) crates.push_back(crate->Get<Rigidbody>());
    }
    ASSERT_GE(crates.size(), 3u);
    for (const Ref<Object>& barrel : SceneRoot("Barrels")->children()) {
        for (const Ref<Rigidbody>& crate : crates) {
            EXPECT_GT(Length(barrel->transform().position() - crate->transform().position()), 9)
                << barrel->name() << " can blow " << crate->object().name() << " away";
        }
    }
    // Along the sea edge a crate pushed east meets the parapet.
    for (float z = 80.5f; z < 116; z += 1) {
        EXPECT_TRUE(Physics::CastRay({12.5f, quay + 0.5f, z}, {1, 0, 0}, 2, LayerMask::All())) << "open at z " << z;
    }
    // One that goes over it anyway, and sinks, comes back where it lay.
    const Ref<Rigidbody> crate = crates.front();
    const Vec3 home = crate->transform().position();
    crate->MoveTo({20, -1, 100});
    ASSERT_TRUE(StepUntil([&] { return crate->transform().position().y < -5; }, 4)) << "it sinks";
    ASSERT_TRUE(StepUntil([&] { return crate->transform().position().y > quay; }, 8));
    StepSeconds(1);
    EXPECT_LT(Length(crate->transform().position() - home), 0.3f) << Where(crate->transform().position());
}

/// Carrying and throwing a crate, on each device.
class HarbourCarryTest : public HarbourTest, public testing::WithParamInterface<InputDevice> {
protected:
    Ref<Object> Button(std::string_view name) { return The<UIGamePlay>()->object().FindBelow(name); }
    void Finger(int finger, PointerPhase phase, std::string_view button) {
        driver().MoveFinger(finger, phase, CanvasToPixel(Button(button)->transform().position()));
        StepSeconds(0.2f);
    }
    void Carry(bool down) {
        if (GetParam() == InputDevice::KeysAndMouse) driver().SetKey("Z", down);
        if (GetParam() == InputDevice::Gamepad) driver().SetPadButton("back", down);
        if (GetParam() == InputDevice::Touch) Finger(1, down ? PointerPhase::Down : PointerPhase::Up, "Carry");
        StepSeconds(0.3f);
    }
    /// How fast the crate leaves.
    float Throw(const Ref<Rigidbody>& crate) {
        const Vec2 pixel = CanvasToPixel(Button("Throw")->transform().position());
        if (GetParam() == InputDevice::KeysAndMouse) driver().SetKey("X", true);
        if (GetParam() == InputDevice::Gamepad) driver().SetPadAxis("righttrigger", 1);
        if (GetParam() == InputDevice::Touch) driver().MoveFinger(3, PointerPhase::Down, pixel);
        Step(2);
        const float speed = Length(crate->velocity());
        if (GetParam() == InputDevice::KeysAndMouse) driver().SetKey("X", false);
        if (GetParam() == InputDevice::Gamepad) driver().SetPadAxis("righttrigger", 0);
        if (GetParam() == InputDevice::Touch) driver().MoveFinger(3, PointerPhase::Up, pixel);
        Step();
        return speed;
    }
    void WalkBack(bool on) {
        constexpr Vec2 kOnStick{200, 450};
        if (GetParam() == InputDevice::KeysAndMouse) driver().SetKey("S", on);
        if (GetParam() == InputDevice::Gamepad) driver().SetPadAxis("lefty", on ? 1 : 0);
        if (GetParam() == InputDevice::Touch) {
            driver().MoveFinger(0, on ? PointerPhase::Down : PointerPhase::Up, kOnStick);
            Step();
            if (on) driver().MoveFinger(0, PointerPhase::Move, kOnStick + Vec2(0, 150));
        }
    }
    bool Shown(std::string_view button) { return Button(button)->activeInScene(); }
};

TEST_P(HarbourCarryTest, ACrateIsTakenCarriedAndThrownAndTheTouchButtonsShowOnlyWhileTheyServe) {
    const Ref<Rigidbody> crate = ObjectNamed("Crate 5")->Get<Rigidbody>();
    const Vec3 at = crate->transform().position();
    StandAt(Vec3(at.x, Marker("Upper quay").y, at.z - 1.7f));
    if (GetParam() == InputDevice::Touch) {
        driver().MoveFinger(2, PointerPhase::Down, {760, 200});
        driver().MoveFinger(2, PointerPhase::Up, {760, 200});
    }
    LookAt(at + Vec3(0, 0, -6));
    StepSeconds(0.3f);
    EXPECT_FALSE(Shown("Carry")) << "looking away";
    LookAt(at);
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown("Carry"));
    EXPECT_FALSE(Shown("Throw")) << "before it is held";

    Carry(true);
    ASSERT_EQ(The<DragRigidbody>()->Held(), crate);
    EXPECT_TRUE(Shown("Throw"));
    // Backward, with the crate in tow.
    WalkBack(true);
    StepSeconds(0.8f);
    WalkBack(false);
    EXPECT_EQ(The<DragRigidbody>()->Held(), crate);
    EXPECT_LT(crate->transform().position().z, at.z - 1) << Where(crate->transform().position());
    // Up, to throw it far; on a touch screen another finger turns the view.
    if (GetParam() == InputDevice::Touch) {
        constexpr Vec2 kOnView{640, 450};
        driver().MoveFinger(2, PointerPhase::Down, kOnView);
        for (int frame = 1; frame <= 20; ++frame) {
            driver().MoveFinger(2, PointerPhase::Move, kOnView - Vec2(0, 15 * frame));
            Step();
        }
        driver().MoveFinger(2, PointerPhase::Up, kOnView - Vec2(0, 300));
    } else {
        LookAt(eye().position() + Vec3(0, 2, 10));
    }
    StepSeconds(0.2f);
    EXPECT_GT(eye().forward().y, 0.1f);
    ASSERT_EQ(The<DragRigidbody>()->Held(), crate);
    EXPECT_GT(Throw(crate), 6);
    EXPECT_FALSE(The<DragRigidbody>()->Held());
    Carry(false);
    StepSeconds(2);
    EXPECT_FALSE(Shown("Throw"));
}

INSTANTIATE_TEST_SUITE_P(Each, HarbourCarryTest,
                         testing::Values(InputDevice::KeysAndMouse, InputDevice::Touch, InputDevice::Gamepad),
                         [](const auto& info) { return EnumName(info.param); });

class HarbourCampaignTest : public CampaignPilot {};

TEST_F(HarbourCampaignTest, ANewPlayerWinsTheHarbourOnMedium) {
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
