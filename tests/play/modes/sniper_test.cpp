#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/layers.h"
#include "game/enemies/framework/enemy.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/levels/pickups/pickups.h"
#include "game/levels/runner/platform_conveyor.h"
#include "game/ui/hud/ui_game_play.h"
#include "tests/driver/wave_pilot.h"

namespace tessera {
namespace {

/// What the player can shoot at: a soldier of the roster or a helicopter, by the middle of its body.
struct Mark {
    Ref<Component> body;
    Vec3 aim;
};

/// A player who picks the sniper modes from the menu and holds out for ten waves by keys and mouse alone: from the
/// deck or the truck's bed, through the scope, taking up the supplies within reach and shooting drops for more.
class SniperTest : public WavePilotTest {
protected:
    /// Fights until the result screen offers the way on. Whether it did in that many seconds.
    bool WinTheWaves(float seconds) {
        const double deadline = Time::ExactReal() + seconds;
        while (Time::ExactReal() < deadline) {
            if (Shows("Next")) return true;
            if (SaveMeShown()) {
                ++continues;
                AnswerSaveMe("Continue");
                continue;
            }
            if (Find::ByName("Followed Bullet(Clone)")) {
                WatchTheBullet();
                continue;
            }
            Resupply();
            if (const std::optional<Mark> target = NearestInSight()) {
                Engage(*target);
            } else {
                StepSeconds(0.25f);
            }
        }
        return Shows("Next");
    }

    /// What the fight came to, for a failure's message.
    std::string Standings() {
        return fmt::format("in wave {} with {} rounds, {} health, {} continues and {} shots; {} soldiers left",
                           waves().currentWave + 1, weapon().ammo + weapon().bulletsLeft, player().hitPoints, continues,
                           shots, Find::AllByType<Enemy>().size());
    }

    void LeaveForTheLevelSelect() {
        EXPECT_LE(continues, 1);
        Click("Next");
        if (StepUntil([&] { return Shows("Not now"); }, 1)) Click("Not now");
        ASSERT_TRUE(StepUntil([&] { return Scene() == "LevelSelect"; }, 5));
    }

    /// The HUD as the sniper scene leaves it, in the level select, and again in the first mission, which is where it
    /// must be whole: every control back where it was, the stick and its touch area too, and the mode's own gone.
    void ExpectTheHudWholeOnIntoTheFirstMission(const UIGamePlay& hud) {
        ExpectTheHudWhole(hud);
        StartMission(1);
        ASSERT_EQ(Scene(), "Level1");
        EXPECT_TRUE(hud.object().activeInScene());
        ExpectTheHudWhole(hud);
    }

    int continues = 0;
    /// Shots that the camera followed.
    int bulletShots = 0;
    int shots = 0;

private:
    void ExpectTheHudWhole(const UIGamePlay& hud) {
        const std::string where = Scene();
        for (const Ref<Object>& shown :
             {hud.runButton, hud.staminaButton, hud.jumputton, hud.weaponswap1, hud.weaponswap2, hud.zoomButton1,
              ObjectNamed("joystick_top_a"), ObjectNamed("joystick_bottom")}) {
            EXPECT_TRUE(shown->active()) << shown->name() << " in " << where;
        }
        for (const Ref<Object>& hidden : {hud.zoomButton2, hud.strafearrows, hud.crosshairsAim}) {
            EXPECT_FALSE(hidden->active()) << hidden->name() << " in " << where;
        }
        const Ref<Image> area = ObjectNamed("joystick_area")->Get<Image>();
        EXPECT_TRUE(area->catchesPointers && area->object().active()) << "the stick's touch area in " << where;
    }

    /// Seconds between two looks at the target.
    static constexpr float kGlance = 0.1f;
    /// The height of a drop's box above its foot.
    static constexpr float kDropMiddle = 0.45f;
    /// Glances that the view trails a target by.
    static constexpr float kLeadSteps = 2;

