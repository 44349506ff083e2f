#pragma once

#include <memory>

#include "engine/math/vector.h"

struct SDL_Window;

namespace tessera {

/// A window with a current OpenGL ES 3 context. There is one at a time.
class Window {
public:
    enum class Kind {
        Resizable,
        Fullscreen,
        /// Only the context: it needs no display.
        Offscreen,
    };

    /// Raises an error, of one line, when there is no display or no OpenGL ES 3.
    Window(Kind kind, Int2 size);

    Int2 pixelSize() const;
    /// Pixels to each of the units in which the desktop places the mouse.
    Vec2 pixelDensity() const;

    void Swap();
    void ToggleFullscreen();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace tessera
