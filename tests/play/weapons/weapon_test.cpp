/*
 * Plays weapons on a firing range through simulated keys and mouse and checks what a shot does to
 * the clip, the reserve, the camera, the HUD and the target. A test takes a weapon, overwrites its
 * public fields to reach the state it needs, steps the game and compares. Targets are flat slabs
 * ahead of the eye whose layer and components vary, and damage is read as the health they have
 * lost. The sniper tests build on the same helpers and add a wave manager, whose special-shot flag
 * brings on the bullet camera and stops time. Several checks hang on exact waits, so a changed
 * pause can alter what a later line measures.
 */
#include "engine/base/files.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/widgets/controls/slider.h"
#include "game/core/layers.h"
#include "game/enemies/framework/head_shot.h"
#include "game/enemies/framework/stats.h"
#include "game/enemies/helicopter/helicopter_damage.h"
#include "game/enemies/helicopter/helicopter_movement_controller.h"
#include "game/enemies/tank/tank_damaged.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/levels/objects/breakable_object.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/pickups/pickups.h"
#include "game/player/view/ironsights.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/ui_manager.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

// High enough to take many hits, so damage can be read as the difference from it. A float holds
// whole numbers of this size exactly.
constexpr float kFullHealth = 10000;

class WeaponTest : public RangeTest {
protected:
    /// How many bullets leave the clip while the trigger is held that long.
    int Shots(float seconds) {
        // The count is the drop in the clip, so a reload that fills the clip during the hold would
        // make it too small or even negative.
        const int before = weapon().bulletsLeft;
        Fire(seconds);
        const int fired = before - weapon().bulletsLeft;
        // The pause comes after the count is taken: bullets that leave during it are missing from
        // the result, and tests that time a reload must reckon with these 0.3 s.
        StepSeconds(0.3f);
        return fired;
    }

    bool reloading() { return The<Ironsights>()->reloading; }
    bool hitMarkerShows() { return The<UIGamePlay>()->crosshairsHit->active(); }
    void Sprint(bool on) {
        // Both keys stay down until the call with false, so a test that goes on to shoot has to
        // release them itself.
        driver().SetKey("W", on);
        driver().SetKey("Left Shift", on);
    }

    /// A slab across the line of fire, too large to miss.
    Ref<Object> Slab(int layer, const std::string& name = "Slab", float distance = 6) {
        // The slab is centred on the eye and placed along the fixed forward axis, not along the
        // view. A test that has turned the camera must aim at it. No step is taken here.
        const Ref<Object> slab = Object::Create(name);
        slab->SetLayer(layer);
        slab->transform().SetPosition(eye().position() + kForward * distance);
        slab->Add<BoxCollider>()->SetSize({6, 6, 0.2f});
        return slab;
    }

    Ref<Stats> GiveHealth(const Ref<Object>& object) {
        // The maximum is set in the callback handed to Add, and a frame passes before the caller
        // reads the health. Lost relies on the health starting at this maximum.
        const Ref<Stats> stats = object->Add<Stats>([](Stats& fresh) { fresh.maxHealth = kFullHealth; });
        Step();
        return stats;
    }
    Ref<Stats> Enemy(float distance = 6) { return GiveHealth(Slab(Layer::kEnemy, "Enemy", distance)); }
    // Rounded so that tests can compare with whole damage figures. It holds only for targets that
    // got their health from GiveHealth.
    static int Lost(const Ref<Stats>& stats) { return RoundToInt(kFullHealth - stats->Health()); }
};

TEST(WeaponValuesTest, AnUpgradeShortensTheDelayAndLeavesTheSightsAlone) {
    const Weapon::Values base{30, 0.1f, 100, 55};
    const Weapon::Values upgrade{5, 0.02f, 10, 40};
    const auto expect = [](const Weapon::Values& got, int damage, float delay, float range) {
        EXPECT_EQ(got.damage, damage);
        EXPECT_FLOAT_EQ(got.fireRate, delay);
        EXPECT_EQ(got.range, range);
        EXPECT_EQ(got.fov, 55);
    };
    // Damage and range add up, 30 + 5 and 100 + 10, but fireRate is a delay, so the upgrade's is
    // taken off: 0.1 - 0.02 = 0.08. Subtracting turns each sign round, and the upgrade's fov of 40
    // is used in neither.
    expect(base + upgrade, 35, 0.08f, 110);
    expect(base - upgrade, 25, 0.12f, 90);
}

