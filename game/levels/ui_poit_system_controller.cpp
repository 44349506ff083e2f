/*
 * Registers itself with the Locator on creation, so that other code can find the level number and
 * scores it holds.
 */
#include "game/levels/ui_poit_system_controller.h"

#include "game/core/locator.h"

namespace tessera {

void UIPoitSystemController::Describe(Type<UIPoitSystemController>& type) {
    type.Field("level", &UIPoitSystemController::level).Field("Scores", &UIPoitSystemController::Scores);
}
TESSERA_CLASS(UIPoitSystemController);

void UIPoitSystemController::OnCreate() {
    Locator::Add(this);
}

}  // namespace tessera
