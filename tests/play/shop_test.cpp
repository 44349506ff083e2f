/*
 * Plays the weapon shop from the menu: choosing, buying, upgrading and the stepping of the row.
 * The fixture adds one more weapon to copies of the shop's resources, so that locking, prices and
 * upgrades can be checked on figures set here. Purchases go through the cube balance and the
 * store, which is why the first test can restart and find the weapon and its clip in hand on the
 * range. The row moves one place at a time, so a choice is complete only when the index matches
 * and the scrolling has ended.
 */
#include "engine/base/files.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/controls/slider.h"
#include "game/core/data.h"
#include "game/levels/economy/block_currency.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/shop/ui_weapon.h"
#include "game/ui/shop/ui_weapon_upgrade_screen.h"
#include "game/ui/shop/weapon_world_space_page.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// A weapon that no player starts with, at the end of the shop's row: the rifle of the range under another name.
constexpr std::string_view kRifle = R"({"extends": "weapons/swat_rifle", "name": "AUG",
  "components": {"Weapon": {"id": "AUG", "stats": "aug"}}})";
// Only the first two upgrades matter to the tests: the clip for 50 adds 10 damage, and the scope
// for 80 is the offer that follows it.
constexpr std::string_view kPrices = R"({"_id": "AUG", "_weapon": "weapons/aug", "cost": 500, "upgrade": [
  {"id": "Upgrade1", "cost": 50, "values": {"damage": 10}},
  {"id": "Upgrade2", "cost": 80, "values": {"range": 40, "fov": 40}},
  {"id": "Upgrade3", "cost": 90, "values": {"damage": 5}}]})";
// Repeats the cost in kPrices, as kClipPrice repeats that of Upgrade1. They have to change
// together, or the sums in the tests no longer hold.
constexpr int kPrice = 500;
constexpr int kClipPrice = 50;
// What one press of "Free cubes" or "More cubes" adds.
constexpr int kFreeCubes = 50;

/// Puts `item` after the last line of the file that holds `kind`.
std::string Appended(std::string text, std::string_view kind, const std::string& item) {
    // The item goes in before the line break, led by a comma: a last line "a" becomes "a", with
    // the item on a line of its own after it. That last line must therefore not end in a comma
    // already, and `kind` must occur in the text, or the insert throws.
    const std::size_t line = text.rfind(kind);
    const std::size_t end = text.find('\n', line);
    text.insert(end, ",\n" + item);
    return text;
}

/// The shop as the player finds it, from the menu, with a mouse and keys.
class ShopTest : public RangeTest {
protected:
    void SetUp() override {
        WriteResource("templates/weapons/aug.json", kRifle);
        WriteResource("settings/weapon_stats/aug.json", kPrices);
        const std::string weapons = ReadFile(SourceResources() / "settings/weapons.json").value();
        WriteResource("settings/weapons.json", Appended(weapons, "@weapons/", R"("@weapons/aug")"));
        std::string scene = ReadFile(SourceResources() / "scenes/WeaponUpgrade.json").value();
        // Counts the weapons already in the scene, which gives the zero-based place of the one to
        // be added: after five of them it is 5. The count has to come before the weapon is
        // appended. The closing quote in the pattern keeps out longer template names.
        int place = 0;
        for (std::size_t at = scene.find(R"("shop/weapon")"); at != std::string::npos;
             at = scene.find(R"("shop/weapon")", at + 1)) {
            ++place;
        }
        scene = Appended(scene, R"("shop/weapon")",
                         R"({"extends": "shop/weapon", "name": "AUG", "components": {"UIWeapon": {"_stats": "aug"}}})");
        // The entry is tied to its weapon only by this index, so it must equal the weapon's place
        // in the row.
        scene =
            Appended(scene, R"("shop/entry")",
                     R"({"extends": "shop/entry", "name": "AUG entry", "components": {"WeaponSelection": {"index": )" +
                         std::to_string(place) +
                         R"(}}, "overrides": {"Picture": {"components": {"Image": "weapons/swat_rifle"}}}})");
        WriteResource("scenes/WeaponUpgrade.json", scene);
    }

    void EnterShop(int cubes) {
        driver();
        // Set before the menu starts, so that the shop opens with this balance.
        BlockCurrency::SetBalance(cubes);
        Start("Menu");
        Click("Weapons");
        ASSERT_TRUE(StepUntil([&] { return Scene() == "WeaponUpgrade"; }, 3));
        StepSeconds(1);
    }
    WeaponWorldSpacePage& row() { return *The<WeaponWorldSpacePage>(); }
    /// Taps its entry, and waits while the row steps there.
    void Choose(std::string_view entry, int index) {
        Click(entry);
        // The index alone is not enough, as it can match while the row is still moving. The limit
        // is long because the row passes through each place on its way.
        ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == index && !row().scrolling; }, 8));
    }
    std::vector<Ref<Slider>> Bars() { return The<UIWeaponUpgradeScreen>()->statsSlider; }
    // The key is made of the weapon, the upgrade's id, its part and a last word: "unlocked" for
    // bought, "on" for fitted.
    bool Bought(std::string_view key) {
        return Store::GetInt(std::string("AUG_Upgrade1_Clip_") + std::string(key)) == 1;
    }
};

