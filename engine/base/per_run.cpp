#include "engine/base/per_run.h"

#include <vector>

namespace tessera {
namespace {

std::vector<void (*)()> releases;

}  // namespace

void detail::AtRunEnd(void (*release)()) {
    releases.push_back(release);
}

void EndRun() {
    // A destructor may ask for something that is already gone, which then joins the list again.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

}  // namespace tessera