TEST_F(WeaponTest, EachPressOfTheModeKeyTurnsToTheNextFireMode) {
    Take(WeaponID::SwatRifle);
    // Each round starts one frame later against the physics steps, which some frames lack.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        weapon().bulletsLeft = weapon().bulletsPerClip;
        Step();
        // fireRate is the delay between shots, so its inverse is the number expected in one
        // second. The tolerance of one covers a shot at the edge of the hold.
        EXPECT_NEAR(Shots(1), 1 / weapon().fireRate(), 1);
        Press("B");
        EXPECT_EQ(Shots(1), 1);
        Press("B");
        EXPECT_EQ(Shots(1), 3);
        // The modes go round from automatic to single to burst. This third press returns to
        // automatic, which the first check of the next round depends on.
        Press("B");
        Step(2);
    }
}

TEST_F(WeaponTest, ATapFiresAWholeBurstAndTheUseKeyFiresToo) {
    Take(WeaponID::SwatRifle);
    // Two presses lead from automatic past single fire to bursts.
    for (int press = 0; press < 2; ++press) {
        Press("B");
        Step(5);
    }
    // The trigger is only tapped, and the second that follows gives the rest of the burst time to
    // leave. Holding the use key for a second then adds one burst and no more, which makes six.
    Fire();
    StepSeconds(1);
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 3);
    Hold("F", 1);
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip - 6);
}

TEST_F(WeaponTest, AClipIsReloadedFromWhatIsLeftOfTheReserve) {
    Take(WeaponID::SwatRifle);
    // Five in the clip and ten in reserve are what the reload has to work with, so it ends at 15/0
    // with the reserve used up.
    weapon().bulletsLeft = 5;
    weapon().ammo = 10;
    Press("R");
    // Holding the trigger in mid-reload fires nothing. The display still reads 5/10 afterwards,
    // because the rounds change over at the end of the reload and not at the key press.
    EXPECT_EQ(Shots(0.5f), 0);
    EXPECT_TRUE(Shows("AMMO: 5/10"));
    StepSeconds(weapon().reloadTime);
    EXPECT_TRUE(Shows("AMMO: 15/0"));
    EXPECT_NEAR(The<UIManager>()->m_AmmoBar->value(), 15.0f / static_cast<float>(weapon().bulletsPerClip), 0.001f);
    EXPECT_EQ(Shots(0.05f), 1);
}

TEST_F(WeaponTest, ADryWeaponGetsFreeAmmunitionAndReloadsByItself) {
    Take(WeaponID::Glock);
    // The last bullet with nothing in reserve: firing it starts a reload without the key, and the
    // clip comes back full although the reserve was 0.
    weapon().bulletsLeft = 1;
    weapon().ammo = 0;
    EXPECT_EQ(Shots(0.05f), 1);
    EXPECT_TRUE(reloading());
    StepSeconds(weapon().reloadTime);
    EXPECT_EQ(weapon().bulletsLeft, weapon().bulletsPerClip);
}

TEST_F(WeaponTest, ShellsGoInOneByOneAndTheLastIsFollowedByAPause) {
    Take(WeaponID::ArmySniper);
    const int clip = weapon().bulletsPerClip;
    const int reserve = weapon().ammo;
    // Two short of full, so two shells are needed. The first is in as soon as the key has been
    // pressed, the second one reloadTime later.
    weapon().bulletsLeft = clip - 2;
    Press("R");
    EXPECT_EQ(weapon().bulletsLeft, clip - 1);
    StepSeconds(weapon().reloadTime + 0.1f);
    EXPECT_EQ(weapon().bulletsLeft, clip);
    EXPECT_FALSE(reloading()) << "the last shell ends the reload before the step that tidies up";
    // The reload flag is already down here, yet the trigger does nothing until reloadLastTime has
    // gone by as well.
    EXPECT_EQ(Shots(0.05f), 0);
    StepSeconds(weapon().reloadLastTime);
    EXPECT_EQ(Shots(0.05f), 1);
    // Shots come out of the clip, so the reserve is down only by the two shells loaded.
    EXPECT_EQ(weapon().ammo, reserve - 2);
}

