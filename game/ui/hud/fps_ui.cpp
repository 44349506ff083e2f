/*
 * Passes stamina to a slider as a fraction and registers two small components by name.
 */
#include "game/ui/hud/fps_ui.h"

#include "engine/widgets/controls/slider.h"

namespace tessera {

void FPSUI::Describe(Type<FPSUI>& type) {
    type.Field("StaminaBar", &FPSUI::StaminaBar).Method("SetStamina", &FPSUI::SetStamina);
}
TESSERA_CLASS(FPSUI);

void FPSUI::SetStamina(float Current, float Max) {
    // A Max of zero or less leaves the bar as it was, which avoids a division by zero; 30 of 120
    // sets 0.25.
    if (StaminaBar && Max > 0) StaminaBar->SetValue(Current / Max);
}

void StaminaCanvasFix::Describe(Type<StaminaCanvasFix>& type) {
    type.Field("m_CanvasRender", &StaminaCanvasFix::m_CanvasRender);
}
TESSERA_CLASS(StaminaCanvasFix);

}  // namespace tessera