    /// The nearest soldier of the roster or living helicopter that is in sight.
    std::optional<Mark> NearestInSight() {
        std::optional<Mark> best;
        const auto consider = [&](const Ref<Component>& body) {
            const Vec3 aim = AimPoint(body);
            if (!InSight(aim)) return;
            if (!best || Distance(aim, eye().position()) < Distance(best->aim, eye().position()))
                best = Mark{body, aim};
        };
        for (const Ref<Stats>& stats : Find::AllByType<Stats>()) {
            if (stats->Alive() && stats->Get<Enemy>()) consider(stats);
        }
        for (const Ref<HelicopterMovementController>& helicopter : Find::AllByType<HelicopterMovementController>()) {
            if (helicopter->isNotDeadYet) consider(helicopter);
        }
        return best;
    }

    /// The middle of what is seen of it.
    static Vec3 AimPoint(const Ref<Component>& body) {
        const Ref<Collider> collider = body->Get<Collider>();
        if (!collider) return body->transform().position();
        return body->transform().position() + kUp * (collider->bounds().center().y - collider->bounds().min.y) * 1.2f;
    }

    bool Standing(const Mark& target) {
        if (!target.body) return false;
        if (const Ref<Stats> stats = target.body->Get<Stats>()) return stats->Alive();
        const Ref<HelicopterMovementController> helicopter = target.body->Get<HelicopterMovementController>();
        return helicopter && helicopter->isNotDeadYet;
    }

    /// Aims through the scope, leading a target that walks, and fires.
    void Engage(Mark target) {
        driver().SetMouseButton(MouseButton::Right, true);
        const double giveUp = Time::ExactReal() + 8;
        Vec3 last = AimPoint(target.body);
        while (Standing(target) && Time::ExactReal() < giveUp && !Find::ByName("Followed Bullet(Clone)") &&
               !SaveMeShown()) {
            if (!InSight(AimPoint(target.body))) break;
            if (weapon().bulletsLeft <= 0) {
                if (weapon().ammo <= 0) break;
                Press("R");
                StepSeconds(1.5f);
                if (!Standing(target)) break;
                last = AimPoint(target.body);
                continue;
            }
            // Leads a walking target by as far as it goes while the view catches up.
            const Vec3 now = AimPoint(target.body);
            const Vec3 lead = now + (now - last) * kLeadSteps;
            last = now;
            TurnToward(lead, 0.8f);
            StepSeconds(kGlance);
            // One that reaches the depot is gone between two glances.
            if (!Standing(target)) break;
            const Vec3 there = AimPoint(target.body);
            if (OnTarget(there + (there - last) * 0.5f)) {
                Fire(0.05f);
                ++shots;
            }
        }
        driver().SetMouseButton(MouseButton::Right, false);
    }

    /// Whether the line of sight passes within 0.12 of that point, well inside a body.
    bool OnTarget(Vec3 aim) {
        const Vec3 toward = aim - eye().position();
        return Angle(eye().forward(), toward) < glm::degrees(std::atan(0.12f / Length(toward)));
    }

    /// The last enemy of a wave falls to a shot that the camera follows while time all but stands still.
    void WatchTheBullet() {
        driver().SetMouseButton(MouseButton::Right, false);
        ++bulletShots;
        const Ref<Object> camera = ObjectNamed("Bullet Camera(Clone)");
        EXPECT_TRUE(camera && camera->activeInScene()) << "the camera is not on the bullet";
        EXPECT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 20)) << "time did not come back";
    }

    /// Takes up the supplies within reach by the use key when the rounds or the health run low, or else shoots a drop.
    void Resupply() {
        const bool dry = weapon().ammo + weapon().bulletsLeft < 6;
        const bool hurt = player().hitPoints < 45;
        if (!dry && !hurt) return;
        const std::vector<Ref<Component>> supplies = Supplies(dry);
        for (const Ref<Component>& pickup : supplies) {
            if (pickup->object().layer() == Layer::kShotPickup) continue;
            LookAt(pickup->Get<Collider>()->bounds().center());
            return Press("F");
        }
        for (const Ref<Component>& pickup : supplies) {
            if (InSight(pickup->transform().position() + kUp * kDropMiddle)) return Snipe(pickup);
        }
    }