TEST_F(WeaponTest, AReloadStepOfNothingStillLoadsAShell) {
    // A step of 0 is treated as one shell, so the clip goes from 1 to 2. Without that a reload
    // would never get any further.
    inventory()[WeaponID::ArmySniper]->bulletsToReload = 0;
    Take(WeaponID::ArmySniper);
    weapon().bulletsLeft = 1;
    Press("R");
    EXPECT_EQ(weapon().bulletsLeft, 2);
}

TEST_F(WeaponTest, AReloadBegunOnTheWayDownEndsWithTheWeaponPutAway) {
    Take(WeaponID::SwatRifle);
    weapon().bulletsLeft = 5;
    // The first key puts the weapon away, and the second starts a reload while it is still on its
    // way down.
    Press("H");
    Press("R");
    // Without a reload under way, the final check that none is left would pass for nothing.
    ASSERT_TRUE(reloading());
    StepSeconds(1);
    ASSERT_EQ(weapon().id, WeaponID::Unarmed);
    EXPECT_FALSE(reloading());
}

TEST_F(WeaponTest, TheTriggerBreaksOffAReloadOnceTwoShellsAreIn) {
    Take(WeaponID::ArmySniper);
    // An empty clip starts the reload by itself, so no key is pressed here.
    weapon().bulletsLeft = 0;
    Step(3);
    // Too early: with fewer than two shells in, the trigger leaves the reload running. One
    // reloadTime later the same press ends it.
    Fire();
    EXPECT_TRUE(reloading());
    StepSeconds(weapon().reloadTime);
    Fire();
    EXPECT_FALSE(reloading());
    StepSeconds(0.1f);
    Fire();
    // Time enough for two more shells. Two in the clip less the one fired leaves one, so a count
    // of two or more would mean that the shot never left or that loading went on.
    StepSeconds(2 * weapon().reloadTime);
    EXPECT_LT(weapon().bulletsLeft, 2);
}

TEST_F(WeaponTest, ASprintLowersTheGunWhichTakesAMomentToComeUpAgain) {
    Take(WeaponID::SwatRifle);
    Sprint(true);
    StepSeconds(1);
    EXPECT_TRUE(weapon().sprintAnimState);
    EXPECT_EQ(Shots(0.3f), 0);
    Sprint(false);
    StepSeconds(1);
    EXPECT_FALSE(weapon().sprintAnimState);
    EXPECT_EQ(Shots(0.05f), 1);
}

TEST_F(WeaponTest, ASprintFinishesALateReloadAndAbandonsAnEarlyOneUnlessThePlayerAskedForIt) {
    // sprintAt is a share of the weapon's reloadTime. fullAtOnce is checked 0.3 s into the sprint
    // and fullLater a further 0.8 of a reloadTime on, with the sprint keys still down.
    struct Case {
        bool asked;
        float sprintAt;
        bool fullAtOnce;
        bool fullLater;
    };
    Take(WeaponID::SwatRifle);
    // Sprinting carries the player forward, so each case ends by going back to this point, taken
    // 1.1 below position().
    const Vec3 start = position() + kDown * 1.1f;
    // At 0.6 of the reload the sprint completes it on the spot. At 0.2 it is dropped for good if
    // it began by itself, but one that the player asked for still fills the clip later on.
    for (const Case& c :
         {Case{false, 0.6f, true, true}, Case{false, 0.2f, false, false}, Case{true, 0.2f, false, true}}) {
        SCOPED_TRACE(fmt::format("asked {}, at {}", c.asked, c.sprintAt));
        // An empty clip reloads unasked, while one bullet left keeps the reload waiting for the
        // key. That is how the two kinds are told apart.
        weapon().bulletsLeft = c.asked ? 1 : 0;
        if (c.asked) Press("R");
        StepSeconds(c.sprintAt * weapon().reloadTime);
        Sprint(true);
        StepSeconds(0.3f);
        EXPECT_FALSE(reloading());
        EXPECT_EQ(weapon().bulletsLeft == weapon().bulletsPerClip, c.fullAtOnce);
        StepSeconds(0.8f * weapon().reloadTime);
        EXPECT_EQ(weapon().bulletsLeft == weapon().bulletsPerClip, c.fullLater);
        Sprint(false);
        StepSeconds(5);
        StandAt(start);
    }
}

