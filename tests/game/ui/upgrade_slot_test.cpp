/*
 * Drives one shop slot by taps and checks its label, its picture and what it reports. Set gives
 * the slot an attachment read from JSON, a tap changes its state, and a listener on onToggle
 * collects each id and new state in a list that the tests compare.
 */
#include "engine/assets/texture.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/ui/shop/ui_upgrade_slot.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

class UpgradeSlotTest : public SceneTest {
protected:
    void SetUp() override {
        slot = Build(R"({"extends": "shop/slot", "components": {"UIUpgradeSlot": {"_type": "Upgrade2"}}})")
                   ->Get<UIUpgradeSlot>();
        // Added before a test calls Set, so a toggle raised by Set itself would end up in the list
        // as well.
        slot->onToggle.Add(&*slot, [this](WeaponUpgrade::ID id, bool on) { toggles.emplace_back(id, on); });
        Step();
    }

    // Fields that the JSON leaves out keep the values of a new WeaponAttachment. The "Muzzle" case
    // relies on this to get an upgrade that is not yet bought.
    static WeaponAttachment Attachment(std::string_view json) {
        WeaponAttachment attachment;
        Instance(TypeOf<WeaponAttachment>(), &attachment).Read(Value::FromJson(json));
        return attachment;
    }
    std::string State() const { return slot->infoLabel->text; }
    bool LooksOn() const { return slot->image->texture == slot->spriteOn; }
    void Tap() { slot->OnTap(Pointer{}); }

    Ref<UIUpgradeSlot> slot;
    std::vector<std::pair<WeaponUpgrade::ID, bool>> toggles;
};

TEST_F(UpgradeSlotTest, ABoughtUpgradeSwitchedOffIsSwitchedOnByATapThatTellsTheShop) {
    slot->Set(Attachment(R"({"_upgradeID": "Upgrade2", "_type": "Scope", "unlocked": true, "on": false})"));
    EXPECT_EQ(slot->TitleLabel(), "Scope");
    EXPECT_EQ(State(), "Unequipped");
    EXPECT_FALSE(LooksOn());
    Tap();
    EXPECT_EQ(State(), "Equipped");
    EXPECT_TRUE(LooksOn());
    // Exactly one report, with the state after the tap; filling the slot with Set reported
    // nothing.
    EXPECT_THAT(toggles, testing::ElementsAre(std::pair{WeaponUpgrade::ID::Upgrade2, true}));
}

TEST_F(UpgradeSlotTest, AnUpgradeNotBoughtNamesItselfAndATapBuysItAsItSwitchesItOn) {
    slot->Set(Attachment(R"({"_upgradeID": "Upgrade2", "_type": "Muzzle"})"));
    slot->SetCost(150);
    // The label has three forms: the upgrade's id until it is bought, then "Unequipped" or
    // "Equipped".
    EXPECT_EQ(State(), "Upgrade2");
    EXPECT_EQ(slot->CostLabel(), "150");
    Tap();
    EXPECT_TRUE(slot->Unlocked() && slot->On());
    EXPECT_FALSE(slot->playBuyable) << "a bought upgrade no longer invites a purchase";
    EXPECT_EQ(State(), "Equipped");
}

TEST_F(UpgradeSlotTest, ASlotOutOfReachIgnoresATap) {
    slot->Set(Attachment(R"({"_upgradeID": "Upgrade2", "_type": "Clip", "unlocked": true, "on": true})"));
    slot->interactable(false);
    // The tap goes straight to the slot's handler, so the slot itself has to turn it down.
    Tap();
    EXPECT_TRUE(slot->On());
    EXPECT_TRUE(toggles.empty());
}

}  // namespace
}  // namespace tessera
