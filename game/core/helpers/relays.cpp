/*
 * Gives scene controls named methods to call: one passes the call on to an event, the other hides
 * two HUD objects. The second takes its targets from the UI manager on its first frame.
 */
#include "game/core/helpers/relays.h"

#include "game/core/locator.h"
#include "game/ui/ui_manager.h"

namespace tessera {

void DelegateDispatcher::Describe(Type<DelegateDispatcher>& type) {
    type.Field("eventToDispatch", &DelegateDispatcher::eventToDispatch);
    type.Method("dispatchEvent", &DelegateDispatcher::dispatchEvent);
}
TESSERA_CLASS(DelegateDispatcher);

void restartdeactivate::Describe(Type<restartdeactivate>& type) {
    type.State("nightCanvas", &restartdeactivate::nightCanvas).State("crouchbutton", &restartdeactivate::crouchbutton);
    type.Method("Deactivate", &restartdeactivate::Deactivate);
}
TESSERA_CLASS(restartdeactivate);

void restartdeactivate::OnFirstFrame() {
    const Ref<UIManager> ui = Locator::Get<UIManager>();
    // Without a UI manager the references stay as they were, and Deactivate skips the empty ones.
    if (!ui) return;
    nightCanvas = ui->nightVisionGoggles;
    crouchbutton = ui->crouchButton;
}

void restartdeactivate::Deactivate() {
    // A wired call can arrive even while the component is disabled, so the method checks for
    // itself.
    if (!enabled()) return;
    if (nightCanvas) nightCanvas->SetActive(false);
    if (crouchbutton) crouchbutton->SetActive(false);
}

}  // namespace tessera
