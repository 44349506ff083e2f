/*
 * Translates SDL's events into the engine's own input events. `TakeEvents` empties SDL's queue,
 * `Read` picks a reader by event type, and the results gather in `events_` in their order of
 * arrival until they are handed over together. Closing the window makes no input event but sets
 * `closed_`. Fingers need memory between calls, since each keeps its number from touch to release.
 */
#include <SDL.h>

#include "engine/base/log.h"
#include "engine/host/desktop.h"

namespace tessera {

std::vector<InputEvent> Desktop::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Read(event);
    return std::exchange(events_, {});
}

void Desktop::Read(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; return;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            events_.push_back(FocusLost{});
            // Forgets all touches: a finger still down from before finds no slot, so its later
            // moves and release are dropped.
            return fingers_.clear();
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReadKey(event);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return ReadMouse(event);
        case SDL_FINGERDOWN: return ReadFinger(event, PointerPhase::Down);
        case SDL_FINGERMOTION: return ReadFinger(event, PointerPhase::Move);
        case SDL_FINGERUP: return ReadFinger(event, PointerPhase::Up);
        // Events of no interest also land here, and match no case there.
        default: return ReadGamepad(event);
    }
}

void Desktop::ReadKey(const SDL_Event& event) {
    // A held key sends repeats, but the game should see one press.
    if (event.key.repeat) return;
    const SDL_Keysym& key = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    // F11 and Alt+Enter switch fullscreen, and the press is not passed on as a control.
    if (down && (key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && key.mod & KMOD_ALT))) {
        return window_.ToggleFullscreen();
    }
    Report(Control::Key(key.scancode), down);
}

void Desktop::ReadMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        // The position is scaled to pixels: at density 2, (100, 50) becomes (200, 100). The
        // relative motion stays in SDL's units.
        events_.push_back(
            MouseMoved{Vec2(motion.x, motion.y) * window_.pixelDensity(), Vec2(motion.xrel, motion.yrel)});
    } else if (event.type == SDL_MOUSEWHEEL) {
        // The sign chooses the control and the size becomes its value: -2 reports `WheelDown` with
        // 2.
        Report(event.wheel.y > 0 ? Control::WheelUp() : Control::WheelDown(), std::abs(event.wheel.y));
    } else if (event.button.button >= SDL_BUTTON_LEFT && event.button.button <= SDL_BUTTON_X2) {
        // The pointer may have jumped unannounced, as it does when a capture ends.
        events_.push_back(MouseMoved{Vec2(event.button.x, event.button.y) * window_.pixelDensity(), {}});
        // SDL numbers its buttons from 1, so the left one becomes 0.
        const auto button = static_cast<MouseButton>(event.button.button - SDL_BUTTON_LEFT);
        Report(Control::Mouse(button), event.type == SDL_MOUSEBUTTONDOWN);
    }
}

void Desktop::ReadFinger(const SDL_Event& event, PointerPhase phase) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A laptop's touchpad reports fingers too.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    auto slot = std::ranges::find(fingers_, std::optional<std::int64_t>(finger.fingerId));
    if (slot == fingers_.end()) {
        // Only a touch-down may claim a number. Moves and releases of unknown fingers are ignored.
        if (phase != PointerPhase::Down) return;
        // The lowest free number is used again: with fingers 0 and 1 down, lifting 0 gives the
        // next finger 0, while the other stays 1.
        slot = std::ranges::find(fingers_, std::optional<std::int64_t>());
        if (slot == fingers_.end()) slot = fingers_.emplace(slot);
        *slot = finger.fingerId;
    }
    const int number = static_cast<int>(slot - fingers_.begin());
    // SDL gives finger positions as fractions of the window: 0.5 across 1920 pixels is 960.
    events_.push_back(FingerMoved{number, phase, Vec2(finger.x, finger.y) * Vec2(window_.pixelSize())});
    // Freed only now, because the release itself still had to carry the number.
    if (phase == PointerPhase::Up) slot->reset();
}

void Desktop::ReadGamepad(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL sends button and axis events only for controllers that have been opened.
            if (!SDL_GameControllerOpen(event.cdevice.which)) Log::Warning("cannot use a gamepad: {}", SDL_GetError());
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            // On removal `which` holds an instance id, whereas on arrival it is a device index,
            // hence the lookup.
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            return events_.push_back(GamepadUnplugged{});
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            return Report(Control::PadButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
        case SDL_CONTROLLERAXISMOTION:
            // Axes run from -32768 to 32767, so the lowest value divides to slightly under -1 and
            // is clamped.
            return Report(Control::PadAxis(event.caxis.axis),
                          std::max(-1.0f, event.caxis.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX)));
    }
}

void Desktop::Report(std::optional<Control> control, float value) {
    if (control) events_.push_back(ControlMoved{*control, value});
}

}  // namespace tessera
