/*
 * Gives keys, mouse, wheel and gamepad one shared range of indices. Those below kKeyCount are SDL
 * scancodes, and the rest are rows of kOthers. The factories find a row by name and may add a
 * number to it, while the queries compare an index with the rows' positions. The order of that
 * table is therefore part of the logic.
 */
#include "engine/input/control.h"

#include <SDL.h>

#include "engine/base/error.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"

namespace tessera {

namespace {

// The name is what Named reads and Name gives back; the label is only for showing, and several
// rows may share one.
struct Naming {
    std::string_view name;
    std::string_view label;
};

/// The controls that follow the keys. The gamepad's are in SDL's order.
constexpr Naming kOthers[] = {
    {"Mouse Left", "Mouse 1"},
    {"Mouse Middle", "Mouse 3"},
    {"Mouse Right", "Mouse 2"},
    {"Mouse Back", "Mouse 4"},
    {"Mouse Forward", "Mouse 5"},
    {"Mouse X", "Mouse"},
    {"Mouse Y", "Mouse"},
    {"Wheel Up", "Wheel"},
    {"Wheel Down", "Wheel"},
    {"Pad Left X", "LS"},
    {"Pad Left Y", "LS"},
    {"Pad Right X", "RS"},
    {"Pad Right Y", "RS"},
    {"Pad Left Trigger", "LT"},
    {"Pad Right Trigger", "RT"},
    {"Pad A", "A"},
    {"Pad B", "B"},
    {"Pad X", "X"},
    {"Pad Y", "Y"},
    {"Pad Back", "Back"},
    {"Pad Guide", "Guide"},
    {"Pad Start", "Start"},
    {"Pad Left Stick", "LS"},
    {"Pad Right Stick", "RS"},
    {"Pad Left Shoulder", "LB"},
    {"Pad Right Shoulder", "RB"},
    {"Pad Up", "D-pad Up"},
    {"Pad Down", "D-pad Down"},
    {"Pad Left", "D-pad Left"},
    {"Pad Right", "D-pad Right"},
};

constexpr int kKeyCount = SDL_NUM_SCANCODES;
// SDL has 512 scancodes and the table 30 rows, so 542 of the 576 places are taken. Arrays sized by
// kCount rely on this.
static_assert(kKeyCount + std::size(kOthers) <= Control::kCount);

// Runs only while compiling. A name that is not in the table would read past its end, which a
// constant expression may not do, so a misspelling fails the build.
consteval int IndexOf(std::string_view name) {
    int index = 0;
    while (kOthers[index].name != name) ++index;
    return kKeyCount + index;
}

}  // namespace

Control Control::Named(std::string_view name) {
    for (int i = 0; i < Size(kOthers); ++i) {
        if (EqualsIgnoringCase(kOthers[i].name, name)) return Control(kKeyCount + i);
    }
    // SDL answers an unknown name with its unknown scancode, which Key turns into an empty result.
    if (const std::optional<Control> key = Key(SDL_GetScancodeFromName(std::string(name).c_str()))) return *key;
    throw Error("there is no key or button \"{}\"", name);
}

std::optional<Control> Control::Key(int scancode) {
    if (scancode <= SDL_SCANCODE_UNKNOWN || scancode >= kKeyCount) return std::nullopt;
    return Control(scancode);
}

std::optional<Control> Control::PadButton(int button) {
    // SDL has further buttons after the D-pad's; they have no row and give nothing.
    if (button < 0 || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return std::nullopt;
    // SDL numbers B as 1, which leads one row past "Pad A" to "Pad B".
    return Control(IndexOf("Pad A") + button);
}

std::optional<Control> Control::PadAxis(int axis) {
    if (axis < 0 || axis > SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return std::nullopt;
    return Control(IndexOf("Pad Left X") + axis);
}

Control Control::Mouse(MouseButton button) {
    // MouseButton must keep the order of the first five rows: Right is 2 and lands on "Mouse
    // Right".
    return Control(IndexOf("Mouse Left") + static_cast<int>(button));
}

Control Control::MouseX() {
    return Control(IndexOf("Mouse X"));
}

Control Control::MouseY() {
    return Control(IndexOf("Mouse Y"));
}

Control Control::WheelUp() {
    return Control(IndexOf("Wheel Up"));
}

Control Control::WheelDown() {
    return Control(IndexOf("Wheel Down"));
}

InputDevice Control::device() const {
    // The gamepad's rows must stay last, since whatever follows "Pad Left X" counts as one.
    return index_ >= IndexOf("Pad Left X") ? InputDevice::Gamepad : InputDevice::KeysAndMouse;
}

bool Control::travels() const {
    return index_ >= IndexOf("Mouse X") && index_ <= IndexOf("Wheel Down");
}

bool Control::pointsDown() const {
    return index_ == IndexOf("Mouse Y") || index_ == IndexOf("Pad Left Y") || index_ == IndexOf("Pad Right Y");
}

std::string Control::Name() const {
    if (index_ >= kKeyCount) return std::string(kOthers[index_ - kKeyCount].name);
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(index_));
}

std::string Control::Label() const {
    if (index_ >= kKeyCount) return std::string(kOthers[index_ - kKeyCount].label);
    // Only letters move between layouts in a way that matters; there is no layout before a window opens.
    const SDL_Keycode printed = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(index_));
    // On a French layout the key that SDL calls Q prints an A, and "A" is shown. Other keys keep
    // SDL's name.
    return printed >= SDLK_a && printed <= SDLK_z ? SDL_GetKeyName(printed) : Name();
}

}  // namespace tessera