    /// Shoots a drop, which stands still, through the scope.
    void Snipe(const Ref<Component>& pickup) {
        const Vec3 aim = pickup->transform().position() + kUp * kDropMiddle;
        driver().SetMouseButton(MouseButton::Right, true);
        const double giveUp = Time::ExactReal() + 4;
        while (pickup && Time::ExactReal() < giveUp && weapon().bulletsLeft > 0) {
            TurnToward(aim, 0.8f);
            StepSeconds(kGlance);
            if (OnTarget(aim)) {
                Fire(0.05f);
                StepSeconds(1);
            }
        }
        driver().SetMouseButton(MouseButton::Right, false);
    }

private:
    std::vector<Ref<Component>> Supplies(bool rounds) {
        std::vector<Ref<Component>> found;
        if (rounds) {
            for (const Ref<AmmoPickupC17>& box : Find::AllByType<AmmoPickupC17>()) found.push_back(box);
            for (const Ref<WeaponPickupC17>& rifle : Find::AllByType<WeaponPickupC17>()) found.push_back(rifle);
        } else {
            for (const Ref<HealthPickup>& kit : Find::AllByType<HealthPickup>()) found.push_back(kit);
        }
        std::ranges::sort(found, {},
                          [&](const Ref<Component>& each) { return Distance(each->transform().position(), feet()); });
        return found;
    }
};

TEST_F(SniperTest, FromTheTowerThePlayerHoldsTheDepotForTenWavesAndFindsTheHudWholeAgain) {
    PlayIntoMode("level2", "Level1SniperDefence");
    const UIGamePlay& hud = *The<UIGamePlay>();
    EXPECT_FALSE(hud.runButton->active());
    EXPECT_FALSE(hud.zoomButton1->active());
    EXPECT_TRUE(hud.zoomButton2->active());
    EXPECT_FALSE(hud.strafearrows->active());
    ASSERT_TRUE(StepUntil([&] { return weapon().id == WeaponID::ArmySniper; }, 3)) << "the rifle did not come to hand";

    ASSERT_TRUE(WinTheWaves(20 * 60)) << Standings();
    EXPECT_EQ(waves().currentWave, 9);
    ExpectModeLength();
    EXPECT_GE(bulletShots, 5) << "most waves end on a followed shot";
    LeaveForTheLevelSelect();
    ExpectTheHudWholeOnIntoTheFirstMission(hud);
}

TEST_F(SniperTest, FromTheTruckThePlayerShakesOffTenWavesAndFindsTheHudWholeAgain) {
    PlayIntoMode("level1", "Level1SniperVehicleDefence");
    const UIGamePlay& hud = *The<UIGamePlay>();
    EXPECT_FALSE(hud.runButton->active());
    EXPECT_FALSE(hud.zoomButton2->active());
    EXPECT_TRUE(hud.strafearrows->active());
    EXPECT_TRUE(hud.crosshairsAim->active());
    ASSERT_TRUE(StepUntil([&] { return weapon().id == WeaponID::ArmySniper; }, 3)) << "the rifle did not come to hand";

    ASSERT_TRUE(WinTheWaves(20 * 60)) << Standings();
    EXPECT_EQ(waves().currentWave, 9);
    ExpectModeLength();
    LeaveForTheLevelSelect();
    ExpectTheHudWholeOnIntoTheFirstMission(hud);
}

/// The post and what the enemy makes of it when nobody shoots.
class TowerTest : public WavePilotTest {
protected:
    void SetUp() override { Enter("Level1SniperDefence"); }
    /// Plays until that comes true, with the player kept alive so that the wave walks as far as it can. Whether it did
    /// in that many seconds.
    bool HoldOut(float seconds, const std::function<bool()>& until) {
        for (float left = seconds; left > 0; left -= 0.25f) {
            if (until()) return true;
            player().hitPoints = 100;
            StepSeconds(0.25f);
        }
        return until();
    }
};

TEST_F(TowerTest, WhereverTheFirstWaveStopsShortOfTheDepotItStandsInSightOfThePost) {
    ObjectNamed("Goal")->SetActive(false);
    // Without the goal the first wave never ends, so those three are all that come; two minutes bring them to a halt.
    HoldOut(120, [] { return false; });
    ASSERT_EQ(Find::AllByType<Enemy>().size(), 3u);
    for (const Ref<Enemy>& soldier : Find::AllByType<Enemy>()) {
        const Vec3 middle = soldier->Get<Collider>()->bounds().center();
        EXPECT_TRUE(InSight(middle)) << soldier->object().name()
                                     << fmt::format(" hides at ({:.1f}, {:.1f}, {:.1f})", middle.x, middle.y, middle.z);
    }
}

