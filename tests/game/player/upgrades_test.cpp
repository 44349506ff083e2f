/*
 * Checks how a gun's attachments are shown, saved and counted into its values. The fixture builds
 * a gun with three attachments and gives each its own child model, so the names of the active
 * children tell which attachments show. Switching goes through the gun's attachment manager and
 * reaches the store as well, and a gun built later takes its state back from there.
 */
#include "engine/storage/store.h"
#include "game/player/inventory/weapon_attachment_manager.h"
#include "game/player/inventory/weapon_stats.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using enum WeaponUpgradeID;

class UpgradesTest : public SceneTest {
protected:
    /// A fresh gun with one attachment to each upgrade, of these types, as it is when a level starts.
    void Fit(const char* first, const char* second, const char* third) {
        gun_ =
            Build(fmt::format(R"({{"active": false, "components": {{"Weapon": {{"attachmentManager": {{"attachment": [
            {{"_upgradeID": "Upgrade1", "_type": "{}", "_gameObject": "1"}},
            {{"_upgradeID": "Upgrade2", "_type": "{}", "_gameObject": "2"}},
            {{"_upgradeID": "Upgrade3", "_type": "{}", "_gameObject": "3"}}]}}}}}},
            "children": [{{"name": "1", "active": false}}, {{"name": "2", "active": false}}, {{"name": "3", "active": false}}]}})",
                              first, second, third));
        // The stored keys begin with the weapon's name, as in AK47_Upgrade2_Scope_on, so the id is
        // set before Initialize.
        manager().Set(WeaponID::AK47);
        manager().Initialize();
    }

    WeaponAttachmentManager& manager() { return *gun_->Get<Weapon>()->AttachmentManager(); }
    // Passes true for the purchase even when switching off, which makes an attachment that is
    // bought but not worn.
    void Switch(WeaponUpgradeID upgrade, bool on) { manager().SetAttachment(upgrade, true, on); }

    std::string Shown() {
        std::string names;
        for (const Ref<Object>& model : gun_->children()) names += model->active() ? model->name() : "";
        return names;
    }

private:
    Ref<Object> gun_;
};

TEST_F(UpgradesTest, OnlyTheHighestOfAKindThatIsOnShows) {
    Fit("Scope", "Scope", "Scope");
    const std::tuple<WeaponUpgradeID, bool, const char*> steps[] = {
        {Upgrade1, true, "1"},  {Upgrade3, true, "3"},  {Upgrade2, true, "3"},
        {Upgrade3, false, "2"}, {Upgrade2, false, "1"}, {Upgrade1, false, ""},
    };
    // The steps build on each other: once all three are on, switching 3 off uncovers 2, and
    // switching 2 off uncovers 1.
    for (const auto& [upgrade, on, shown] : steps) {
        Switch(upgrade, on);
        EXPECT_EQ(Shown(), shown) << EnumName(upgrade) << (on ? " on" : " off");
    }
}

TEST_F(UpgradesTest, WhatWasBoughtIsFittedToTheNextCopy) {
    Fit("Clip", "Scope", "Muzzle");
    Switch(Upgrade1, true);
    Switch(Upgrade2, true);
    Switch(Upgrade3, false);
    EXPECT_EQ(Store::GetInt("AK47_Upgrade2_Scope_unlocked"), 1);
    EXPECT_EQ(Store::GetInt("AK47_Upgrade2_Scope_on"), 1);

    Fit("Clip", "Scope", "Muzzle");
    // Upgrade3 was bought but left off, so its model stays hidden while its unlocked flag
    // survives.
    EXPECT_EQ(Shown(), "12");
    EXPECT_TRUE(manager().GetFirst(Upgrade3)->unlocked);
}

TEST_F(UpgradesTest, UpgradesThatAreOnAddUpAndOnlyAScopeSetsTheFieldOfView) {
    const auto stats = Assets::Make<WeaponStats>(Value::FromJson(R"({"upgrade": [
        {"id": "Upgrade1", "values": {"damage": 5, "fireRate": 0.125, "range": 10}},
        {"id": "Upgrade2", "values": {"damage": 10, "fireRate": 0.25, "fov": 25}},
        {"id": "Upgrade3", "values": {"damage": 100}}]})"));
    const auto values = [&] {
        const Weapon::Values sum = stats->GetValues({20, 0.5f, 100, 40}, manager());
        return std::tuple(sum.damage, sum.fireRate, sum.range, sum.fov);
    };
    Fit("Clip", "Scope", "Muzzle");
    Switch(Upgrade1, true);
    Switch(Upgrade2, true);
    // Damage is 20 + 5 + 10 and the fire rate 0.5 - 0.125 - 0.25; the 100 of Upgrade3 stays out
    // because it is never switched on. These fractions are exact in binary, so comparing for
    // equality works.
    EXPECT_EQ(values(), std::tuple(35, 0.125f, 110.0f, 25.0f));
    Switch(Upgrade2, false);
    EXPECT_EQ(values(), std::tuple(25, 0.375f, 110.0f, 40.0f));
}

}  // namespace
}  // namespace tessera
