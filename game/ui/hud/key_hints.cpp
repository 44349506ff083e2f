/*
 * Connects named input buttons to the HUD: one component writes a button's current label into a
 * text, the other turns its presses into pointer events on its own widget. The latter remembers in
 * holding_ whether a press is still open, so that presses and releases stay paired.
 */
#include "game/ui/hud/key_hints.h"

#include "engine/widgets/pointers/pointer_listener.h"
#include "engine/widgets/text/text.h"

namespace tessera {
namespace {

void TellListeners(Object& widget, void (PointerListener::*call)(const Pointer&)) {
    widget.Notify<PointerListener>([&](Component&, PointerListener& listener) { (listener.*call)(Pointer{}); });
}

}  // namespace

void KeyHint::Describe(Type<KeyHint>& type) {
    type.Field("button", &KeyHint::button).Field("label", &KeyHint::label);
    type.Field("before", &KeyHint::before).Field("after", &KeyHint::after).Field("otherwise", &KeyHint::otherwise);
}
TESSERA_CLASS(KeyHint);

void KeyHint::OnFrame() {
    if (!label || button.empty()) return;
    const std::string key = Input::LabelOf(button);
    label->text = key.empty() ? otherwise : before + key + after;
}

void Shortcut::Describe(Type<Shortcut>& type) {
    type.Field("button", &Shortcut::button);
}
TESSERA_CLASS(Shortcut);

void Shortcut::OnFrame() {
    if (button.empty()) return;
    // Losing the mouse capture ends an open press without a tap, so nothing is clicked.
    if (!Input::MouseCaptured()) return Release(false);
    if (Input::Pressed(button)) Press();
    // Tested after the press, so a button pressed and let go within one frame still gives press,
    // release and tap.
    if (!Input::Held(button)) Release(true);
}

void Shortcut::OnDisable() {
    Release(false);
}

void Shortcut::Press() {
    if (!std::exchange(holding_, true)) TellListeners(object(), &PointerListener::OnPress);
}

void Shortcut::Release(bool tap) {
    if (!std::exchange(holding_, false)) return;
    TellListeners(object(), &PointerListener::OnRelease);
    if (tap) TellListeners(object(), &PointerListener::OnTap);
}

}  // namespace tessera
