#include "tests/driver/headless.h"

#include "engine/render/renderer.h"

namespace tessera {

void Headless::StartGraphics() {
    // The renderer draws into a picture of its own, so the window's size does not matter.
    if (!window_) window_.emplace(Window::Kind::Offscreen, Int2(1));
}

void Headless::Show(Renderer& renderer) {
    renderer.Finish();
}

}  // namespace tessera
