#include "bench/scenes.h"

namespace tessera {

std::vector<BenchScene> BenchScenes() {
    return {
        {"Sandbox", "Sandbox"},
    };
}

}  // namespace tessera
