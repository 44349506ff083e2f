/*
 * Registers small HUD components, two of which act: one activates the parent of the enemy text on
 * its first frame, the other sets its group's alpha from whether a text is empty.
 */
#include "game/ui/hud/hud_parts.h"

#include "engine/widgets/layout/widget_group.h"
#include "engine/widgets/text/text.h"
#include "game/ui/hud/ui_information_manager.h"

namespace tessera {

void enemyTextActivate::Describe(Type<enemyTextActivate>& type) {
    type.State("infomngr", &enemyTextActivate::infomngr);
}
TESSERA_CLASS(enemyTextActivate);

void enemyTextActivate::OnFirstFrame() {
    infomngr = UIInformationManager::Instance();
    if (!infomngr || !infomngr->m_EnemyText) return;
    // The parent is activated rather than the text, since the frame holds both.
    if (const Ref<Object> frame = infomngr->m_EnemyText->object().parent()) frame->SetActive(true);
}

void ToggleUIButton::Describe(Type<ToggleUIButton>& type) {
    type.Field("m_Buttons", &ToggleUIButton::m_Buttons);
}
TESSERA_CLASS(ToggleUIButton);

void TextFrame::Describe(Type<TextFrame>& type) {
    type.Field("text", &TextFrame::text);
}
TESSERA_CLASS(TextFrame);

// Running late lets text written earlier in the frame count at once.
void TextFrame::OnLateFrame() {
    if (const Ref<WidgetGroup> group = Get<WidgetGroup>()) group->alpha = text && !text->text.empty() ? 1 : 0;
}

}  // namespace tessera
