/*
 * Holds an on or off state, shows it by the mark, and keeps toggles under one ToggleSet exclusive.
 * Taps and code both go through SetOn.
 */
#include "engine/widgets/controls/toggle.h"

namespace tessera {

TESSERA_CLASS(ToggleSet);

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<WidgetControl>();
    type.Field("on", &Toggle::on_).Field("mark", &Toggle::mark).Field("changed", &Toggle::changed);
    type.Method("SetOn", &Toggle::SetOn);
}
TESSERA_CLASS(Toggle);

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    on_ = on;
    Show();
    // The others report going off before this one reports coming on. Their SetOn(false) does not
    // come back here.
    if (on) SwitchOthersOff();
    changed(on);
}

void Toggle::OnTap(const Pointer&) {
    if (!interactable) return;
    PlaySound();
    // In a set this asks for on whatever the state, so a tap on the toggle that is on changes
    // nothing.
    SetOn(!on_ || object().GetAbove<ToggleSet>());
}

void Toggle::Show() const {
    if (mark) mark->SetActive(on_);
}

void Toggle::SwitchOthersOff() {
    const Ref<ToggleSet> group = object().GetAbove<ToggleSet>();
    if (!group) return;
    for (const Ref<Toggle>& other : group->object().GetAllBelow<Toggle>(Search::All)) {
        if (other && other.get() != this && other->object().GetAbove<ToggleSet>() == group) other->SetOn(false);
    }
}

}  // namespace tessera
