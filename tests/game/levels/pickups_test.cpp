/*
 * Puts each pickup on a box beside the player, collects it by calling PickUpItem or by walking
 * into it, and then checks weapons, health, meters and Store. Effects on the player are in place
 * when the call returns, while the removal of a used pickup shows only after a frame. A Ref to a
 * pickup turns false once the pickup is gone, so tests step first and then read the Ref to tell
 * used up from left behind.
 */
#include "game/levels/pickups/pickups.h"
#include "engine/physics/collider.h"
#include "engine/storage/store.h"
#include "game/core/layers.h"
#include "game/levels/objects/explosive_object.h"
#include "game/levels/pickups/supplies.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// The player of "Range", who carries the starting weapons, and pickups put beside the player.
class PickupTest : public RangeTest {
protected:
    template <class Pickup>
    Ref<Pickup> Beside(const std::function<void(Pickup&)>& setUp, bool trigger = false, float distance = 3) {
        // The collider goes on before the pickup, and one frame passes before the caller gets the
        // pickup. With trigger left false the box is solid, and tests collect it by calling
        // PickUpItem themselves.
        const Ref<Object> box = Object::Create("Pickup");
        box->transform().SetPosition(position() + kRight * distance);
        box->Add<BoxCollider>([&](BoxCollider& collider) { collider.isTrigger = trigger; });
        const Ref<Pickup> pickup = box->Add<Pickup>(setUp);
        Step();
        return pickup;
    }
    /// A carried weapon other than the empty hand.
    Weapon& Carried() { return *inventory()[1]; }

    /// Food or drink as it comes (15 off its meter, 5 of health), used at once with so much left on the meter and of
    /// health; the meter and health are read before the next frame can move them.
    template <class Supply>
    Ref<Supply> Consume(float& meter, float left, float health) {
        // The supply has to exist before the meter and health are set, because Beside steps a
        // frame and that frame could move both.
        const Ref<Supply> supply = Beside<Supply>([](Supply&) {});
        meter = left;
        player().hitPoints = health;
        supply->PickUpItem();
        return supply;
    }
};

TEST_F(PickupTest, AmmunitionFillsUpToTheMostAndStaysForAFullWeapon) {
    Weapon& rifle = Carried();
    rifle.maxAmmo = 300;
    // Only 10 of the box's 30 fit, since 290 + 30 would pass the most of 300, yet the box counts
    // as used up.
    rifle.ammo = 290;
    const auto setUp = [&](AmmoPickupC17& box) {
        box.weaponID = rifle.id;
        box.ammoToAdd = 30;
    };
    const Ref<AmmoPickupC17> first = Beside<AmmoPickupC17>(setUp);
    first->PickUpItem();
    Step();
    EXPECT_EQ(rifle.ammo, 300);
    EXPECT_FALSE(first);

    // The rifle now holds its 300, so an equal box has nothing to give and has to outlast the
    // frame.
    const Ref<AmmoPickupC17> second = Beside<AmmoPickupC17>(setUp);
    second->PickUpItem();
    Step();
    EXPECT_EQ(rifle.ammo, 300);
    EXPECT_TRUE(second);
}

TEST_F(PickupTest, AmmunitionForAWeaponNotCarriedIsBankedUnderItsName) {
    // If the weapon were carried, the rounds would go into it and the stored count would show
    // nothing.
    ASSERT_FALSE(inventory()[WeaponID::AK47]);
    // A count already in the bank shows that the box adds to it, 5 + 30 = 35, and does not
    // overwrite it.
    Store::SetInt("AK47", 5);
    Beside<AmmoPickupC17>([](AmmoPickupC17& box) {
        box.weaponID = WeaponID::AK47;
        box.ammoToAdd = 30;
    })->PickUpItem();
    EXPECT_EQ(Store::GetInt("AK47"), 35);
}

TEST_F(PickupTest, WalkingIntoAPickupCollectsIt) {
    Weapon& rifle = Carried();
    rifle.ammo = 0;
    const Ref<AmmoPickupC17> box = Beside<AmmoPickupC17>(
        [&](AmmoPickupC17& pickup) {
            pickup.weaponID = rifle.id;
            pickup.ammoToAdd = 12;
        },
        true);
    // PickUpItem is not called here, so the 12 rounds can only come from touching the trigger.
    StandAt(box->transform().position() - kUp * 0.5f);
    EXPECT_EQ(rifle.ammo, 12);
    EXPECT_FALSE(box);
}