TEST_F(TowerTest, ASoldierWhoReachesTheDepotLeavesTheRosterSoThatTheWaveEndsUnfought) {
    ASSERT_TRUE(HoldOut(150, [&] { return waves().currentWave == 1; })) << Find::AllByType<Enemy>().size() << " left";
}

TEST_F(TowerTest, EveryPlaceThatADropCanFallIsInSightOfThePostSoThatAShotCollectsIt) {
    for (const Ref<Transform>& point : waves().objectsSpawnPoints) {
        // A drop lands up to 5.5 along x from its point; its box is 0.9 high.
        for (float along = 0; along <= 5.5f; along += 0.25f) {
            const Vec3 middle = point->position() + Vec3(along, 0.45f, 0);
            EXPECT_TRUE(InSight(middle)) << point->object().name() << " hides a drop " << along << " along";
        }
    }
}

TEST_F(TowerTest, APickupThatThePlayerHasNoRoomForSaysSoForAWhileAndStays) {
    const Ref<Object> kit = ObjectNamed("Health 1");
    player().hitPoints = player().maximumHitPoints;
    EXPECT_FALSE(Shows("Already full"));
    LookAt(kit->Get<Collider>()->bounds().center());
    Press("F");
    EXPECT_TRUE(Shows("Already full"));
    StepSeconds(2.2f);
    EXPECT_FALSE(Shows("Already full"));
    EXPECT_TRUE(kit->activeInScene());
}

/// The player on the truck's bed, the road rolling by, before the first wave comes near.
class TruckTest : public RangeTest {
protected:
    void SetUp() override {
        Enter("Level1SniperVehicleDefence");
        ASSERT_TRUE(The<UIGamePlay>()->strafearrows->active());
    }
    Transform& truck() { return ObjectNamed("Truck")->transform(); }
    /// Holds a strafe key that long, lets go and plays a frame more.
    void Strafe(const std::string& key, float seconds) {
        KeyDown(key);
        StepSeconds(seconds);
        KeyUp(key);
        Step();
    }
};

TEST_F(TruckTest, TheSoldiersWhoCatchUpStandClearOfTheBedWhereverTheStrafeTakesIt) {
    // Nobody shoots: the first wave closes in and halts by the truck.
    for (float left = 90; left > 0; left -= 0.25f) {
        player().hitPoints = 100;
        StepSeconds(0.25f);
    }
    ASSERT_FALSE(Find::AllByType<Enemy>().empty());
    const Ref<Collider> bed = ObjectNamed("Bed")->Get<Collider>();
    for (const std::string key : {"D", "A"}) {
        // Across from one limit to the other, looking at every step of the way.
        KeyDown(key);
        for (int frame = 0; frame < 5 * 60; ++frame) {
            player().hitPoints = 100;
            Step();
            for (const Ref<Enemy>& soldier : Find::AllByType<Enemy>()) {
                ASSERT_FALSE(soldier->Get<Collider>()->bounds().Overlaps(bed->bounds()))
                    << soldier->object().name() << " is inside the bed at z " << soldier->transform().position().z
                    << " with the truck at " << truck().position().z;
            }
        }
        KeyUp(key);
    }
}

