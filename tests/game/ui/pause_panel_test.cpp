/*
 * Checks that the pause panel's link to another game is both recorded and opened, and which name a
 * weapon is shown by. The link is followed through its two outputs: the analytics file in the data
 * folder and the application's outbox.
 */
#include "game/ui/panels/pause_manager.h"

#include "engine/base/files.h"
#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "game/player/weapons/weapon.h"
#include "tests/support/scene_test.h"

namespace tessera {
namespace {

using PausePanelTest = SceneTest;

TEST_F(PausePanelTest, TheOtherGamesLinkIsRecordedAsAnAnalyticsEventAndOpened) {
    Build(R"([
      {"name": "Pause", "active": false, "components": {"PauseManager": {
        "m_OtherGames": [{"GameName": "Harbour Run", "GameLink": "https://example.com/harbour"}]
      }}}
    ])");
    // The panel is built inactive, so this search has to include inactive objects. It is switched
    // on before the component is looked up by type.
    Find::ByName("Pause", Search::All)->SetActive(true);
    Find::ByType<PauseManager>()->OpenOtherGameLink();

    // A file that was not written reads as empty text, so the check below fails with a plain
    // message.
    const std::string recorded = ReadFile(dataFolder().path() / AnalyticsFile::kName).value_or("");
    EXPECT_THAT(recorded, testing::HasSubstr(R"("name":"ClickOtherGame")"));
    const Outbox outbox = Application::TakeOutbox();
    EXPECT_THAT(outbox.links, testing::ElementsAre("https://example.com/harbour"));
}

TEST_F(PausePanelTest, AWeaponIsNamedAsItsObjectIsAndTheKnifeAsTheMachete) {
    Build(R"([
      {"name": "Knife", "components": {"Weapon": {"id": "Machete"}}},
      {"name": "ArmySniper", "components": {"Weapon": {"id": "ArmySniper"}}},
      {"name": "Machete", "components": {"Weapon": {"id": "Sword"}}},
      {"name": "Knife blade", "components": {"Weapon": {"id": "Machete"}}}
    ])");
    for (const auto& [object, shown] : {std::pair{"Knife", "Machete"},
                                        {"ArmySniper", "ArmySniper"},
                                        {"Machete", "Machete"},
                                        {"Knife blade", "Knife blade"}}) {
        // The object's name decides, not the weapon's id: "Machete" keeps its name although its id
        // is Sword. Only the exact name "Knife" is replaced, so "Knife blade" stays as it is.
        EXPECT_EQ(WeaponDisplayName(*Find::ByName(object)->Get<Weapon>()), shown) << object;
    }
}

}  // namespace
}  // namespace tessera
