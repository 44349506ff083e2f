#include "bench/scenes.h"

#include <fmt/format.h>

#include <optional>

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
/// From the start of the harbour to the middle of its fish market, walking.
constexpr int kFramesAlongTheMarket = 360;
/// Entries of the shop's strip that the focus passes: the row then steps for about fifteen seconds.
constexpr int kEntriesAlong = 30;
/// The tenth wave has sent all its enemies, helicopters too, about fifty seconds in; past this the row waits no longer.
constexpr int kMostFramesIntoLastWave = 90 * 60;
constexpr float kStandingHitPoints = 1e6f;
/// The horde's rows go round this often; each count's work is the same in every round, so the quickest is the least
/// disturbed by others, and more rounds find it more surely.
constexpr int kScalingRounds = 5;

void Press(Driver& driver, const std::string& key) {
    for (const bool down : {true, false}) {
        driver.SetKey(key, down);
        driver.Step();
    }
}

void HoldFire(Driver& driver) {
    driver.SetMouseButton(MouseButton::Left, true);
}

/// A fight is measured while it goes on, not over the screen that offers to bring a fallen player back.
Ref<FPSPlayer> StandThroughTheFight() {
    const Ref<FPSPlayer> player = Find::ByType<FPSPlayer>();
    if (player) player->hitPoints = kStandingHitPoints;
    return player;
}

/// Once the hands take orders, the weapon of that key comes up (the rifle, unless said), the level's soldiers come to
/// meet the player, and the player fires into them. Put somewhere, the player is first moved there (its body's
/// centre). Either way the player stands through the fight.
BenchScene Fight(std::string title, std::string scene, std::optional<Vec3> at = {}, std::string weaponKey = "2") {
    return {std::move(title), std::move(scene),
            [at, weaponKey](Driver& driver) {
                for (int frame = 0; frame < kFramesToReady; ++frame) driver.Step();
                const Ref<FPSPlayer> player = StandThroughTheFight();
                if (at && player) {
                    if (const Ref<Rigidbody> body = player->Get<Rigidbody>()) body->MoveTo(*at);
                }
                Press(driver, weaponKey);
                for (int frame = 0; frame < kFramesToContact; ++frame) driver.Step();
            },
            HoldFire};
}

/// The waves' manager is set to the last wave before it announces the first; the frames are measured from the moment
/// all its enemies are out, while the player fires back.
BenchScene LastWave(std::string title, std::string scene) {
    return {std::move(title), std::move(scene),
            [](Driver& driver) {
                driver.Step();
                const Ref<ABTest_HordeModeManager> waves = Find::ByType<ABTest_HordeModeManager>();
                if (!waves) return;
                waves->currentWave = ABTest_HordeModeManager::kWaves - 1;
                // The whole wave would kill the player long before all its enemies are out.
                StandThroughTheFight();
                const int total = AtOrEmpty(waves->wavesNumberOfTotalEnemies, waves->currentWave);
                for (int frame = 0; frame < kMostFramesIntoLastWave && waves && waves->enemyCounter < total; ++frame) {
                    driver.Step();
                }
            },
            HoldFire};
}

/// The horde's first wave grown to that many riflemen, who come out as fast as the frames allow. The player holds his
/// fire, so that they all stay in the fight, and is measured once they have all come out and closed in on the chapel.
/// Rounds after the first say which they are.
BenchScene Horde(int enemies, int round) {
    return {fmt::format("Horde with {} enemies{}", enemies, round > 1 ? fmt::format(", round {}", round) : ""),
            "Level1_Horde_Woods",
            [enemies](Driver& driver) {
                driver.Step();
                const Ref<ABTest_HordeModeManager> waves = Find::ByType<ABTest_HordeModeManager>();
                if (!waves || waves->wavesNumberOfTotalEnemies.empty() || waves->wavesSpawnRate.empty()) return;
                waves->wavesNumberOfTotalEnemies[0] = enemies;
                waves->wavesSpawnRate[0] = 0;
                StandThroughTheFight();
                for (int frame = 0; frame < kMostFramesIntoLastWave && waves && waves->enemyCounter < enemies;
                     ++frame) {
                    driver.Step();
                }
                for (int frame = 0; frame < kFramesToContact; ++frame) driver.Step();
            },
            {},
            enemies};
}

}  // namespace

std::vector<BenchScene> BenchScenes() {
    std::vector<BenchScene> scenes{
        {"Sandbox", "Sandbox"},
        {"Menu", "Menu"},
        {"Range", "Range"},
        {"Level1", "Level1"},
        // From its start the whole yard is in view, with the soldiers on their step and the downs beyond.
        {"Tutorial", "Tutorial"},
        Fight("Level1 fight", "Level1"),
        // The gate's guards come out on the approach road, whose view runs north over the whole refinery.
        Fight("Level2Linear fight", "Level2Linear"),
        // From the crossroads up at the terrace of bunkers, with the command post and its mast behind: the longest
        // view down the valley, with its soldiers coming down the stairs.
        Fight("Level1Linear terrace", "Level1Linear", Vec3{0, 1.1f, 137}),
        // From the gap in the dune line, the whole fort and the flats before it are in view, with the tank coming on
        // and the archers on the walk.
        Fight("Level3 fight", "Level3", Vec3{-5, 1.1f, 83}),
        // At the mouth of the great cavern, with the lava river and both its banks ahead, where the near bank's
        // soldiers and spiders come at the rifle.
        Fight("Level4 cavern fight", "Level4", Vec3{0, -12.9f, 100}),
        // Inside the snow base's outer gate, facing the barracks yard with the inner gate, the command yard and the
        // radar beyond.
        Fight("Level5 fight", "Level5", Vec3{0, 1.1f, 44}),
        // In the citadel's court under the keep, laser in hand, where the tank and the gunship come at the player.
        Fight("Level6 court", "Level6", Vec3{0.5f, 1.1f, 106}, "6"),
        {"Level2 fight", "Level2",
         // With the rifle up, the player walks north along the fish market toward the breach, where the whole harbour
         // lies ahead up to the lighthouse, and fires into the soldiers who come to meet him.
         [](Driver& driver) {
             for (int frame = 0; frame < kFramesToReady; ++frame) driver.Step();
             StandThroughTheFight();
             Press(driver, "2");
             driver.SetKey("W", true);
             for (int frame = 0; frame < kFramesAlongTheMarket; ++frame) driver.Step();
             driver.SetKey("W", false);
         },
         HoldFire},
        // From the chapel, where the horde's soldiers and helicopters come at the player.
        LastWave("Horde wave 10", "Level1_Horde_Woods"),
        // From the hide above the valley, where the defence's riflemen, gunners, snipers and heavies come on.
        LastWave("Level1SniperDefence wave 10", "Level1SniperDefence"),
        LastWave("Level1SniperVehicleDefence wave 10", "Level1SniperVehicleDefence"),
        {"WeaponUpgrade", "WeaponUpgrade",
         // The focus goes along the strip and picks an entry far on, so the row slides all the while.
         [](Driver& driver) {
             for (int entry = 0; entry < kEntriesAlong; ++entry) Press(driver, "Right");
             Press(driver, "Return");
         }},
    };
    // The rows of the horde come round several times, each count after the other, so that a spell of load on a shared
    // machine falls on all the counts alike rather than on one.
    for (int round = 1; round <= kScalingRounds; ++round) {
        for (const int enemies : {10, 50, 100, 200}) scenes.push_back(Horde(enemies, round));
    }
    return scenes;
}

}  // namespace tessera