TEST_F(TruckTest, DropsLieInsideTheBedAndRideWithTheTruckAcrossTheRoad) {
    ABTest_HordeModeManager& waves = *The<ABTest_HordeModeManager>();
    const auto drops = [] {
        std::vector<Ref<Collider>> found;
        const auto take = [&](const Ref<Component>& pickup) {
            if (pickup->object().layer() == Layer::kShotPickup && pickup->object().name() != "Sniper Rifle")
                found.push_back(pickup->Get<Collider>());
        };
        for (const Ref<AmmoPickupC17>& box : Find::AllByType<AmmoPickupC17>()) take(box);
        for (const Ref<HealthPickup>& kit : Find::AllByType<HealthPickup>()) take(kit);
        for (const Ref<WeaponPickupC17>& rifle : Find::AllByType<WeaponPickupC17>()) take(rifle);
        return found;
    };
    // A third of the draws drop nothing; forty leave a good many of each kind, far along the bed and near.
    for (int draw = 0; draw < 40; ++draw) waves.SpawnObject();
    ASSERT_GE(drops().size(), 10u);

    Strafe("D", 4);
    const Vec3 truckAt = truck().position();
    const Bounds bed = ObjectNamed("Bed")->Get<Collider>()->bounds();
    const float cab = ObjectNamed("Cab")->Get<Collider>()->bounds().max.x;
    const float tailgate = ObjectNamed("Tailgate")->Get<Collider>()->bounds().min.x;
    const float left = ObjectNamed("Left side")->Get<Collider>()->bounds().min.z;
    const float right = ObjectNamed("Right side")->Get<Collider>()->bounds().max.z;
    for (const Ref<Collider>& drop : drops()) {
        const Bounds box = drop->bounds();
        const std::string name = fmt::format("{} at x {:.2f} on the truck at z {:.2f}", drop->object().name(),
                                             drop->transform().position().x - truckAt.x, truckAt.z);
        EXPECT_NEAR(box.min.y, bed.max.y, 0.01f) << name;
        EXPECT_GE(box.min.x, cab) << name;
        EXPECT_LE(box.max.x, tailgate) << name;
        EXPECT_GE(box.min.z, right) << name;
        EXPECT_LE(box.max.z, left) << name;
    }
}

TEST_F(TruckTest, TheStrafeKeysCarryTheTruckUpToEachLimitAndNoFurtherWithThePlayerAboard) {
    const float height = position().y;
    // 0.08 a frame: the limit is tested before each step, so the truck ends less than a step beyond it.
    Strafe("A", 3);
    EXPECT_GE(truck().position().z, 2.4f);
    EXPECT_LT(truck().position().z, 2.4f + 0.08f);
    // The same keys walk the player across the bed, as far as its side.
    EXPECT_LT(std::abs(position().z - truck().position().z), 1.4f);
    EXPECT_NEAR(position().y, height, 0.05f);
    const float held = truck().position().z;
    Strafe("A", 0.5f);
    EXPECT_EQ(truck().position().z, held);

    Strafe("D", 0.5f);
    EXPECT_NEAR(truck().position().z, held - 30 * 0.08f, 0.1f);
    Strafe("D", 6);
    EXPECT_LE(truck().position().z, -2.4f);
    EXPECT_GT(truck().position().z, -2.4f - 0.08f);
    EXPECT_LT(std::abs(position().z - truck().position().z), 1.4f);
}

TEST_F(TruckTest, TheHudButtonCarriesTruckAndPlayerTogetherOnlyWhileAFingerHoldsIt) {
    const ScreenReport::ReachableControl button = ControlNamed("Strafe right");
    const float start = truck().position().z;
    const float gap = position().z - start;
    driver().MoveFinger(0, PointerPhase::Down, button.rect.center());
    StepSeconds(0.5f);
    const float moved = truck().position().z;
    EXPECT_NEAR(moved, start - 30 * 0.08f, 0.1f);
    EXPECT_NEAR(position().z - moved, gap, 0.01f);
    driver().MoveFinger(0, PointerPhase::Up, button.rect.center());
    StepSeconds(0.5f);
    EXPECT_NEAR(truck().position().z, moved, 0.09f);
}

TEST_F(TruckTest, TheRoadRollsRoundWithoutASeamOpeningBetweenItsModules) {
    std::vector<Ref<PlatformModuleController>> modules = Find::AllByType<PlatformModuleController>();
    ASSERT_EQ(modules.size(), 8u);
    const float first = modules[0]->transform().position().x;
    // Once round the whole road, 256 units at a quarter a frame, and a little more.
    bool wrapped = false;
    for (int frame = 0; frame < 1100; ++frame) {
        const float before = modules[0]->transform().position().x;
        Step();
        wrapped |= modules[0]->transform().position().x < before;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_NE(modules[0]->transform().position().x, first);
    std::vector<float> xs;
    for (const Ref<PlatformModuleController>& module : modules) xs.push_back(module->transform().position().x);
    std::ranges::sort(xs);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i] - xs[i - 1], 32) << i;
}

}  // namespace
}  // namespace tessera