TEST_F(PickupTest, HealthHealsToTheMostAndStaysForAPlayerAtFullHealth) {
    player().maximumHitPoints = 100;
    // 90 + 25 would be 115, so the pack is cut off at 100 and still goes.
    player().hitPoints = 90;
    const auto setUp = [](HealthPickup& pack) { pack.healthToAdd = 25; };
    const Ref<HealthPickup> first = Beside<HealthPickup>(setUp);
    first->PickUpItem();
    Step();
    EXPECT_EQ(player().hitPoints, 100);
    EXPECT_FALSE(first);

    const Ref<HealthPickup> second = Beside<HealthPickup>(setUp);
    second->PickUpItem();
    Step();
    EXPECT_TRUE(second);
}

TEST_F(PickupTest, FoodAndDrinkTakeNoMoreThanTheirMeterHoldsAndHealNoFurtherThanTheMost) {
    FPSPlayer& me = player();
    me.maximumHitPoints = 100;
    me.usePlayerHunger = me.usePlayerThirst = true;
    struct Case {
        // The first two are the meter and health before use, the next two the values expected
        // right after it. usedUp tells whether the pickup is gone a frame later.
        float left, health, leftAfter, healthAfter;
        bool usedUp;
    };
    // 15 against 10 left takes 10; 5 heals 5 at 85 and 2 at 98; with nothing on the meter it stays.
    for (const Case& use : {Case{10, 85, 0, 90, true}, {40, 98, 25, 100, true}, {0, 50, 0, 50, false}}) {
        SCOPED_TRACE(use.left);
        const Ref<FoodPickup> food = Consume<FoodPickup>(me.hungerPoints, use.left, use.health);
        EXPECT_EQ(me.hungerPoints, use.leftAfter);
        EXPECT_EQ(me.hitPoints, use.healthAfter);
        // Consume sets health again, so the drink starts from the row's own figure and not from
        // what the food has healed.
        const Ref<DrinkPickup> drink = Consume<DrinkPickup>(me.thirstPoints, use.left, use.health);
        EXPECT_EQ(me.thirstPoints, use.leftAfter);
        EXPECT_EQ(me.hitPoints, use.healthAfter);
        Step();
        EXPECT_EQ(!food, use.usedUp);
        EXPECT_EQ(!drink, use.usedUp);
    }
}

TEST_F(PickupTest, TheArmourSuitWaitsForAHurtPlayerThenHealsAndSpeedsHimUp) {
    player().maximumHitPoints = player().hitPoints = 100;
    const Ref<Pickup_Armor> suit = Beside<Pickup_Armor>([](Pickup_Armor& armour) {
        armour.healthToAdd = 25;
        armour.newWalkSpeed = 6;
        armour.newSpeed = 11;
        armour.newJumpSpeed = 5;
    });
    // The walking speed is noted before the first try, so the check needs no knowledge of the
    // rig's default.
    const float walk = walker().walkSpeed;
    suit->PickUpItem();
    Step();
    EXPECT_TRUE(suit);
    EXPECT_EQ(walker().walkSpeed, walk) << "a healthy player does not put it on";

    // Two points short of full is hurt enough: 98 + 25 is held to 100. Health and all three speeds
    // are read before the next frame, so the call itself must set them.
    player().hitPoints = 98;
    suit->PickUpItem();
    EXPECT_EQ(player().hitPoints, 100);
    EXPECT_EQ(walker().walkSpeed, 6);
    EXPECT_EQ(walker().sprintSpeed, 11);
    EXPECT_EQ(walker().jumpSpeed, 5);
    Step();
    EXPECT_FALSE(suit);
}

TEST_F(PickupTest, AWeaponAlreadyCarriedAtFullAmmunitionIsStillUsedUp) {
    Weapon& rifle = Carried();
    rifle.ammo = rifle.maxAmmo;
    const Ref<WeaponPickupC17> gun =
        Beside<WeaponPickupC17>([&](WeaponPickupC17& pickup) { pickup.weaponID = rifle.id; });
    // An ammunition box stays when the weapon is full, but a weapon pickup goes even though it
    // adds no rounds.
    gun->PickUpItem();
    Step();
    EXPECT_EQ(rifle.ammo, rifle.maxAmmo);
    EXPECT_FALSE(gun);
    // Picked up with empty hands, it comes to hand.
    StepSeconds(1.5f);
    EXPECT_EQ(inventory().currentWeaponID, rifle.id);
}