TEST_F(WeaponTest, AimingTightensTheSpreadAndShotsClimb) {
    Take(WeaponID::TommyGun);
    const Ref<Stats> enemy = Enemy();
    std::vector<Vec3> shots;
    enemy->onDamage().Add(nullptr, [&](float, Vec3 direction, Vec3) { shots.push_back(direction); });
    // A direction is one unit ahead plus its stray.
    const auto widestStray = [&] {
        float widest = 0;
        // The squared length is 1 plus the squared stray: strays of 0.3 and 0.4 on the two axes
        // give 1.25, hence 0.5. The exchange empties the list, so each phase is measured alone. A
        // square just under 1 through rounding gives NaN, which std::max passes over because
        // widest is its first argument.
        for (const Vec3& shot : std::exchange(shots, {})) widest = std::max(widest, std::sqrt(SquaredLength(shot) - 1));
        return widest;
    };
    // Aimed fire may stray by a third of shotSpread on each of two axes, and the corner of that
    // square lies √2 times as far out. A spread of 0.06 gives 0.02 an axis and a limit of about
    // 0.028.
    const float aimedLimit = weapon().shotSpread / 3 * std::sqrt(2.0f);

    Fire(1);
    EXPECT_GT(widestStray(), aimedLimit);
    EXPECT_GT(eye().forward().y, 0.01f);
    Aim(true);
    Fire(1);
    // With no hits recorded the widest stray would be 0 and pass the limit unnoticed, so a fair
    // number of shots is required first.
    ASSERT_GT(shots.size(), 5u);
    EXPECT_LE(widestStray(), aimedLimit);
    Aim(false);
    Press("Left Ctrl");
    StepSeconds(1);
    ASSERT_TRUE(walker().crouched);
    Fire(0.2f);
    Weapon& held = weapon();
    // The field is looked up by its name at run time, so renaming it breaks this line without a
    // compile error.
    EXPECT_FLOAT_EQ(TypeOf<Weapon>().FindField("shotSpreadAmt")->Get(&held).AsFloat(), held.shotSpread * 0.75f)
        << "crouching takes a quarter off";
}

TEST_F(WeaponTest, TheKickIsSteadiestAimedOrProneAndWildestCrouchingOnTheMove) {
    StandAt({0, 0, 15});
    Take(WeaponID::Glock);
    // How far one shot tips the camera up, as a share of the weapon's own kick: a kick of k moves the camera a tenth of
    // the way to between 1.5 k and 2 k, and the camera begins to come back in the same frame.
    const auto kick = [&] {
        const float before = eye().localEuler().x;
        float most = 0;
        driver().SetMouseButton(MouseButton::Left, true);
        // The highest tilt over six frames is kept rather than the last one, since the camera is
        // already on its way back.
        for (int frame = 0; frame < 6; ++frame) {
            Step();
            most = std::max(most, AngleBetween(eye().localEuler().x, before));
        }
        driver().SetMouseButton(MouseButton::Left, false);
        // Lets the camera settle, because the next call measures from wherever it then stands.
        StepSeconds(1);
        return most / (0.1f * weapon().kickUp);
    };
    const auto expectKick = [&](float times, std::string_view stance) {
        const float share = kick();
        // A full kick gives a share of 1.5 to 2, and the lower bound of 1.4 leaves room for the
        // return within the frame. Standing, with a factor of 1.75, the share must lie between
        // 2.45 and 3.5.
        EXPECT_GE(share, 1.4f * times) << stance;
        EXPECT_LE(share, 2 * times) << stance;
    };

    expectKick(1.75f, "standing");
    Aim(true);
    expectKick(1, "aimed");
    Aim(false);
    Press("C");
    StepSeconds(1);
    expectKick(1, "prone");
    Press("Left Ctrl");
    StepSeconds(1);
    ASSERT_TRUE(walker().crouched);
    expectKick(1.75f, "crouched");
    KeyDown("W");
    StepSeconds(0.3f);
    expectKick(2.75f, "crouched and walking");
}

TEST_F(WeaponTest, RecoilGrowsFromTheFirstShotPastTheThreshold) {
    Take(WeaponID::Glock);
    weapon().useRecoilIncrease = weapon().useViewClimb = true;
    // With a threshold of 2 the first two shots climb equally and the third climbs more.
    weapon().shotsBeforeRecoil = 2;
    // Leaves no chance in the sideways climb.
    weapon().viewClimbSide = 0;
    weapon().viewClimbRight = 1;
    std::vector<float> climbs;
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_EQ(Shots(0.05f), 1);
        // Taking the recoil and setting it to zero after each shot keeps the climbs from adding
        // up.
        climbs.push_back(std::exchange(player().MouseLookComponent->recoilX, 0.0f));
    }
    EXPECT_FLOAT_EQ(climbs[1], climbs[0]);
    EXPECT_GT(climbs[2], climbs[1]);
}

