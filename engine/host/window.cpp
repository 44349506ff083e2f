/*
 * Opens an SDL window, shown or offscreen, with an OpenGL ES 3 context. Video picks the driver and
 * starts SDL, Open then makes the window, and the context is made from that window, so the order
 * of the members matters. They are destroyed in reverse: the context, the window, and SDL last.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/base/error.h"

namespace tessera {
namespace {

constexpr Int2 kSmallestSize{320, 240};
/// Waits for the display only when the frame is on time.
constexpr int kAdaptiveSync = -1;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would settle for a driver that shows nothing.
void ChooseDesktopDriver() {
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) throw Error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // With both displays present the list names X11 first, and Wayland is what SDL tries next.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            !wayland ? "x11"
                            : x11    ? "x11,wayland"
                                     : "wayland",
                            SDL_HINT_OVERRIDE);
}

SDL_Window* Open(Window::Kind kind, Int2 size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Window::Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow("Tessera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) throw Error("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    return window;
}

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // Hints for the driver count only if they are set before the video subsystem starts below.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the events, into which SDL would turn the signals that end a program.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        ChooseDesktopDriver();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("cannot open the display: {}", SDL_GetError());
}

Window::Video::~Video() {
    // This ends all of SDL, not only its video, so no other part of SDL may be in use after it.
    SDL_Quit();
}

Window::Window(Kind kind, Int2 size)
    : video_(kind),
      window_(Open(kind, size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw Error("cannot start OpenGL ES 3: {}", SDL_GetError());
    if (kind == Kind::Offscreen) return;
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    // A driver without adaptive sync refuses it, and plain vertical sync is asked for instead.
    if (SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(1);
}

Int2 Window::pixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

Vec2 Window::pixelDensity() const {
    Int2 units;
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    // A window 1280 units wide with 2560 pixels gives 2. The lower bound of 1 keeps a window of no
    // size from dividing by zero.
    return Vec2(pixelSize()) / Vec2(glm::max(units, Int2(1)));
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_.get());
}

void Window::ToggleFullscreen() {
    // The flag for desktop fullscreen contains this bit, so the test holds for both kinds of
    // fullscreen.
    const bool fullscreen = SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window_.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace tessera