TEST_F(ShopTest, AWeaponAndAnUpgradeBoughtWithTheLastCubesAreInHandAfterARestart) {
    // The whole test runs on narrow sums: 499 is one short of the weapon, 549 buys it and leaves
    // 49, one short of the clip, then 99 buys the clip and leaves 49.
    EnterShop(kPrice - 1);
    const int last = row().Count() - 1;
    Choose("AUG entry", last);
    EXPECT_TRUE(Shows("Locked"));

    Click("Buy");
    EXPECT_TRUE(Shows("NOT ENOUGH CUBES")) << "one cube too few";
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::AUG));
    EXPECT_EQ(BlockCurrency::Balance(), kPrice - 1);
    Press("Escape");
    EXPECT_FALSE(Shows("NOT ENOUGH CUBES"));
    // The same key would leave the shop if the pop-up did not take the press first.
    EXPECT_EQ(Scene(), "WeaponUpgrade") << "the back key closed only the pop-up";

    Click("Free cubes");
    EXPECT_EQ(BlockCurrency::Balance(), kPrice - 1 + kFreeCubes);
    Click("Buy");
    EXPECT_TRUE(Data::WeaponUnlocked(WeaponID::AUG));
    EXPECT_EQ(Data::LastWeapon(), WeaponID::AUG);
    EXPECT_TRUE(Shows("Unlocked"));
    ASSERT_EQ(BlockCurrency::Balance(), kClipPrice - 1);

    // The clip is now one cube too dear.
    Click("Buy upgrade");
    EXPECT_TRUE(Shows("NOT ENOUGH CUBES"));
    EXPECT_FALSE(Bought("unlocked"));
    Click("Not now");
    // The first bar is the damage. It is read before the purchase, so the clip's 10 is checked as
    // a difference.
    const float damage = Bars()[0]->value();
    Click("More cubes");
    ASSERT_EQ(BlockCurrency::Balance(), kClipPrice - 1 + kFreeCubes);
    Click("Buy upgrade");
    EXPECT_TRUE(Bought("unlocked") && Bought("on"));
    EXPECT_EQ(BlockCurrency::Balance(), kFreeCubes - 1);
    EXPECT_FLOAT_EQ(Bars()[0]->value(), damage + 10);
    EXPECT_TRUE(Shows("Equipped"));

    Click("Back");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 3));

    Restart();
    Enter("Range");
    Take(WeaponID::AUG);
    // The rifle's own 26 and the clip's 10. The 5 of the third upgrade was not bought and must not
    // count.
    EXPECT_EQ(weapon().values().damage, 26 + 10);
    const Ref<Object> clip = weapon().object().FindBelow("Clip");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->active());
}

TEST_F(ShopTest, OneReleaseOfTheUpgradeButtonBuysOneUpgrade) {
    driver();
    // With a second argument the call sets the lock instead of reading it, so the weapon is owned
    // without paying and the balance below reflects the upgrade alone.
    Data::WeaponUnlocked(WeaponID::AUG, true);
    // After the clip 950 cubes remain, enough for the scope at 80 as well. A button that went on
    // buying would therefore show in the balance and in the scope's key.
    EnterShop(1000);
    Choose("AUG entry", row().Count() - 1);
    Click("Buy upgrade");
    EXPECT_TRUE(Bought("unlocked"));
    EXPECT_EQ(Store::GetInt("AUG_Upgrade2_Scope_unlocked"), 0);
    EXPECT_EQ(BlockCurrency::Balance(), 1000 - kClipPrice);
    EXPECT_TRUE(Shows("Buy Scope")) << "the next offer waits for the next release";
}

TEST_F(ShopTest, TheRowStepsToATappedEntryAndALaterTapOnTheOtherSideEndsThatStepping) {
    EnterShop(0);
    std::vector<int> selections;
    // Notes the index at each selection. From place 0 to the crossbow at 3 that must give 1, 2, 3,
    // with no place skipped.
    row().onWeaponSelected.Add(nullptr, [&](Ref<UIWeapon>) { selections.push_back(row().SelectedWeaponIndex()); });
    Click("Crossbow entry");
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 3 && !row().scrolling; }, 3));
    EXPECT_THAT(selections, testing::ElementsAre(1, 2, 3)) << "one place at a time";
    // A model that came in from beyond the neighbours is see-through, as they are.
    const Ref<UIWeapon> next = row().WeaponUpgrade()[4];
    EXPECT_TRUE(next->object().active());
    const Ref<ModelRenderer> shape = next->model->Get<ModelRenderer>();
    ASSERT_TRUE(shape);
    EXPECT_THAT(shape->material()->name, testing::HasSubstr("Transparent"));

    Click("AUG entry");
    // Short enough that the row is still on its way to the far end when the opposite tap comes.
    StepSeconds(0.2f);
    Click("Tommy Gun entry");
    // Cleared after the second tap, because the steps towards the first goal rise and would spoil
    // the check for a falling order.
    selections.clear();
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 0 && !row().scrolling; }, 6));
    // Time for any leftover pull towards the earlier goal to show itself before the index is read
    // again.
    StepSeconds(3);
    EXPECT_EQ(row().SelectedWeaponIndex(), 0);
    EXPECT_TRUE(std::ranges::is_sorted(selections, std::greater())) << "the earlier tap no longer pulls the row back";
    EXPECT_EQ(row().Selected()->object().name(), "Tommy Gun");
}

}  // namespace
}  // namespace tessera
