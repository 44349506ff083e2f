#include "bench/scenes.h"

namespace tessera {
namespace {

/// At 60 frames a second: the hands take no orders for the first two seconds of a level, and four seconds later the
/// first soldiers are in sight and firing.
constexpr int kFramesToReady = 150;
constexpr int kFramesToContact = 240;

}  // namespace

std::vector<BenchScene> BenchScenes() {
    return {
        {"Sandbox", "Sandbox"},
        {"Menu", "Menu"},
        {"Range", "Range"},
        {"Level1", "Level1"},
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
    };
}

}  // namespace tessera
