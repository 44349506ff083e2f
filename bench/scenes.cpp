#include "bench/scenes.h"

namespace tessera {
namespace {

/// Four seconds at 60 frames a second: the first soldiers are in sight and firing by then.
constexpr int kFramesToContact = 240;

}  // namespace

std::vector<BenchScene> BenchScenes() {
    return {
        {"Sandbox", "Sandbox"},
        {"Menu", "Menu"},
        {"Range", "Range"},
        {"Level1", "Level1"},
        {"Level1 fight", "Level1",
         // The rifle comes up, the village's soldiers come to meet the player, and the player fires into them.
         [](Driver& driver) {
             driver.SetKey("2", true);
             driver.Step();
             driver.SetKey("2", false);
             for (int frame = 0; frame < kFramesToContact; ++frame) driver.Step();
         },
         [](Driver& driver) { driver.SetMouseButton(MouseButton::Left, true); }},
    };
}

}  // namespace tessera
