/*
 * Gives taps and calls from code one path through Click: the check, the sound, then the event.
 */
#include "engine/widgets/controls/button.h"

namespace tessera {

void Button::Describe(Type<Button>& type) {
    type.Extends<WidgetControl>().Shorthand("clicked");
    type.Field("clicked", &Button::clicked).Method("Click", &Button::Click);
}
TESSERA_CLASS(Button);

void Button::Click() {
    if (!interactable) return;
    PlaySound();
    clicked();
}

}  // namespace tessera