TEST_F(WeaponTest, AnAimedShotLandsUnderTheCrosshair) {
    Take(WeaponID::ArmySniper);
    const Ref<Stats> enemy = Enemy(25);
    // At 25 units a half width of 0.15 is about a third of a degree, so only a shot that follows
    // the crosshair closely can hit.
    enemy->Get<BoxCollider>()->SetSize(Vec3(0.3f));
    // Off the forward axis, so a shot that ignored the turned view would miss.
    enemy->transform().Move({1, 1, 0});
    Aim(true);
    LookAt(enemy->transform().position());
    Fire();
    EXPECT_EQ(Lost(enemy), weapon().damage());
}

TEST_F(WeaponTest, TheSnipersFlashIsLitButUnseenWhileTheEyeIsInTheScope) {
    Take(WeaponID::ArmySniper);
    const Ref<Object> flash = weapon().muzzleFlash;
    for (const bool aimed : {true, false}) {
        Aim(aimed);
        Fire();
        // The flash is switched on in both cases. In the scope it is its object that is inactive,
        // which hides it without touching the drawable.
        EXPECT_TRUE(flash->Get<Drawable>()->enabled()) << aimed;
        EXPECT_EQ(flash->activeInScene(), !aimed);
        StepSeconds(1.5f);
    }
}

TEST_F(WeaponTest, OnlySomeWeaponsScoreHeadShotsAndOnlyTheOthersHurtVehicles) {
    for (const WeaponID id : {WeaponID::Glock, WeaponID::TommyGun}) {
        Take(id);
        const bool heads = id == WeaponID::Glock;
        const Ref<Stats> enemy = Enemy(8);
        // The head stands at 6 and the body at 8, so the bullet meets the head first. The damage
        // still arrives at the Stats of the parent.
        const Ref<Object> head = Slab(Layer::kWeakSpot, "Head");
        head->SetParent(&enemy->object());
        const Ref<HeadShot> marker = head->Add<HeadShot>();
        Step();
        Shots(0.05f);
        EXPECT_EQ(Lost(enemy), heads ? weapon().headshotDamage : weapon().damage());
        EXPECT_EQ(marker->isHeadShot, heads);
        DestroyNow(&enemy->object());

        const Ref<Object> part = Slab(Layer::kWeakSpot, "TankHull");
        const Ref<HelicopterDamage> helicopter = part->Add<HelicopterDamage>();
        helicopter->health = 100;
        // This shot finds the helicopter component alone. The tank component is added only
        // afterwards, so the next shot finds both.
        Shots(0.05f);
        const Ref<TankDamaged> tank = part->Add<TankDamaged>();
        tank->health = 100;
        tank->damageDealt = 1;
        Shots(0.05f);
        EXPECT_EQ(tank->health, heads ? 100 : 100 - weapon().damage());
        // Equal health means that the helicopter was hit once, by the first shot: with the tank
        // component present, the second shot went to the tank and not to both.
        EXPECT_EQ(helicopter->health, tank->health);
        DestroyNow(part);

        // A helicopter's health is on its body, above the part that is hit.
        const Ref<Object> body = Object::Create("NPC-Helicopter");
        const Ref<HelicopterDamage> airframe = body->Add<HelicopterDamage>();
        airframe->health = 100;
        const Ref<Object> rotor = Slab(Layer::kWeakSpot, "TankRotor");
        rotor->SetParent(body);
        Step();
        Shots(0.05f);
        EXPECT_EQ(airframe->health, heads ? 100 : 100 - weapon().damage());
        DestroyNow(body);
        StepSeconds(0.5f);
    }
}

