/*
 * Keeps a shared reference to one component, hides the tutorial's skip button on scene loads and
 * passes a skip on to the tutorial. OnCreate prepares the first two: it claims the reference if
 * that is free, then subscribes HideSkipButton to the load event.
 */
#include "game/ui/hud/ui_information_manager.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/levels/tutorial/tutorial_manager.h"
#include "game/ui/shop/weapon_image_swap.h"
#include "game/ui/visibility.h"

namespace tessera {

void UIInformationManager::Describe(Type<UIInformationManager>& type) {
    using Self = UIInformationManager;
    type.Field("m_LevelText", &Self::m_LevelText).Field("m_TimerText", &Self::m_TimerText);
    type.Field("m_EnemyText", &Self::m_EnemyText).Field("m_HealthText", &Self::m_HealthText);
    type.Field("m_AmmoText", &Self::m_AmmoText).Field("m_LevelCompleteEnemyText", &Self::m_LevelCompleteEnemyText);
    type.Field("m_LevelCompleteTimerText", &Self::m_LevelCompleteTimerText);
    type.Field("m_LevelCompletedInTimeText", &Self::m_LevelCompletedInTimeText);
    type.Field("m_LevelCompleteWeaponText", &Self::m_LevelCompleteWeaponText);
    type.Field("SkipTutorialButton", &Self::SkipTutorialButton);
    type.Field("m_CongratsWeaponImage", &Self::m_CongratsWeaponImage);
    type.State("Instance", &Self::Instance).Method("SkipTutorial", &Self::SkipTutorial);
}
TESSERA_CLASS(UIInformationManager);

Ref<UIInformationManager>& UIInformationManager::instance() {
    // Returned by reference, so that OnCreate can assign through it.
    return PerRun<Ref<UIInformationManager>>();
}

void UIInformationManager::OnCreate() {
    // A component created while another holds the reference leaves it alone, yet still subscribes
    // below.
    if (!instance()) instance() = *this;
    Scenes::Loaded().Add(this, &UIInformationManager::HideSkipButton);
}

void UIInformationManager::HideSkipButton() {
    SetShown(SkipTutorialButton, false);
}

void UIInformationManager::SkipTutorial() {
    // Without a TutorialManager to be found, the press does nothing.
    if (const Ref<TutorialManager> tutorial = Locator::Get<TutorialManager>()) tutorial->Skip();
}

}  // namespace tessera
