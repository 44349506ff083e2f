/*
 * Runs the engine in a real, resizable window and disturbs it at fixed intervals: random sizes, a
 * loss of focus, a gamepad that comes and goes, a change of scene. Some disturbances are events
 * pushed into SDL's queue, others call SDL or the engine directly. Errors logged meanwhile are
 * collected and become findings at the end. The run stops early when the window is closed or the
 * game quits.
 */
#include <SDL.h>

#include "engine/audio/speakers.h"
#include "engine/host/desktop.h"
#include "engine/host/engine.h"
#include "engine/host/folders.h"
#include "engine/scene/scenes.h"
#include "tests/soak/soak.h"
#include "tests/support/temp_folder.h"

namespace tessera::soak {
namespace {

/// Something happens to the window this often, in frames.
constexpr int kFramesBetweenShakes = 30;

void Push(SDL_Event event) {
    // SDL copies the event into its queue, so the address of the parameter need not outlive the
    // call.
    SDL_PushEvent(&event);
}

// Only the event is sent. The window system isn't asked to move the focus, and no matching gain
// follows.
void LoseFocus() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    Push(event);
}

void PressKey(SDL_Keycode key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key;
    // Real key events carry both codes, so the scancode is looked up from the keycode.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    Push(event);
}

/// A gamepad that exists only in SDL, so that it can be plugged in and pulled out like a real one.
class VirtualPad {
public:
    void Plug() {
        // An index of -1 means unplugged, so plugging in twice does nothing.
        if (index_ >= 0) return;
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0) joystick_ = SDL_JoystickOpen(index_);
        ++plugs_;
    }
    void Press(int button, bool down) {
        // A press while no pad is plugged in is ignored.
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    void Unplug() {
        if (index_ < 0) return;
        // Closed before it is detached. Both exchanges reset the state, so a second call does
        // nothing and Plug can attach a new pad.
        if (joystick_) SDL_JoystickClose(std::exchange(joystick_, nullptr));
        SDL_JoystickDetachVirtual(std::exchange(index_, -1));
    }
    int plugs() const { return plugs_; }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
    int plugs_ = 0;
};

}  // namespace

void ShakeWindow(int frames, std::uint64_t seed, Findings& findings) {
    std::vector<std::string> errors;
    // Made before the window and the engine, so that errors from their start are caught too. It
    // writes to `errors`, which must therefore be declared first.
    LogSink sink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    });
    Random random(seed);
    TempFolder data;
    Desktop desktop(Window::Kind::Resizable, {960, 540});
    Engine engine({.run = {FindResourceFolder(), data.path(), seed}}, desktop);
    engine.renderer();
    VirtualPad pad;
    int resizes = 0, focusLosses = 0;
    const std::vector<std::string> scenes = Scenes::Listed();
    for (int frame = 1; frame <= frames && !desktop.closed() && !Application::Quitting(); ++frame) {
        // Frames count from 1, so the first shake comes at frame 30, and 3,000 frames give 100
        // shakes over six equally likely cases.
        if (frame % kFramesBetweenShakes == 0) {
            switch (std::uniform_int_distribution<int>(0, 5)(random)) {
                case 0:
                    // Sizes go down to a single pixel, where a division by width or height or a
                    // tiny render target would show trouble.
                    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), std::uniform_int_distribution<int>(1, 1920)(random),
                                      std::uniform_int_distribution<int>(1, 1080)(random));
                    ++resizes;
                    break;
                case 1: LoseFocus(), ++focusLosses; break;
                case 2: pad.Plug(); break;
                case 3:
                    pad.Press(std::uniform_int_distribution<int>(0, SDL_CONTROLLER_BUTTON_MAX - 1)(random), true);
                    break;
                case 4: pad.Unplug(); break;
                default:
                    engine.StartScene(scenes[std::uniform_int_distribution<std::size_t>(0, scenes.size() - 1)(random)]);
            }
        }
        if (frame % 7 == 0) PressKey(frame % 14 == 0 ? SDLK_w : SDLK_ESCAPE, frame % 14 != 0);
        engine.Frame(1.0 / 60, true);
    }
    // VirtualPad has no destructor, so a pad still plugged in has to be detached by hand.
    pad.Unplug();
    // The engine has opened the device by now, if there is one, so this one only reports.
    const bool sound = Speakers::Open(Speakers::Output::Device);
    fmt::print("window: {} frames, {} resizes, {} losses of focus, {} gamepads plugged in and out, {}\n", frames,
               resizes, focusLosses, pad.plugs(), sound ? "with a sound device" : "with no sound device");
    // Done last, so that an error from opening the speakers is included.
    for (const std::string& error : errors) findings.Fault("in a real window: " + error);
}

}  // namespace tessera::soak
