#include "bench/scenes.h"

namespace tessera {

std::vector<BenchScene> BenchScenes() {
    return {
        {"Sandbox", "Sandbox"},
        {"Menu", "Menu"},
        {"Range", "Range"},
        {"Level1", "Level1"},
    };
}

}  // namespace tessera
