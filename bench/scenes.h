#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/driver/driver.h"

namespace tessera {

/// One line of the table.
struct BenchScene {
    std::string title;
    std::string scene;
    /// Brings the scene to the moment worth measuring, once it has started.
    std::function<void(Driver&)> prepare;
    /// Stands in for the player before each measured frame.
    std::function<void(Driver&)> play;
    /// For the rows that show how the simulation grows with the enemies: how many fight.
    int enemies = 0;
};

std::vector<BenchScene> BenchScenes();

}  // namespace tessera
