/*
 * Keeps the picture's size per run and clamps each side when it is set: 0 x 600 becomes 1 x 600.
 */
#include "engine/render/screen.h"

#include "engine/base/per_run.h"

namespace tessera {
namespace {

struct ScreenState {
    Int2 size{1280, 720};
};

}  // namespace

Int2 Screen::Size() {
    return PerRun<ScreenState>().size;
}

void Screen::SetSize(Int2 size) {
    PerRun<ScreenState>().size = glm::max(size, Int2(1));
}

}  // namespace tessera
