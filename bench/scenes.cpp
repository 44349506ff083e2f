#include "bench/scenes.h"

#include "engine/base/lists.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "game/levels/modes/horde_mode_manager.h"
#include "game/player/fps_player.h"

namespace tessera {
namespace {

/// At 60 frames a second: the hands take no orders for the first two seconds of a level, and four seconds later the
/// first soldiers are in sight and firing.
constexpr int kFramesToReady = 150;
constexpr int kFramesToContact = 240;
/// Entries of the shop's strip that the focus passes: the row then steps for about fifteen seconds.
constexpr int kEntriesAlong = 30;
/// The tenth wave has sent all its enemies, helicopters too, about fifty seconds in; past this the row waits no longer.
constexpr int kMostFramesIntoLastWave = 90 * 60;
constexpr float kStandingHitPoints = 1e6f;
/// Inside the citadel's inner gate, looking up the court to the keep.
constexpr Vec3 kCitadelCourt{0.5f, 1.1f, 106};

void Press(Driver& driver, const std::string& key) {
    for (const bool down : {true, false}) {
        driver.SetKey(key, down);
        driver.Step();
    }
}

}  // namespace

std::vector<BenchScene> BenchScenes() {
    return {
        {"Sandbox", "Sandbox"},
        {"Menu", "Menu"},
        {"Range", "Range"},
        {"Level1", "Level1"},
        {"Level1SniperDefence", "Level1SniperDefence"},
        {"Level1SniperVehicleDefence", "Level1SniperVehicleDefence"},
        {"Level1 fight", "Level1",
         // Once the hands take orders, the rifle comes up, the village's soldiers come to meet the player, and the
         // player fires into them.
         [](Driver& driver) {
             for (int frame = 0; frame < kFramesToReady; ++frame) driver.Step();
             driver.SetKey("2", true);
             driver.Step();
             driver.SetKey("2", false);
             for (int frame = 0; frame < kFramesToContact; ++frame) driver.Step();
         },
         [](Driver& driver) { driver.SetMouseButton(MouseButton::Left, true); }},
        {"Level6 court", "Level6",
         // The player stands in the citadel's court under the keep, laser in hand, where the tank and the gunship come
         // at him, and fires at them.
         [](Driver& driver) {
             driver.Step();
             const Ref<FPSPlayer> player = Find::ByType<FPSPlayer>();
             if (!player) return;
             player->hitPoints = kStandingHitPoints;
             player->Get<Rigidbody>()->MoveTo(kCitadelCourt);
             for (int frame = 0; frame < kFramesToReady; ++frame) driver.Step();
             Press(driver, "6");
             for (int frame = 0; frame < kFramesToContact; ++frame) driver.Step();
         },
         [](Driver& driver) { driver.SetMouseButton(MouseButton::Left, true); }},
        {"Horde wave 10", "Level1_Horde_Woods",
         // The manager is set to the last wave before it announces the first; the frames are measured from the moment
         // all its soldiers and helicopters are out, while the player fires back from the chapel.
         [](Driver& driver) {
             driver.Step();
             const Ref<ABTest_HordeModeManager> waves = Find::ByType<ABTest_HordeModeManager>();
             if (!waves) return;
             waves->currentWave = ABTest_HordeModeManager::kWaves - 1;
             // The player stands through the whole wave, which would kill it long before all its enemies are out.
             if (const Ref<FPSPlayer> player = Find::ByType<FPSPlayer>()) player->hitPoints = kStandingHitPoints;
             const int total = AtOrEmpty(waves->wavesNumberOfTotalEnemies, waves->currentWave);
             for (int frame = 0; frame < kMostFramesIntoLastWave && waves && waves->enemyCounter < total; ++frame) {
                 driver.Step();
             }
         },
         [](Driver& driver) { driver.SetMouseButton(MouseButton::Left, true); }},
        {"WeaponUpgrade", "WeaponUpgrade",
         // The focus goes along the strip and picks an entry far on, so the row slides all the while.
         [](Driver& driver) {
             for (int entry = 0; entry < kEntriesAlong; ++entry) Press(driver, "Right");
             Press(driver, "Return");
         }},
    };
}

}  // namespace tessera
