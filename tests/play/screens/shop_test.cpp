/*
 * Plays the weapon shop from the menu: cubes pay for weapons and upgrades, a strip of entries
 * picks a weapon, and the row of models steps towards it one place at a time. EnterShop sets the
 * balance and opens the scene, Tap starts the row moving, and Choose also waits until it rests.
 * Purchases are judged by the balance and the stored flags. Much here turns on the row's two
 * states: scrolling holds during a single slide, while Moving lasts until the tapped weapon is
 * reached, pauses included.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/widgets/controls/scroll_list.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/levels/economy/block_currency.h"
#include "game/player/inventory/player_weapon_settings.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/inventory/weapon_stats.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/shop/ui_upgrade_slot.h"
#include "game/ui/shop/ui_weapon.h"
#include "game/ui/shop/ui_weapon_upgrade_screen.h"
#include "game/ui/shop/weapon_selection.h"
#include "game/ui/shop/weapon_world_space_page.h"
#include "tests/driver/range_test.h"

namespace tessera {
namespace {

/// A weapon that no player starts with, and that the strip shows only once it is scrolled on.
constexpr WeaponID kSold = WeaponID::MP5;
// Has to name the entry of the weapon in kSold, as Choose takes the two separately.
constexpr std::string_view kSoldEntry = "MP5 entry";
// What the "Free cubes" button adds to the balance.
constexpr int kFreeCubes = 50;

/// The shop as the player finds it, from the menu, with a mouse and keys.
class ShopTest : public RangeTest {
protected:
    // Keeps the base fixture's set-up from running, so that a test can write to the store before
    // the game opens. The one test that needs the range enters it by itself.
    void SetUp() override {}

    void EnterShop(int cubes) {
        driver();
        // Set before the menu starts, so the shop opens with this balance. The assertion below
        // leaves only this helper when it fails, not the test that called it.
        BlockCurrency::SetBalance(cubes);
        Start("Menu");
        Click("Weapons");
        ASSERT_TRUE(StepUntil([&] { return Scene() == "WeaponUpgrade"; }, 3));
        StepSeconds(1);
    }
    WeaponWorldSpacePage& row() { return *The<WeaponWorldSpacePage>(); }
    // Gives the weapon's place in the row, or the row's length if it is not there. No selected
    // index equals that length, so Choose would then run into its time limit.
    int PlaceOf(WeaponID id) {
        const auto& models = row().WeaponUpgrade();
        return static_cast<int>(std::ranges::find(models, id, [](const Ref<UIWeapon>& model) { return model->id; }) -
                                models.begin());
    }
    bool InReach(std::string_view control) {
        return std::ranges::any_of(ScreenReport::Take().controls,
                                   [&](const auto& shown) { return shown.object->name() == control; });
    }
    /// Turns the wheel under the mouse a notch at a time, each way `notch` says, until the entry is in reach.
    void TurnUntilInReach(std::string_view entry, int notch) {
        // Looks before it turns, so an entry already in reach costs no notch. At most one notch
        // per weapon is tried, and if that is not enough the loop ends silently and the caller's
        // click has to show it.
        for (int turned = 0; turned < row().Count() && !InReach(entry); ++turned) {
            driver().TurnWheel(notch);
            Step();
        }
    }
    /// From the strip's start, turns the wheel over it until the entry is in reach, and taps it.
    void Tap(std::string_view entry) {
        // The wheel acts on what is under the mouse, so the strip must still be at its start, with
        // the first entry in view.
        driver().MoveMouseTo(ControlNamed("Glock entry").rect.center());
        TurnUntilInReach(entry, -1);
        Click(entry);
    }
    /// The same, and waits while the row steps there.
    void Choose(std::string_view entry, WeaponID id) {
        Tap(entry);
        // The index alone would not do: it also has to be at rest, since an upgrade cannot be
        // bought before the row has stopped.
        ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == PlaceOf(id) && !row().Moving(); }, 40));
    }
    std::vector<Ref<Slider>> Bars() { return The<UIWeaponUpgradeScreen>()->statsSlider; }
    // For the clip of kSold the flags "unlocked" and "on" are kept apart: the first records the
    // purchase, the second that the upgrade is fitted.
    static std::string Key(std::string_view flag) { return fmt::format("{}_Upgrade1_Clip_{}", EnumName(kSold), flag); }
    bool Bought(std::string_view flag) { return Store::GetInt(Key(flag)) == 1; }
};

TEST_F(ShopTest, AWeaponAndAnUpgradeBoughtWithTheLastCubesAreInHandAfterARestart) {
    driver();
    const Shared<WeaponStats> stats = Assets::Load<WeaponStats>("mp5");
    // Price and effect come from the asset, so the sums below follow when the asset is rebalanced.
    const int price = stats->WeaponCost();
    const WeaponUpgrade& clip = *stats->GetUpgrade(WeaponUpgrade::ID::Upgrade1);
    // One cube short of the price. The 50 free cubes then cover it and leave 49, which the
    // assertions further down need to be less than the clip costs.
    EnterShop(price - 1);
    Choose(kSoldEntry, kSold);
    EXPECT_TRUE(Shows("Locked"));

    Click("Buy");
    EXPECT_TRUE(Shows("NOT ENOUGH CUBES")) << "one cube too few";
    EXPECT_FALSE(Data::WeaponUnlocked(kSold));
    EXPECT_EQ(BlockCurrency::Balance(), price - 1);
    Press("Escape");
    EXPECT_FALSE(Shows("NOT ENOUGH CUBES"));
    EXPECT_EQ(Scene(), "WeaponUpgrade") << "the back key closed only the pop-up";

    Click("Free cubes");
    EXPECT_EQ(BlockCurrency::Balance(), price - 1 + kFreeCubes);
    Click("Buy");
    EXPECT_TRUE(Data::WeaponUnlocked(kSold));
    EXPECT_EQ(Data::LastWeapon(), kSold);
    EXPECT_TRUE(Shows("Unlocked"));
    ASSERT_EQ(BlockCurrency::Balance(), kFreeCubes - 1);
    ASSERT_LT(BlockCurrency::Balance(), clip.Cost());

    Click("Buy upgrade");
    EXPECT_TRUE(Shows("NOT ENOUGH CUBES"));
    EXPECT_FALSE(Bought("unlocked"));
    Click("Not now");
    // The second bar is the fire rate. It is read before the purchase so that the gain can be
    // compared.
    const float fireRate = Bars()[1]->value();
    while (BlockCurrency::Balance() < clip.Cost()) Click("More cubes");
    const int before = BlockCurrency::Balance();
    Click("Buy upgrade");
    EXPECT_TRUE(Bought("unlocked") && Bought("on"));
    EXPECT_EQ(BlockCurrency::Balance(), before - clip.Cost());
    EXPECT_FLOAT_EQ(Bars()[1]->value(), fireRate + clip.values.fireRate) << "a shorter delay fills more of the bar";
    EXPECT_TRUE(Shows("Equipped"));

    Click("Back");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Menu"; }, 3));

    Restart();
    Enter("Range");
    Take(kSold);
    const Weapon::Values base = stats->weapon()->values();
    // The same figure is added to the bar and taken from the weapon, whose fire rate is a delay.
    EXPECT_FLOAT_EQ(weapon().values().fireRate, base.fireRate - clip.values.fireRate);
    const Ref<Object> fitted = weapon().object().FindBelow("Clip");
    ASSERT_TRUE(fitted);
    EXPECT_TRUE(fitted->active());
}

TEST_F(ShopTest, OneReleaseOfTheUpgradeButtonBuysOneUpgrade) {
    driver();
    // Owned beforehand, so that the clip is the only thing the cubes can go on.
    Data::WeaponUnlocked(kSold, true);
    EnterShop(1000);
    Choose(kSoldEntry, kSold);
    const int clip = row().Selected()->stats()->GetUpgrade(WeaponUpgrade::ID::Upgrade1)->Cost();
    Click("Buy upgrade");
    EXPECT_TRUE(Bought("unlocked"));
    // If one release bought twice, the scope would be next. Its flag, the balance and the offer in
    // view each tell on that.
    EXPECT_EQ(Store::GetInt(fmt::format("{}_Upgrade2_Scope_unlocked", EnumName(kSold))), 0);
    EXPECT_EQ(BlockCurrency::Balance(), 1000 - clip);
    EXPECT_TRUE(Shows("Buy Scope")) << "the next offer waits for the next release";
}

TEST_F(ShopTest, NothingIsBoughtWhileTheRowIsOnItsWayToATappedEntry) {
    driver();
    for (const Ref<Weapon>& weapon : Assets::Load<PlayerWeaponSettings>("weapons")->Weapons()) {
        // Every weapon is owned, so the one being passed has an upgrade on offer too, and a locked
        // weapon cannot be the reason that nothing is bought.
        Data::WeaponUnlocked(weapon->id, true);
    }
    EnterShop(1000);
    // Makes sure that place 1 is on the way and not the destination.
    ASSERT_GT(PlaceOf(kSold), 1);
    Tap(kSoldEntry);
    // After the first step the row stands for a while on a weapon that it passes.
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 1 && !row().scrolling; }, 5));
    ASSERT_TRUE(row().Moving());
    Click("Buy upgrade");
    EXPECT_EQ(BlockCurrency::Balance(), 1000) << "nothing bought on the way";
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == PlaceOf(kSold) && !row().Moving(); }, 40));
    // The click that did nothing on the way works once the row has come to rest.
    Click("Buy upgrade");
    EXPECT_TRUE(Bought("unlocked")) << "the tapped weapon's clip";
}

TEST_F(ShopTest, ATapOnTheWeaponThatTheRowIsPassingStopsItThere) {
    EnterShop(0);
    const Ref<WeaponSelection> last = row().weaponSelection.back();
    // Long enough between steps to bring the passing weapon's entry back into reach.
    last->secondsToWait = 5;
    Tap(last->object().name());
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 1 && !row().scrolling; }, 5));
    const std::string passing = row().weaponSelection[1]->object().name();
    TurnUntilInReach(passing, 1);
    Click(passing);
    // Longer than the wait of 5 seconds, so a step still pending from the first tap would have
    // happened by now.
    StepSeconds(6);
    EXPECT_EQ(row().SelectedWeaponIndex(), 1);
    EXPECT_FALSE(row().Moving());
}

TEST_F(ShopTest, NoWeaponIsBoughtAsTheRowSlidesOnOrStandsOnOneThatItPasses) {
    // Enough that a lack of cubes is not what stops the purchase.
    constexpr int kCubes = 100000;
    EnterShop(kCubes);
    const Ref<WeaponSelection> last = row().weaponSelection.back();
    Tap(last->object().name());
    const auto passingOneOnSale = [&] {
        const Ref<UIWeapon> middle = row().Selected();
        // The destination is left out, because a purchase there would be allowed. The model in the
        // middle may be null, so it is checked first.
        return middle && !middle->Unlocked() && row().Moving() && row().SelectedWeaponIndex() != last->index;
    };
    ASSERT_TRUE(StepUntil([&] { return passingOneOnSale() && !row().scrolling; }, 20));
    Click("Buy");
    EXPECT_EQ(BlockCurrency::Balance(), kCubes) << "standing on it";
    // The second half of the rule: the button must be dead during the slide as well as during the
    // pause between slides.
    ASSERT_TRUE(StepUntil([&] { return passingOneOnSale() && row().scrolling; }, 20));
    Click("Buy");
    EXPECT_EQ(BlockCurrency::Balance(), kCubes) << "sliding on";
}

TEST_F(ShopTest, AWeaponOnSaleShowsItsOwnUpgradesOutOfReach) {
    EnterShop(5000);
    Choose("Machete entry", WeaponID::Machete);
    const Shared<WeaponStats>& stats = row().Selected()->stats();
    // Each upgrade with the picture and the name that its slot must show for this weapon.
    const std::tuple<WeaponUpgrade::ID, std::string_view, std::string_view> fittings[] = {
        {WeaponUpgrade::ID::Upgrade1, "ui/icons/collar", "Upgrade1"},
        {WeaponUpgrade::ID::Upgrade2, "ui/icons/jewel", "Upgrade2"},
        {WeaponUpgrade::ID::Upgrade3, "ui/icons/runes", "Upgrade3"},
    };
    for (const auto& [upgrade, picture, state] : fittings) {
        SCOPED_TRACE(EnumName(upgrade));
        const Ref<UIUpgradeSlot> slot = The<UIWeaponUpgradeScreen>()->GetToggleButton(upgrade);
        EXPECT_EQ(slot->activeIcon.type, WeaponAttachType::Other) << "not the glock's clip, scope and muzzle";
        EXPECT_EQ(slot->activeIcon.icon->Get<Image>()->texture->assetName(), picture);
        EXPECT_EQ(slot->CostLabel(), std::to_string(stats->GetUpgrade(upgrade)->Cost()));
        EXPECT_EQ(slot->TitleLabel(), "Other");
        EXPECT_EQ(slot->infoLabel->text, state) << "the upgrade's own name";
        // The weapon itself is still locked, and that alone must keep the slot out of use.
        EXPECT_FALSE(slot->interactable()) << "though the cubes would pay for it";
    }
    EXPECT_FALSE(InReach("Buy upgrade"));
}

TEST_F(ShopTest, AWeaponIsTitledByItsIdWithABlankWhereALowerLetterMeetsACapital) {
    // Only "yG" in TommyGun is a lower letter before a capital. EMGun has capitals alone before
    // its G, and neither an underscore nor a digit brings in a blank.
    for (const auto& [entry, id, title] : {std::tuple{"Tommy Gun entry", WeaponID::TommyGun, "Tommy Gun"},
                                           {"EMGun entry", WeaponID::EMGun, "EMGun"},
                                           {"AK_47 entry", WeaponID::AK_47, "AK_47"},
                                           {"Handgun9mm entry", WeaponID::Handgun9mm, "Handgun9mm"}}) {
        // The shop is entered anew for each weapon, since Tap counts on a strip that stands at its
        // start.
        EnterShop(0);
        Choose(entry, id);
        EXPECT_EQ(The<UIWeaponUpgradeScreen>()->weaponName->text, title);
    }
}

TEST_F(ShopTest, EveryWeaponButTheFistsIsSoldWithItsEntryAndTheStartingOnesAreOwned) {
    EnterShop(0);
    const Shared<PlayerWeaponSettings> settings = Assets::Load<PlayerWeaponSettings>("weapons");
    std::vector<WeaponID> listed, sold;
    for (const Ref<Weapon>& weapon : settings->Weapons()) {
        if (weapon->id != WeaponID::Unarmed) listed.push_back(weapon->id);
    }
    for (const Ref<UIWeapon>& model : row().WeaponUpgrade()) {
        sold.push_back(model->id);
        SCOPED_TRACE(EnumName(model->id));
        ASSERT_TRUE(model->model) << "it has a model";
        // Owned at the start exactly when the settings list it as such: both a missing and a
        // surplus weapon fail.
        EXPECT_EQ(model->Unlocked(),
                  std::ranges::find(settings->Unlockables(), model->id) != settings->Unlockables().end());
        // Entries and models share their places, so the model just added has its entry at the same
        // index.
        const Ref<WeaponSelection> entry = row().weaponSelection[sold.size() - 1];
        EXPECT_EQ(entry->index, Size(sold) - 1);
        EXPECT_EQ(entry->lockedIcon->active(), !model->Unlocked());
        const Ref<Image> picture = entry->object().FindBelow("Picture")->Get<Image>();
        EXPECT_EQ(picture->texture, model->stats()->weapon()->mySprite) << "the entry shows the same weapon";
    }
    // The order is free, but a weapon sold twice or left out fails.
    EXPECT_THAT(sold, testing::UnorderedElementsAreArray(listed));
    EXPECT_EQ(Size(row().weaponSelection), Size(sold));

    // Each in turn in the middle, seen whole and as large as its place allows, about the middle of the row.
    for (int place = 0; place < row().Count(); ++place, row().MoveRight()) {
        const UIWeapon& middle = *row().Selected();
        SCOPED_TRACE(EnumName(middle.id));
        Bounds seen;
        for (const Ref<Drawable>& part : middle.model->GetAllBelow<Drawable>()) seen.Include(part->bounds());
        // Divided by the row's scale to bring the measure into the units of fit.
        const Vec2 size = Vec2(seen.size()) / Vec2(row().transform().scale());
        EXPECT_TRUE(size.x <= middle.fit.x + 1e-3f && size.y <= middle.fit.y + 1e-3f) << size.x << " by " << size.y;
        // At least one side must reach its limit. With a place of 2 by 1, a model seen at 2 by 0.5
        // fills it, while one at 1.5 by 0.5 lies within it but is too small.
        EXPECT_TRUE(size.x >= middle.fit.x - 1e-3f || size.y >= middle.fit.y - 1e-3f) << size.x << " by " << size.y;
        EXPECT_THAT(Vec2(seen.center()), IsNear(Vec2(row().transform().position()), 1e-3f));
    }
}

TEST_F(ShopTest, TheStripGoesToItsLastEntryByTheWheelAndByThePad) {
    EnterShop(0);
    const std::string last = row().WeaponUpgrade().back()->object().name() + " entry";
    const ScrollList& strip = *The<ScrollList>();
    driver().MoveMouseTo(ControlNamed("Glock entry").rect.center());
    int notches = 0;
    for (; notches < row().Count() && !InReach(last); ++notches) {
        driver().TurnWheel(-1);
        Step();
    }
    EXPECT_TRUE(InReach(last));
    EXPECT_LT(notches, row().Count()) << "about a notch for each entry";
    // Far more notches than the strip has entries, to show that it stops at its start and does not
    // run past it.
    driver().TurnWheel(100);
    Step();
    EXPECT_EQ(strip.position(), 0);

    // A few presses beyond the number of entries leave room for the focus to get to the strip.
    for (int press = 0; press < row().Count() + 6 && !InReach(last); ++press) PressPad("dpright");
    EXPECT_TRUE(InReach(last)) << "the focus walks the strip and takes it along";
    PressPad("a");
    EXPECT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 1 && !row().scrolling; }, 2))
        << "the row sets off towards the entry";
}

TEST_F(ShopTest, TheRowStepsToATappedEntryAndALaterTapOnTheOtherSideEndsThatStepping) {
    EnterShop(0);
    std::vector<int> selections;
    // Records every place that the row selects, so a jump over one would show.
    row().onWeaponSelected.Add(nullptr, [&](Ref<UIWeapon>) { selections.push_back(row().SelectedWeaponIndex()); });
    Click("Swat Rifle entry");
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 3 && !row().scrolling; }, 1))
        << "quickly enough for a row of 56";
    EXPECT_THAT(selections, testing::ElementsAre(1, 2, 3)) << "one place at a time";
    // A model that came in from beyond the neighbours is see-through, as they are.
    const Ref<UIWeapon> next = row().WeaponUpgrade()[4];
    EXPECT_TRUE(next->object().active());
    const Ref<ModelRenderer> shape = next->model->Get<ModelRenderer>();
    ASSERT_TRUE(shape);
    EXPECT_THAT(shape->material()->name, testing::HasSubstr("Transparent"));

    Click("Handgun9mm entry");
    StepSeconds(0.2f);
    Click("Glock entry");
    // Cleared after the tap on the other side, so that only the way back is judged.
    selections.clear();
    ASSERT_TRUE(StepUntil([&] { return row().SelectedWeaponIndex() == 0 && !row().scrolling; }, 6));
    StepSeconds(3);
    EXPECT_EQ(row().SelectedWeaponIndex(), 0);
    // Places may only fall: 3, 2, 1, 0 passes, while 3, 4, 3 would mean that the earlier tap still
    // pulled. The three seconds above give it time to.
    EXPECT_TRUE(std::ranges::is_sorted(selections, std::greater())) << "the earlier tap no longer pulls the row back";
    EXPECT_EQ(row().Selected()->object().name(), "Glock");
}

TEST_F(ShopTest, ASaberInTheMiddleKeepsTheColouredLightOfItsBlade) {
    EnterShop(0);
    Choose("Saber entry", WeaponID::Saber);
    const Ref<Object> glow = row().Selected()->model->FindBelow("Glow");
    ASSERT_TRUE(glow);
    // The weapon in the middle is given a solid material, and the blade's glow has to be left out
    // of that change.
    EXPECT_EQ(glow->Get<MeshRenderer>()->material()->blend, Blend::Additive) << "not the row's solid material";
}

}  // namespace
}  // namespace tessera