TEST_F(WeaponTest, TheLayerDecidesWhoReceivesAHit) {
    Take(WeaponID::Glock);
    // One object carries every kind of receiver, so between shots nothing but its layer decides
    // which of them reacts.
    const Ref<Object> slab = Slab(Layer::kScenery);
    const Ref<Stats> stats = GiveHealth(slab);
    const auto helicopter = slab->Add<HelicopterMovementController>();
    const auto breakable = slab->Add<BreakableObjectNew>();
    slab->Add<ExplosiveObject>()->stats = stats;
    slab->Add<AmmoPickupC17>();
    const auto shoot = [&](int layer) {
        slab->SetLayer(layer);
        EXPECT_EQ(Shots(0.05f), 1);
    };

    shoot(Layer::kScenery);
    shoot(Layer::kShootable);
    // Two shots and the loss of one: just one of the two layers passes the hit on to the breakable
    // object, and neither reaches the health.
    EXPECT_EQ(breakable->hitPoints, 150 - weapon().damage());
    EXPECT_EQ(Lost(stats), 0);
    shoot(Layer::kEnemy);
    EXPECT_EQ(Lost(stats), weapon().damage());
    EXPECT_EQ(helicopter->health, 95);
    // This has to come last, since the hit destroys the slab and the reference then tests false.
    shoot(Layer::kShotPickup);
    EXPECT_FALSE(slab);
}

TEST_F(WeaponTest, EveryPelletPassesThroughWaterForOneBullet) {
    Take(WeaponID::Glock);
    weapon().projectileCount = 8;
    // Two water surfaces lie before the enemy at 6. The first has the tag as well as the layer,
    // the second the layer alone, and neither may stop a pellet.
    Slab(Layer::kWater, "Surface", 3)->SetTag(std::string(Tag::kWater));
    Slab(Layer::kWater, "Depths", 4);
    const Ref<Stats> enemy = Enemy();
    EXPECT_EQ(Shots(0.05f), 1);
    // Each of the eight pellets deals the full damage, while the clip is charged a single bullet.
    EXPECT_EQ(Lost(enemy), 8 * weapon().damage());
}

TEST_F(WeaponTest, TheHitMarkerGoesAfterAMomentOrWithItsWeapon) {
    Take(WeaponID::Glock);
    Slab(Layer::kScenery, "Wall", 8);
    Fire();
    EXPECT_FALSE(hitMarkerShows());
    StepSeconds(0.3f);
    // The enemy at 6 stands in front of the wall at 8, so the next shot hits it instead.
    Enemy();
    Fire();
    EXPECT_TRUE(hitMarkerShows());
    StepSeconds(0.3f);
    EXPECT_FALSE(hitMarkerShows());
    Fire();
    ASSERT_TRUE(hitMarkerShows());
    // The marker is still showing at this point and must go at once, with no step in between.
    weapon().object().SetActive(false);
    EXPECT_FALSE(hitMarkerShows());
}

TEST_F(WeaponTest, ASwingLandsAfterItsDelayWithinReachAndCostsNoAmmunition) {
    const Ref<Weapon> club = inventory()[WeaponID::Glock];
    // With a swing delay the pistol acts as a club: 40 damage, half a second between swings and a
    // reach of 2.
    club->meleeSwingDelay = 0.3f;
    club->SetValues({40, 0.5f, 2, 60});
    Take(WeaponID::Glock);
    const Ref<Stats> enemy = Enemy(4);
    Fire();
    StepSeconds(1);
    // From 4 units, out of reach, to 1.5, within it. The total of 40 further down also shows that
    // the first swing did no harm.
    enemy->transform().Move(kBack * 2.5f);
    Fire();
    EXPECT_EQ(Lost(enemy), 0);
    StepSeconds(0.4f);
    EXPECT_EQ(Lost(enemy), 40);
    EXPECT_EQ(club->bulletsLeft, club->bulletsPerClip);
}

TEST_F(WeaponTest, BankedAmmunitionJoinsTheReserveOnce) {
    const int reserve = inventory()[WeaponID::Glock]->ammo;
    // The amount is banked before the weapon is taken out. Taking it adds the 20 to the reserve
    // and sets the bank to 0, so they cannot be counted again.
    Store::SetInt("Glock", 20);
    Take(WeaponID::Glock);
    EXPECT_EQ(weapon().ammo, reserve + 20);
    EXPECT_EQ(Store::GetInt("Glock"), 0);
}

class SniperShotTest : public WeaponTest {
protected:
    // Enters a scene of its own without calling the base SetUp: a copy of the range's file under
    // another name. The source must exist, as the result of reading it is used unchecked.
    void SetUp() override {
        WriteResource("scenes/dev/SniperRange.json", *ReadFile(SourceResources() / "scenes/dev/Range.json"));
        Enter("SniperRange");
        waves = Object::Create("Waves")->Add<ABTest_HordeModeManager>();
        // Running, it would set the flag from its roster each frame; here the test sets it.
        waves->SetEnabled(false);
        Take(WeaponID::ArmySniper);
        enemy = Enemy(20);
    }
    // Goes by the name of the spawned object. If that name changed, the checks for no camera would
    // still pass and only those that expect one would fail.
    static bool CameraFollows() { return static_cast<bool>(Find::ByName("Bullet Camera(Clone)")); }

