/*
 * Shows the next mission in a pop-up and records the difficulty picked for it. Open notes the
 * level being played, writes the texts from that number and only then activates the object; on
 * enabling, the play and close buttons are hooked and the stored difficulty is selected. SetMode
 * carries a choice to the dynamic difficulty, the matching button and the store. Play and Close
 * both hide the object and load a scene, the next mission or the menu.
 */
#include "game/ui/panels/ui_difficulty_selection.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/image.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/difficulty/dynamic_difficulty_manager.h"
#include "game/levels/time_manager.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"

namespace tessera {

void UIDifficultyButton::Describe(Type<UIDifficultyButton>& type) {
    type.Extends<UIButton>();
    type.Field("image", &UIDifficultyButton::image)
        .Field("toggle", &UIDifficultyButton::toggle)
        .Field("unselected", &UIDifficultyButton::unselected)
        .Field("selected", &UIDifficultyButton::selected);
    type.Method("Select", &UIDifficultyButton::Select)
        .Method("Unselect", &UIDifficultyButton::Unselect)
        .Method("ToggleValueChange", &UIDifficultyButton::ToggleValueChange);
}
TESSERA_CLASS(UIDifficultyButton);

// The picture is set here as well as the toggle, so a button without a toggle still changes its
// look.
void UIDifficultyButton::Select() {
    if (toggle) toggle->SetOn(true);
    Show(true);
}

void UIDifficultyButton::Unselect() {
    if (toggle) toggle->SetOn(false);
    Show(false);
}

// Only repaints and leaves the toggle alone, so a change that comes from the toggle cannot loop
// back into it. A missing toggle counts as off.
void UIDifficultyButton::ToggleValueChange() {
    Show(toggle && toggle->on());
}

void UIDifficultyButton::Show(bool chosen) {
    if (image) image->texture = chosen ? selected : unselected;
}

void UIDifficultySelection::Describe(Type<UIDifficultySelection>& type) {
    type.Field("title", &UIDifficultySelection::title)
        .Field("content1", &UIDifficultySelection::content1)
        .Field("content2", &UIDifficultySelection::content2)
        .Field("imageWeapon", &UIDifficultySelection::imageWeapon)
        .Field("playButton", &UIDifficultySelection::playButton)
        .Field("closeButton", &UIDifficultySelection::closeButton)
        .Field("difficultyButton", &UIDifficultySelection::difficultyButton)
        .Field("weaponReward", &UIDifficultySelection::weaponReward);
    type.State("level", &UIDifficultySelection::level).State("manager", &UIDifficultySelection::manager);
    type.Method("Open", &UIDifficultySelection::Open)
        .Method("SetMode", &UIDifficultySelection::SetMode)
        .Method("Play", &UIDifficultySelection::Play)
        .Method("Close", &UIDifficultySelection::Close)
        .Method("RemovePopup", &UIDifficultySelection::RemovePopup);
}
TESSERA_CLASS(UIDifficultySelection);

void UIDifficultySelection::OnFirstFrame() {
    for (int i = 0; i < Size(difficultyButton); ++i) {
        // The index is captured by value, as each handler needs its own number after the loop has
        // ended; SetMode gets it as the mode. These are added once because nothing here removes
        // them, unlike the play and close handlers, which come and go with the pop-up.
        if (difficultyButton[i]) difficultyButton[i]->AddOnUp(this, [this, i] { SetMode(i); });
    }
}

void UIDifficultySelection::OnEnable() {
    if (playButton) playButton->AddOnUp(this, &UIDifficultySelection::Play);
    if (closeButton) closeButton->AddOnUp(this, &UIDifficultySelection::Close);
    SetMode(Data::DifficultySelected());
}

void UIDifficultySelection::OnDisable() {
    if (playButton) playButton->RemoveOnUp(this, &UIDifficultySelection::Play);
    if (closeButton) closeButton->RemoveOnUp(this, &UIDifficultySelection::Close);
}

void UIDifficultySelection::Open() {
    const int opened = SceneManagement::LevelIndex();
    // The last mission has none after it to offer, and scenes that are no mission have no tables.
    if (opened < 1 || opened >= kLastLevel) return;
    level = opened;
    FillTexts();
    object().SetActive(true);
}

void UIDifficultySelection::FillTexts() {
    // The tables count from 0, so the next mission's entry has the number of this one.
    const int next = level;
    // Opened in level 3, next is 3: the title says Level 4, and index 3 in the tables is that same
    // mission.
    SetText(title, fmt::format("Level {}", next + 1));
    SetText(content1, fmt::format("Mission: Defeat {}  enemies", TimeManager::Enemies(next)));
    // A level whose weapon has no picture gives an empty element: its id is Unarmed and both
    // textures are null.
    const UIWeaponReward::Element element = weaponReward.GetElement(next);
    const bool owned = Data::WeaponUnlocked(element.id);
    SetText(content2, owned ? "You have already unlocked the permanent weapon"
                            : fmt::format("Finish mission within {} and get this permanent weapon",
                                          TimeManager::FormatTimeRequire(next)));
    if (imageWeapon) imageWeapon->texture = owned ? element.sprUnlock : element.sprLock;
}

void UIDifficultySelection::SetMode(int mode) {
    if (!manager) manager = Locator::Get<DynamicDifficultyManager>();
    // An old or edited store may hold any number: the dynamic difficulty ignores one out of its range, the nearest
    // button shows it, and it is kept as it came.
    if (manager) manager->DifficultySelected(mode);
    const int last = Size(difficultyButton) - 1;
    // With three buttons last is 2, so a mode of 7 lights button 2 and -1 lights button 0. With no
    // buttons last is -1, and clamp must not be called with an upper bound below the lower one.
    if (last >= 0) {
        if (const Ref<UIDifficultyButton>& button = difficultyButton[std::clamp(mode, 0, last)]) button->Select();
    }
    Data::DifficultySelected(mode);
}

void UIDifficultySelection::Play() {
    // A mission that is not in the game yet stays a promise: the pop-up waits rather than load nothing.
    const std::string next = fmt::format("Level{}", level + 1);
    if (!Scenes::Exists(next)) return;
    object().SetActive(false);
    UIManager::LoadScene(next);
}

// Declining leads to the menu, not back to the mission, and RemovePopup takes the same way.
void UIDifficultySelection::Close() {
    object().SetActive(false);
    UIManager::LoadScene(SceneName::kMenu);
}

}  // namespace tessera
