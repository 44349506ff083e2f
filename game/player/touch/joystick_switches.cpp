/*
 * Holds two switches for the on-screen stick, one that keeps it enabled and one that takes it
 * away. HideJoystick finds the stick's parts by name on its first frame, hides them if the scene
 * calls for it, and stops the touch area from catching pointers. OnDisable undoes both and also
 * writes the first level's time to beat.
 */
#include "game/player/touch/joystick_switches.h"

#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/scene_management.h"
#include "game/levels/time_manager.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// The first level's time to beat.
constexpr int kTargetMinutes = 4;
constexpr int kTargetSeconds = 40;

}  // namespace

void JoystickCheck::Describe(Type<JoystickCheck>& type) {
    type.State("UIG", &JoystickCheck::UIG).State("joystick", &JoystickCheck::joystick);
}
TESSERA_CLASS(JoystickCheck);

void JoystickCheck::OnFirstFrame() {
    UIG = Find::ByType<UIGamePlay>();
    // Looked up once; without a UIGamePlay at this moment, OnFrame has nothing to enable.
    if (UIG) joystick = UIG->joystick();
}

void JoystickCheck::OnFrame() {
    if (joystick && !joystick->enabled()) joystick->SetEnabled(true);
}

void HideJoystick::Describe(Type<HideJoystick>& type) {
    type.State("joystick", &HideJoystick::joystick).State("joystickArea", &HideJoystick::joystickArea);
    type.Field("hideJoystick", &HideJoystick::hideJoystick).State("timeLevelManager", &HideJoystick::timeLevelManager);
    type.Method("FindObject", &HideJoystick::FindObject);
}
TESSERA_CLASS(HideJoystick);

Ref<Object> HideJoystick::FindObject(const std::string& name) {
    return SceneManagement::FindObject(name);
}

void HideJoystick::OnFirstFrame() {
    // The knob must come first, because OnFrame looks at the front entry to tell whether the stick
    // shows.
    joystick = {FindObject("joystick_top_a"), FindObject("joystick_bottom")};
    if (const Ref<Object> area = FindObject("joystick_area")) joystickArea = area->Get<Image>();
    ShowStick(!ShouldHide());
    if (joystickArea) joystickArea->catchesPointers = false;
    timeLevelManager = Find::ByType<TimeManager>();
}

void HideJoystick::OnFrame() {
    const bool knobShows = !joystick.empty() && joystick.front() && joystick.front()->active();
    // Catches a stick that was shown again, or a hideJoystick set later. It only hides; clearing
    // the flag brings nothing back before OnDisable.
    if (knobShows && ShouldHide()) ShowStick(false);
}

void HideJoystick::OnDisable() {
    ShowStick(true);
    if (joystickArea) joystickArea->catchesPointers = true;
    // The stick is restored before this exit, so that it comes back even in a scene without a
    // TimeManager.
    if (!timeLevelManager) return;
    // Only the first entry changes, to 4 minutes and 40 seconds together with the next line; an
    // empty list is skipped.
    if (!timeLevelManager->m_MinutesToBeat.empty()) timeLevelManager->m_MinutesToBeat.front() = kTargetMinutes;
    if (!timeLevelManager->m_SecondsToBeat.empty()) timeLevelManager->m_SecondsToBeat.front() = kTargetSeconds;
}

bool HideJoystick::ShouldHide() const {
    return hideJoystick && SceneManagement::InSniperScene();
}

void HideJoystick::ShowStick(bool shown) const {
    for (const Ref<Object>& part : joystick) SetShown(part, shown);
}

}  // namespace tessera