    Ref<ABTest_HordeModeManager> waves;
    Ref<Stats> enemy;
};

TEST_F(SniperShotTest, TheCameraFollowsTheBulletToTheLastEnemyWhileTimeStands) {
    Fire();
    EXPECT_FALSE(CameraFollows());
    StepSeconds(1.5f);

    waves->isSpecialShot = true;
    Fire(0.2f);
    // One ordinary and one special shot, both at normal damage. The second has already counted
    // while the camera is still on its way.
    EXPECT_EQ(Lost(enemy), 2 * weapon().damage());
    EXPECT_TRUE(CameraFollows());
    EXPECT_LT(Time::Scale(), 0.001f);
    ASSERT_TRUE(StepUntil([] { return !CameraFollows(); }, 2));
    // Time may need longer than the camera to return to normal, so it is waited for separately.
    EXPECT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 2));
    EXPECT_FALSE(Find::ByName("Followed Bullet(Clone)"));
}

TEST_F(SniperShotTest, TheBulletCameraKeepsTheBulletAndItsTargetInViewWhicheverWayItFlies) {
    // An ordinary shot at the fixture's enemy, which is then removed so that each slab below is
    // the target of its own special shot.
    Fire();
    StepSeconds(1.5f);
    Destroy(enemy->object());
    // Each way with a distance short of the range's walls and of the rifle's reach.
    const std::pair<Vec3, float> shots[] = {
        {kForward, 19}, {-kForward, 7}, {kRight, 15}, {-kRight, 15}, {Normalized(Vec3(-1, 0.25f, 1)), 18}};
    for (const auto& [way, distance] : shots) {
        SCOPED_TRACE(testing::Message() << "toward " << way.x << ", " << way.y << ", " << way.z);
        const Ref<Object> slab = Object::Create("Enemy");
        slab->SetLayer(Layer::kEnemy);
        slab->transform().SetPosition(eye().position() + way * distance);
        slab->transform().Face(way);
        slab->Add<BoxCollider>()->SetSize({6, 6, 0.2f});
        GiveHealth(slab);
        LookAt(slab->transform().position());
        // A full clip each time keeps a reload from getting in the way of the special shot.
        weapon().bulletsLeft = weapon().bulletsPerClip;
        waves->isSpecialShot = true;
        Fire();
        ASSERT_TRUE(CameraFollows());
        const Ref<Object> camera = ObjectNamed("Bullet Camera(Clone)");
        const Ref<Camera> lens = camera->Child(0)->Get<Camera>();
        int frames = 0;
        for (; camera->activeInScene() && frames < 120; ++frames) {
            const Ref<Object> bullet = Find::ByName("Followed Bullet(Clone)");
            for (const Vec3& point : {slab->transform().position(), bullet ? bullet->transform().position() : Vec3()}) {
                const Vec3 seen = lens->ToViewport(point);
                // In view means ahead of the lens, with z above 0, and between 0 and 1 both across
                // and up.
                ASSERT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                    << "out of view at frame " << frames << ": " << seen.x << ", " << seen.y << ", " << seen.z;
            }
            Step();
        }
        // A camera that vanished at once would skip the loop and its checks, so some frames of
        // flight are required.
        EXPECT_GT(frames, 5);
        ASSERT_TRUE(StepUntil([] { return Time::Scale() == 1; }, 3));
        Destroy(slab);
        StepSeconds(1.5f);
    }
}

TEST_F(SniperShotTest, PuttingTheRifleAwayGivesTheViewBack) {
    waves->isSpecialShot = true;
    Fire();
    ASSERT_TRUE(CameraFollows());
    // Switching the rifle off takes the camera away without a step. Normal time is awaited only
    // after the rifle is active again.
    weapon().object().SetActive(false);
    EXPECT_FALSE(CameraFollows());
    weapon().object().SetActive(true);
    EXPECT_TRUE(StepUntil([] { return Time::Scale() == 1; }));
}

}  // namespace
}  // namespace tessera
