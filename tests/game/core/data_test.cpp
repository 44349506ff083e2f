/*
 * Pins down the keys and forms in which Data keeps settings in Store, so that saves already made
 * stay readable. The same name often both writes and reads: with a value it stores, without one it
 * loads. The tests write through Data and compare the raw store, or put raw values there and read
 * them through Data, damaged ones included.
 */
#include "game/core/data.h"

#include "engine/storage/store.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using DataTest = SceneTest;

TEST_F(DataTest, KeysAndFormsAreThoseOfExistingSaves) {
    // The key joins weapon, upgrade and kind as TommyGun_Upgrade1_Scope, and saving adds the last
    // part, giving TommyGun_Upgrade1_Scope_on.
    const std::string scope =
        Data::AttachmentKey(WeaponID::TommyGun, WeaponUpgradeID::Upgrade1, WeaponAttachType::Scope);
    const Quat turned(0.5f, -0.5f, 0.5f, 0.5f);
    Data::WeaponUnlocked(WeaponID::AK_47, true);
    // An id without a name is written into its key as a number, here WeaponUnlockedByLevel_99.
    Data::WeaponUnlocked(static_cast<WeaponID>(99), false);
    Data::SaveAttachment(scope, "on", true);
    Data::FinishedTutorial(true);
    Data::ReplayingTutorial(false);
    Data::LastWeapon(WeaponID::GrenadeLauncher);
    Data::DifficultySelected(2);
    Data::PlayerSpawnPoint({1.5f, -2, 0});
    Data::PlayerSpawnRotation(turned);

    // The whole store is compared, so a changed spelling or an extra key fails as well as a wrong
    // value. Flags are kept as 1 and 0, the last weapon as its number, and placements as Base64
    // text.
    EXPECT_EQ(Store::All().ToJson(), Value::FromJson(R"({
        "DifficultySelected": 2, "EquipedWeapon": 56, "FinishedTutorial": 1,
        "PlayerSpawnPoint": "AAAAwD8AAADAAAAAAA==", "PlayerSpawnRotation": "AAAAAL8AAAA/AAAAPwAAAD8=",
        "ReplayingTutorial": 0, "TommyGun_Upgrade1_Scope_on": 1,
        "WeaponUnlockedByLevel_99": 0, "WeaponUnlockedByLevel_AK_47": 1})")
                                         .ToJson());
    EXPECT_TRUE(Data::WeaponUnlocked(WeaponID::AK_47));
    // AK_47 and AK47 are separate weapons with separate keys, so unlocking one leaves the other
    // locked.
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::AK47));
    EXPECT_TRUE(Data::LoadAttachment(scope, "on"));
    EXPECT_FALSE(Data::LoadAttachment(scope, "unlocked"));
    EXPECT_TRUE(Data::FinishedTutorial());
    EXPECT_FALSE(Data::ReplayingTutorial());
    EXPECT_EQ(Data::LastWeapon(), WeaponID::GrenadeLauncher);
    EXPECT_EQ(Data::DifficultySelected(), 2);
    EXPECT_EQ(Data::PlayerSpawnPoint(), Vec3(1.5f, -2, 0));
    EXPECT_EQ(Data::PlayerSpawnRotation(), turned);
}

TEST_F(DataTest, OnlyOneIsTrueAndBooleanArraysComeBack) {
    // Any number but 1 reads as false, even though 2 would be true in C++.
    Store::SetInt("FinishedTutorial", 2);
    EXPECT_FALSE(Data::FinishedTutorial());

    // The length has to come back too, down to an array with no flags.
    for (const auto& flags : {std::vector<bool>{}, {true, false}, {false, true, true, false}}) {
        Data::SetBool("flags", flags);
        EXPECT_EQ(Data::GetBoolArray("flags"), flags);
    }
}

TEST_F(DataTest, MissingAndDamagedPlacementsFallBack) {
    EXPECT_EQ(Data::PlayerSpawnPoint(), Vec3(0));
    EXPECT_EQ(Data::PlayerSpawnRotation(), Quat(1, 0, 0, 0));
    // This is the text of the position saved in the first test. Its three numbers are too few for
    // a rotation, so the identity comes back.
    Store::SetString("PlayerSpawnRotation", "AAAAwD8AAADAAAAAAA==");
    EXPECT_EQ(Data::PlayerSpawnRotation(), Quat(1, 0, 0, 0));
    Store::SetString("PlayerSpawnRotation", "AAAAAAAAAIB/AAAAAAAAgD8=");
    EXPECT_EQ(Data::PlayerSpawnRotation(), Quat(1, 0, 0, 0)) << "not finite";

    const std::string corrupt = "Corrupt preference file for PlayerSpawnPoint";
    // The text with four floats is the rotation from the first test. Read as a position it gives
    // the first three, so x, y and z are stored ahead of w, while Quat takes w first.
    const struct {
        const char* what;
        const char* stored;
        Vec3 position;
        std::vector<std::string> errors;
    } cases[] = {
        {"two floats", "AAAAwD8AAADA", {}, {}},
        {"four floats", "AAAAAL8AAAA/AAAAPwAAAD8=", {-0.5f, 0.5f, 0.5f}, {}},
        {"not a number", "AAAAwH8AAADAAAAAAA==", {}, {}},
        {"nothing", "", {}, {corrupt}},
        {"a float cut short", "AAAAwD8AAADAAAAA", {}, {corrupt}},
        {"no Base64", "AAAAwD8AAAD!AAAAAA==", {}, {corrupt}},
        {"ints", "AQAAwD8AAADAAAAAAA==", {}, {"PlayerSpawnPoint is not a Float array"}},
    };
    for (const auto& test : cases) {
        Store::SetString("PlayerSpawnPoint", test.stored);
        EXPECT_EQ(Data::PlayerSpawnPoint(), test.position) << test.what;
        // Too few numbers, or one that is not a number, fall back silently; only text that does
        // not hold a float array is reported. Taking the errors also clears them for the next
        // case.
        EXPECT_EQ(TakeErrors(), test.errors) << test.what;
    }
}

}  // namespace
}  // namespace tessera
