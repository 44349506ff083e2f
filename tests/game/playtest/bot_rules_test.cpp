/*
 * Checks the rules by which the bot that takes over the player chooses pickups, weapons, targets
 * and ways to move. Many tests set the bot's fields and call one of its methods directly, with no
 * frame in between, so that its own scans do not replace the inputs; others let whole frames run.
 * Tests that need the navigation agent call SwitchOn first. The distances given to the state
 * machine are squared, so 399 is just under 20 units. Results are read from the state, the agent's
 * destination, the gun's fire flag, the inventory or the warning log.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "game/player/fps_player.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/ai_player.h"
#include "game/services/rate_us_manager.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using State = AIPlayer::AIState;

/// The player's rig, and so its bot, at the middle of a walkable yard, facing +z. Half a unit beyond the yard's far
/// edge lies an island that no path reaches, but a hop does.
class BotRulesTest : public SceneTest {
protected:
    // Half of the yard's 30 units. The island is 6 deep around 18.5, so it starts at 15.5 and
    // leaves the gap of half a unit.
    static constexpr float kYardEdge = 15;

    BotRulesTest() {
        Build(R"([
            {"name": "Locator", "components": {"Locator": {}}},
            {"name": "Yard", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [30, 1, 30]}}},
            {"name": "Island", "position": [0, -0.5, 18.5], "components": {"BoxCollider": {"size": [6, 1, 6]}}},
            {"name": "Navigation", "components": {"NavigationMesh": {}}},
            {"extends": "player/rig"}])");
        Step();
    }

    AIPlayer& bot() { return *Find::ByType<AIPlayer>(); }
    PlayerWeapons& inventory() { return *Find::ByType<PlayerWeapons>(); }
    /// Where the bot's pivot is: the middle of the player's body.
    Vec3 here() { return bot().transform().position(); }

    /// Its first active frame takes the player over.
    void SwitchOn() {
        bot().isActive = true;
        Step();
        // Many tests use the agent right after this call. If the check fails it ends only this
        // helper, not the test that called it.
        ASSERT_TRUE(bot().agent && bot().agent->enabled());
    }
    Ref<Object> At(Vec3 position, std::string_view json = "{}") {
        const Ref<Object> made = Build(json);
        // Placed after it is built, so a position given in the JSON would be overwritten.
        made->transform().SetPosition(position);
        return made;
    }
    /// A body that the fire ray can strike, tagged as an enemy.
    Ref<Object> EnemyAt(Vec3 position, Vec3 size = {0.4f, 1.8f, 0.4f}) {
        // Kinematic, so that it stays where it is put, even in mid-air at the height of the bot's
        // eye. The doubled braces are how fmt writes a single one.
        return At(position, fmt::format(R"({{"name": "Soldier", "tag": "Enemy", "components": {{
            "Rigidbody": {{"isKinematic": true}}, "BoxCollider": {{"size": {}}}}}}})",
                                        ToValue(size).ToJson()));
    }
    /// Where the agent has been sent, over the ground.
    Vec2 Heading() {
        const Vec3 to = bot().agent->destination();
        return {to.x, to.z};
    }
};

/// Clears what an earlier case left: no target, no candidates, nothing remembered.
void Forget(AIPlayer& bot) {
    bot.aiState = State::Idle;
    bot.target = {};
    bot.getHit = false;
    bot.isMelee = false;
    bot.isFirstTimeWeapon = true;
    bot.messageLog.clear();
    // With every distance at kFar and no closest object, a pickup rule can hold only if the case
    // itself offers that pickup.
    bot.distanceToEnemy = bot.distanceToHealthPickup = bot.distanceToAmmoPickup = bot.distanceToWeaponPickup =
        bot.distanceToDroppedCubes = AIPlayer::kFar;
    bot.closestHeathPickup = bot.closestAmmoPickup = bot.closestWeaponPickup = bot.closestDroppedCubePickup = {};
    bot.healthPickups = bot.ammoPickups = bot.weaponPickups = bot.droppedCubesPickups = {};
    // At exactly the listening radius the last step keeps the state that the earlier steps chose.
    bot.distanceToTarget = bot.listenRadius;
    // A fire ray that misses with no target opens the dropped-cube threshold for good.
    bot.minimalSquareDistanceToDroppedCube = 5;
}

TEST_F(BotRulesTest, ItsStateMachineFetchesThePickupOfTheFirstRuleThatHoldsAndAttacksAnEnemyNearerThanTwentyUnits) {
    const Ref<Object> thing = At({0, 0, 3});
    const Ref<Transform> enemy(At({0, 0, 5})->transform());
    // Squared distances; zero means none of that kind is near.
    const struct {
        // Serves only to label a failure. Each case offers the same object for every kind of
        // pickup, so the resulting state is what tells which rule won.
        const char* name;
        float health, cube, weapon, ammo, enemy;
        bool melee, targeted, hit;
        State expected;
    } cases[] = {
        {"health", 50, 0, 0, 0, AIPlayer::kFar, false, false, false, State::PickupHealthMode},
        {"everything: health first", 50, 4, 50, 50, AIPlayer::kFar, false, false, false, State::PickupHealthMode},
        {"a dropped cube before a weapon", 0, 4, 50, 50, AIPlayer::kFar, false, false, false,
         State::PickupDroppedCubeMode},
        {"a dropped cube too far", 0, 6, 0, 0, AIPlayer::kFar, false, false, false, State::Idle},
        {"a weapon before ammunition", 0, 0, 50, 50, AIPlayer::kFar, false, false, false, State::PickupWeaponMode},
        {"ammunition", 0, 0, 0, 99, AIPlayer::kFar, false, false, false, State::PickupAmmoMode},
        {"ammunition too far", 0, 0, 0, 100, AIPlayer::kFar, false, false, false, State::Idle},
        {"an enemy within 400 units", 50, 4, 50, 50, 150000, false, false, false, State::Idle},
        {"under attack", 50, 4, 50, 50, AIPlayer::kFar, false, false, true, State::Idle},
        {"an enemy within 400 units, targeted", 0, 0, 50, 0, 150000, false, true, false, State::Attack},
        // The enemy's squared distance against the plain 400.
        {"an enemy just nearer than 20 units", 0, 0, 0, 0, 399, false, false, false, State::Attack},
        {"an enemy just beyond 20 units", 0, 0, 0, 0, 401, false, false, false, State::Idle},
        {"a blade and a first weapon near an enemy", 0, 0, 50, 0, 100, true, false, false, State::PickupWeaponMode},
    };
    // An enemy at 150000 is about 387 units away, inside 400, whose square is 160000, and that is
    // enough to hold back all four pickups; with a target the same distance leads to Attack. A
    // cube at 4 is fetched and one at 6 is not, because the threshold is a squared 5.
    AIPlayer& ai = bot();
    for (const auto& each : cases) {
        Forget(ai);
        // A distance of zero leaves what Forget set, which is kFar and no object. Otherwise the
        // distance, the closest object and the list are filled together, so that they agree with
        // each other as they would after a scan.
        const auto offer = [&](float distance, float& remembered, Ref<Object>& closest, std::vector<Ref<Object>>& all) {
            if (distance == 0) return;
            remembered = distance;
            closest = thing;
            all = {thing};
        };
        offer(each.health, ai.distanceToHealthPickup, ai.closestHeathPickup, ai.healthPickups);
        offer(each.cube, ai.distanceToDroppedCubes, ai.closestDroppedCubePickup, ai.droppedCubesPickups);
        offer(each.weapon, ai.distanceToWeaponPickup, ai.closestWeaponPickup, ai.weaponPickups);
        offer(each.ammo, ai.distanceToAmmoPickup, ai.closestAmmoPickup, ai.ammoPickups);
        ai.distanceToEnemy = each.enemy;
        ai.isMelee = each.melee;
        ai.getHit = each.hit;
        if (each.targeted) ai.target = enemy;
        // Called directly rather than through a frame, so that the distances set above are the
        // ones it judges.
        ai.stateMachine();
        EXPECT_EQ(ai.aiState, each.expected) << each.name << ": " << EnumName(ai.aiState);
    }
    // Forget empties the log before each case, so this message comes from the last case alone: a
    // blade in hand and a weapon pickup at 50, taken even though an enemy stands 10 units away.
    EXPECT_EQ(ai.messageLog, "Pickup first weapon");
}

TEST_F(BotRulesTest, FindingItemsItHealsWhenDyingAndOtherwiseChasesOrFetchesWhatItsClipLacks) {
    SwitchOn();
    AIPlayer& ai = bot();
    FPSPlayer& player = *Find::ByType<FPSPlayer>();
    const Ref<Weapon> gun = inventory().SpawnWeapon(WeaponID::M1911);
    // Made active by assignment, so that the clip checked below is the one of this gun, holding 5.
    inventory().activeWeapon = gun;
    gun->bulletsLeft = 5;
    gun->ammo = 50;
    // The three pickups lie in different corners of the yard, so the heading alone tells which one
    // was chosen.
    const Ref<Object> health = At({4, 0, 4});
    const Ref<Object> ammo = At({-4, 0, 4});
    const Ref<Object> weapon = At({4, 0, -4});
    const struct {
        const char* name;
        float hitPoints;
        int ammoPercentage;
        bool ammoPickup;
        Ref<Object> expected;
    } cases[] = {
        {"dying", 0, 0, true, health},
        {"a clip short of the share", 100, 100, true, ammo},
        {"no ammunition pickup", 100, 100, false, weapon},
    };
    for (const auto& each : cases) {
        Forget(ai);
        ai.closestHeathPickup = health;
        ai.closestAmmoPickup = each.ammoPickup ? ammo : Ref<Object>();
        ai.closestWeaponPickup = weapon;
        // The dying case has a share of 0, which any clip passes, so it is the hit points that
        // send it to the health pickup. The other two have full health and a share of 100, which a
        // clip of 5 falls short of; without an ammunition pickup the choice falls to the weapon.
        player.hitPoints = each.hitPoints;
        ai.minimumAmmoPercentage = each.ammoPercentage;
        ai.FindItems();
        const Vec3 to = each.expected->transform().position();
        EXPECT_THAT(Heading(), IsNear(Vec2(to.x, to.z), 0.3f)) << each.name;
    }

    // With the default share every clip passes, and it goes back to chasing.
    Forget(ai);
    player.hitPoints = 100;
    ai.minimumAmmoPercentage = 0;
    ai.aiState = State::FindItems;
    ai.FindItems();
    EXPECT_EQ(ai.aiState, State::Chase);
}

TEST_F(BotRulesTest, ItRetreatsToTheLeftThenToTheRightThenBackAndToTheSideOfTheWaysAsItsSideCellsFill) {
    SwitchOn();
    AIPlayer& ai = bot();
    // These matter in the last case, with both side cells full, where the bot goes 5 back and 5
    // towards +x.
    ai.ways = {1, 1};
    // It has no collider and stands outside the yard: what counts for the retreat is that a cell
    // holds an object.
    const Ref<Object> wall = At({0, 0, -20});
    const Vec3 right = ai.transform().right();
    const struct {
        bool leftFull, rightFull;
        Vec3 offset;
    } cases[] = {
        {false, false, -right * 5.0f},
        {false, true, -right * 5.0f},
        {true, false, right * 5.0f},
        {true, true, Vec3(5, 0, -5)},
    };
    for (const auto& each : cases) {
        // Retreat clears this flag, as checked at the end of the loop, so it is set again for each
        // case.
        ai.canRetreat = true;
        ai.detectionArray.assign(9, {});
        // Cell 6 is the bot's left and cell 2 its right. With only the right one full, it still
        // goes left, just as when both are free.
        if (each.leftFull) ai.detectionArray[6] = wall;
        if (each.rightFull) ai.detectionArray[2] = wall;
        ai.Retreat();
        const Vec3 to = here() + each.offset;
        EXPECT_THAT(Heading(), IsNear(Vec2(to.x, to.z), 0.3f)) << each.leftFull << each.rightFull;
        EXPECT_FALSE(ai.canRetreat);
    }
}

TEST_F(BotRulesTest, FiveSecondsInAttackWithoutALockSendItIntoRetreatAndOnlyALockedFrameStartsTheClockAgain) {
    AIPlayer& ai = bot();
    ai.aiState = State::Attack;
    ai.TargetNoLocked = true;
    const struct {
        float clock;
        State expected;
    } cases[] = {{0, State::Attack}, {ai.timeNoLockMax - 0.1f, State::Attack}, {ai.timeNoLockMax, State::Retreat}};
    // A tenth below the limit it stays in Attack, and at the limit itself it retreats. No frame is
    // stepped between the calls, so the clock starts from the value that the case gives.
    for (const auto& each : cases) {
        ai.aiState = State::Attack;
        ai.timeNoLock = each.clock;
        ai.SetNoTarget();
        EXPECT_EQ(ai.aiState, each.expected) << each.clock;
    }
    // The clock still stands at the limit from the last case, so going back to Attack leads
    // straight into another retreat.
    ai.aiState = State::Attack;
    ai.SetNoTarget();
    EXPECT_EQ(ai.aiState, State::Retreat) << "the retreat left the clock running";

    ai.aiState = State::Attack;
    // One call with a lock puts the clock at zero, after which the call without a lock starts
    // counting afresh and stays in Attack.
    ai.TargetNoLocked = false;
    ai.SetNoTarget();
    EXPECT_EQ(ai.timeNoLock, 0);
    ai.TargetNoLocked = true;
    ai.SetNoTarget();
    EXPECT_EQ(ai.aiState, State::Attack);
    // Two retreats, one in the last case and one right after the loop, and one lock make the three
    // empty warnings.
    EXPECT_EQ(std::ranges::count(TakeLog(LogLevel::Warning), ""), 3)
        << "each retreat and each lock notes its note, empty";
}

TEST_F(BotRulesTest, ItFiresAtAnEnemyInTheCellAheadAndItsOwnBodyNeverHidesAnEnemyCloseBelow) {
    SwitchOn();
    AIPlayer& ai = bot();
    const Ref<Weapon> gun = inventory().SpawnWeapon(WeaponID::M1911);
    inventory().activeWeapon = gun;
    // The fire ray starts here, above the pivot by the height offset, so the enemy ahead is placed
    // at this height to be struck.
    const Vec3 eye = here() + ai.heightOffset;

    // Within the inner grid, a ray that confirms the enemy leaves the first rule's fire on.
    const Ref<Object> ahead = EnemyAt(eye + Vec3(0, 0, 1.5f));
    ai.aiState = State::Attack;
    ai.target = Ref<Transform>(ahead->transform());
    ai.detectionArray.assign(9, {});
    // Cell 0 is the one straight ahead.
    ai.detectionArray[0] = ahead;
    // The square of the 1.5 units at which the enemy was placed; set by hand, since no scan runs
    // before the call.
    ai.distanceToEnemy = 2.25f;
    ai.direction = {0, 0, 1};
    ai.raycastTarget();
    EXPECT_TRUE(gun->aiFire);
    EXPECT_EQ(ai.stopDistance, 1);
    Destroy(ahead);
    Step();
    // A frame has run since the gun was made active and may have changed the choice, while the
    // last check reads the fire flag of this very gun.
    inventory().activeWeapon = gun;

    // Upright again, and with an eye above the top of its body: the ray to a low enemy close ahead passes through that
    // body first.
    ai.transform().Face({0, 0, 1});
    ai.heightOffset = {0, 1.6f, 0};
    const Vec3 raisedEye = here() + ai.heightOffset;
    // It reaches from 1.1 to 0.5 below the pivot and stands 1 unit ahead, so from an eye 1.6 above
    // the pivot the ray falls 2.4 units for each unit forward.
    const Ref<Object> below = EnemyAt(here() + Vec3(0, -0.8f, 1), {0.4f, 0.6f, 0.4f});
    ai.aiState = State::Attack;
    ai.target = Ref<Transform>(below->transform());
    ai.detectionArray.assign(9, {});
    ai.distanceToEnemy = 50;
    ai.remainingDistanceToTarget = 10;
    // Starts out as not locked, so that finding it false afterwards shows that the ray changed it.
    ai.TargetNoLocked = true;
    ai.direction = Normalized(below->transform().position() - raisedEye);
    ai.raycastTarget();
    EXPECT_FALSE(ai.TargetNoLocked) << "the ray confirmed the enemy";
    EXPECT_TRUE(gun->aiFire);
}

TEST_F(BotRulesTest, WithNoEnemyNearItChoosesAWeaponPickupWalksToItAndTakesIt) {
    SwitchOn();
    AIPlayer& ai = bot();
    // Far beyond every radius: it threatens nothing, and chasing it leads nowhere near the pickup.
    ai.target = Ref<Transform>(At({0, 0, 900})->transform());
    // Five units away over the ground, from 4 to the side and 3 ahead, and lowered by 1.1 because
    // the bot's pivot is in the middle of the body.
    const Ref<Object> pickup = At(here() + Vec3(4, -1.1f, 3), R"({"extends": "pickups/weapon",
        "components": {"WeaponPickupC17": {"weaponID": "M1911"}}})");
    const int carried = inventory().Count();
    bool chose = false;
    EXPECT_TRUE(StepUntil(
        [&] {
            // Remembered across frames, because the state may have moved on by the time the weapon
            // is in the inventory.
            chose = chose || ai.aiState == State::PickupWeaponMode;
            return inventory().Count() > carried;
        },
        5));
    EXPECT_TRUE(chose);
    // The reference turns false once the object is gone, so the pickup was used up and not just
    // copied.
    EXPECT_FALSE(pickup);
}

TEST_F(BotRulesTest, WithoutAnEnemyEveryFrameLogsItsNoteInRedEvenWhenTheNoteIsEmpty) {
    SwitchOn();
    // Throws away the warnings logged while switching on, so that the count below covers just the
    // four frames that follow.
    TakeLog(LogLevel::Warning);
    Step(4);
    const std::vector<std::string> warnings = TakeLog(LogLevel::Warning);
    EXPECT_EQ(std::ranges::count(warnings, "<color=red><b></b></color>"), 4);
}

TEST_F(BotRulesTest, ChasingOverAPartialPathByAnEdgeItHopsAndItsMarkerFollowsOnlyWhereItWasSent) {
    SwitchOn();
    AIPlayer& ai = bot();
    const Ref<Object> marker = At({0, 0, -10});
    ai.useDummyTarget = true;
    ai.dummyObject = marker;

    // Complete path, but the agent is off: no destination, so the marker stays.
    const Ref<Object> near = At({5, 0, 5});
    ai.target = Ref<Transform>(near->transform());
    ai.aiState = State::Chase;
    ai.agent->SetEnabled(false);
    Step();
    EXPECT_EQ(marker->transform().position(), Vec3(0, 0, -10));

    // By the edge, with a goal on the island.
    ai.agent->SetEnabled(true);
    // Puts it at 14.5, half a unit before the edge. It is then turned to face the island, because
    // the hop goes forward.
    ai.agent->Warp({0, 0, kYardEdge - 0.5f});
    Step();
    ai.transform().Face({0, 0, 1});
    ai.target = Ref<Transform>(At({0, 0, 19})->transform());
    ai.aiState = State::Chase;
    Step();
    // A single frame has brought it from about 14.5 to beyond 15, across the edge where the
    // walkable yard ends.
    EXPECT_GT(here().z, kYardEdge) << "it hopped onto the island";
    // The marker stands at the goal itself and not at the edge where the partial path ends.
    EXPECT_EQ(marker->transform().position(), Vec3(0, 0, 19));
}

TEST_F(BotRulesTest, ItScansPickupsWithinAHundredUnitsOfHeight) {
    AIPlayer& ai = bot();
    // Every pickup has the same place over the ground, so height alone decides. The height is
    // absolute, which is why the limits below are added to the bot's own.
    const auto health = [&](float height) { return At({3, height, 3}, R"({"components": {"HealthPickup": {}}})"); };
    const Ref<Object> low = health(3);
    const Ref<Object> high = health(here().y + 99);
    // The limit is exclusive: 99 above the bot is found and exactly 100 is not.
    health(here().y + 100);
    ai.findObjects();
    EXPECT_THAT(ai.healthPickups, testing::UnorderedElementsAre(low, high));
}

TEST_F(BotRulesTest, ItTakesTheLastFirearmWithMoreThanTenInItsClipFromABlade) {
    AIPlayer& ai = bot();
    // Handed over by hand, because this test never switches the bot on.
    ai.playerWeapon = Ref<PlayerWeapons>(inventory());
    // Drawing a gun trims its clip to what the gun holds: these hold 30, 50 and 40.
    for (const WeaponID id : {WeaponID::MP5, WeaponID::TommyGun, WeaponID::ProtonRifle}) inventory().SpawnWeapon(id);
    Step();
    ASSERT_TRUE(AIPlayer::IsMeleeWeapon(*inventory().activeWeapon));
    const Ref<Weapon> blade = inventory().activeWeapon;
    const struct {
        // The blade case has to come first, since the second case ends with a gun in hand. There,
        // 11 and 40 both exceed ten and the later one wins, which is index 1; 5 is too few. In the
        // first case even 10 is not enough, and -1 stands for keeping the blade.
        std::array<int, 3> clips;
        int expected;
    } cases[] = {{{5, 8, 10}, -1}, {{11, 40, 5}, 1}};
    std::vector<Ref<Weapon>> firearms;
    for (const Ref<Weapon>& weapon : inventory().weapons)
        if (!AIPlayer::IsMeleeWeapon(*weapon)) firearms.push_back(weapon);
    ASSERT_EQ(firearms.size(), 3u);
    // The second case puts 40 in this clip; a gun that held less would have it trimmed when drawn.
    ASSERT_GE(firearms[1]->bulletsPerClip, 40);
    for (const auto& each : cases) {
        for (int i = 0; i < 3; ++i) firearms[i]->bulletsLeft = each.clips[i];
        const Ref<Weapon> wanted = each.expected < 0 ? blade : firearms[each.expected];
        // One switch at a time, each when the last is done: a second of scans is enough for any.
        for (int frame = 0; frame < 60; ++frame) {
            ai.WeaponsStatus();
            Step();
        }
        EXPECT_EQ(inventory().activeWeapon, wanted) << each.clips[0] << ", " << each.clips[1] << ", " << each.clips[2];
    }
}

TEST_F(BotRulesTest, ItHidesThePowerUpScreenAndClosesTheRateUsPanel) {
    AIPlayer& ai = bot();
    // This one has no component of its own, so it is hidden by deactivating the object, while the
    // other one is closed with its manager present.
    ai.powerUpPopup = Build(R"({"name": "Power-ups"})");
    ai.rateUsPopup = Build(R"({"name": "Rate us", "components": {"RateUsManager": {}}})");
    // Closed from the settings, it goes back to them rather than to the menu.
    ai.rateUsPopup->Get<RateUsManager>()->Prompted();
    ai.playerStatus();
    EXPECT_FALSE(ai.powerUpPopup->active());
    EXPECT_FALSE(ai.rateUsPopup->active());
}

}  // namespace
}  // namespace tessera
