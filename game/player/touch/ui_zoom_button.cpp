/*
 * Hooks a UI button on the first frame and passes each of its clicks on to the InputControl in the
 * scene.
 */
#include "game/player/touch/ui_zoom_button.h"

#include "engine/scene/find.h"
#include "engine/widgets/controls/button.h"
#include "game/player/input_control.h"

namespace tessera {

void UIZoomButton::Describe(Type<UIZoomButton>& type) {
    type.Field("ZoomButton", &UIZoomButton::ZoomButton).State("inputControl", &UIZoomButton::inputControl);
    type.Method("ZoomAction", &UIZoomButton::ZoomAction);
}
TESSERA_CLASS(UIZoomButton);

void UIZoomButton::OnFirstFrame() {
    if (ZoomButton) ZoomButton->clicked.Add(this, &UIZoomButton::ZoomAction);
}

void UIZoomButton::ZoomAction() {
    Log::Info("Click on zoom button");
    // Searched for at each click, so one that joined the scene after the first frame is found too.
    inputControl = Find::ByType<InputControl>();
    if (inputControl) inputControl->OnZoomButtonClick();
}

}  // namespace tessera