TEST_F(PickupTest, ANewWeaponDupesOnlyWhenItsPickupStaysAndComesToHandOnlyWhenTheHandsAreEmpty) {
    // One pickup to try: its weapon, whether it goes when used, and whether the player has a
    // weapon in hand beforehand.
    struct Row {
        WeaponID id;
        bool removeOnUse;
        bool armed;
    };
    // The rows share one player, and a weapon taken in one row is still carried in the next, so
    // each row needs a weapon of its own.
    for (const auto& [id, removeOnUse, armed] :
         {Row{WeaponID::AK47, true, false}, {WeaponID::M4, false, false}, {WeaponID::MP5, true, true}}) {
        SCOPED_TRACE(EnumName(id));
        ASSERT_FALSE(inventory()[id]);
        const WeaponID held = armed ? Carried().id : WeaponID::Unarmed;
        Take(held);
        const Ref<WeaponPickupC17> gun = Beside<WeaponPickupC17>([&](WeaponPickupC17& pickup) {
            pickup.weaponID = id;
            pickup.removeOnUse = removeOnUse;
        });
        gun->PickUpItem();
        const Ref<Weapon> got = inventory()[id];
        ASSERT_TRUE(got);
        EXPECT_TRUE(got->unlocked);
        EXPECT_EQ(got->dropWillDupe, !removeOnUse) << "a pickup left in the world must not be doubled by a drop";
        StepSeconds(1.5f);
        // The M4's pickup is the one that stays. By now a second and a half has passed, which also
        // gives a change of weapon time to finish.
        EXPECT_EQ(bool(gun), !removeOnUse);
        EXPECT_EQ(inventory().currentWeaponID, armed ? held : id);
        // A pickup that stayed would otherwise stand on the spot where the next row puts its own.
        if (gun) Destroy(&gun->object());
    }
}

TEST_F(PickupTest, AWallDoesNotShieldThePlayerFromABarrel) {
    // The blast takes less than 200 at any distance above zero, so the player lives and the exact
    // loss can be read.
    player().hitPoints = player().maximumHitPoints = 200;
    const Ref<Object> wall = Object::Create("Wall");
    // Halfway between the player and the drum, so that the wall stands squarely between them.
    wall->transform().SetPosition(position() + kForward * 1.5f);
    wall->Add<BoxCollider>([](BoxCollider& box) { box.SetSize({4, 4, 0.3f}); });
    const Ref<Object> drum = Object::Create("Drum");
    drum->SetLayer(Layer::kShootable);
    drum->transform().SetPosition(position() + kForward * 3.0f);
    drum->Add<BoxCollider>();
    const Ref<ExplosiveObjectNew> charge = drum->Add<ExplosiveObjectNew>([](ExplosiveObjectNew& blast) {
        blast.blastMask = {Layer::kWorld, Layer::kPlayer, Layer::kBlastable};
    });
    Step();
    // Measured after the frame, so the expected loss follows from where the two really are and not
    // from the nominal 3.
    const float distance = Distance(drum->transform().position(), position());
    charge->Explode();
    StepSeconds(0.3f);
    // Damage falls in a straight line from 200 at the drum to nothing at 7, and its fraction is
    // dropped. At exactly 3 that is 200 * (1 - 3 / 7) = 114.28, so 114 is taken and 86 is left.
    EXPECT_EQ(player().hitPoints, 200 - static_cast<int>(200 * (1 - distance / 7)));
}

TEST(PickupNameTest, APickupTakesTheLastWeaponItsNameHolds) {
    const std::vector<std::pair<std::string_view, WeaponID>> names = {
        {"Pickup grenadelauncher", WeaponID::GrenadeLauncher},  // the highest number
        {"FireBow (2)", WeaponID::FireBow},                     // holds "Bow" too, which comes first
        {"Crate", WeaponID::Machete},                           // no weapon: the pickup's own
    };
    // The fallback, Machete, differs from what the first two names should give, so a missed match
    // cannot pass for a found one.
    for (const auto& [name, weapon] : names) EXPECT_EQ(pickup::IdInName(name, WeaponID::Machete), weapon) << name;
}

}  // namespace
}  // namespace tessera
