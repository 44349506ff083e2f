#include "bench/scenes.h"

namespace tessera {

std::vector<BenchScene> BenchScenes() {
    return {
        {"Sandbox", "Sandbox"},
        {"Range", "Range"},
    };
}

}  // namespace tessera
