/*
 * Runs small parts of the tutorial's display: the closing image, an arrow that follows a list of
 * targets, and a prompt that fits the input device. The arrow and the prompt look at their state
 * anew each frame, so nothing has to tell them of a change. The closing image instead waits for a
 * call to Ended.
 */
#include "game/levels/tutorial/tutorial_parts.h"

#include "engine/input/input.h"
#include "game/core/locator.h"
#include "game/levels/tutorial/tutorial_manager.h"
#include "game/ui/visibility.h"

namespace tessera {

void UIEndTutorialAnimation::Describe(Type<UIEndTutorialAnimation>& type) {
    type.Method("Ended", &UIEndTutorialAnimation::Ended);
}
TESSERA_CLASS(UIEndTutorialAnimation);

void UIEndTutorialAnimation::Ended() {
    // The image is hidden below even when no manager is registered.
    if (const Ref<TutorialManager> tutorial = Locator::Get<TutorialManager>()) tutorial->FinishedTutorial();
    object().SetActive(false);
}

void TutorialArrow::Describe(Type<TutorialArrow>& type) {
    type.Field("ObjectsToPointAt", &TutorialArrow::ObjectsToPointAt).State("CurObj", &TutorialArrow::CurObj);
}
TESSERA_CLASS(TutorialArrow);

void TutorialArrow::OnFrame() {
    if (CurObj >= 0 && CurObj < static_cast<int>(ObjectsToPointAt.size())) {
        const Ref<Object>& target = ObjectsToPointAt[CurObj];
        if (target) return transform().FacePoint(target->transform().position());
        // Skips one missing target per frame. With two targets, losing the second makes CurObj 2,
        // and the check below hides the arrow in that same frame; an empty list hides it at once.
        ++CurObj;
    }
    if (CurObj < 0 || CurObj >= static_cast<int>(ObjectsToPointAt.size())) object().SetActive(false);
}

void TutorialObjContainer::Describe(Type<TutorialObjContainer>& type) {
    type.Field("Obj", &TutorialObjContainer::Obj).Field("bEnable", &TutorialObjContainer::bEnable);
    type.Method("Toggle", &TutorialObjContainer::Toggle);
}

void TutorialObjContainer::Toggle() const {
    SetShown(Obj, bEnable);
}

void DevicePrompt::Describe(Type<DevicePrompt>& type) {
    type.Field("keysAndMouse", &DevicePrompt::keysAndMouse).Field("touch", &DevicePrompt::touch);
    type.Field("gamepad", &DevicePrompt::gamepad);
}
TESSERA_CLASS(DevicePrompt);

void DevicePrompt::Follow() {
    const InputDevice device = Input::LastDevice();
    // A device that matches none of the three leaves every variant hidden.
    SetShown(keysAndMouse, device == InputDevice::KeysAndMouse);
    SetShown(touch, device == InputDevice::Touch);
    SetShown(gamepad, device == InputDevice::Gamepad);
}

}  // namespace tessera
