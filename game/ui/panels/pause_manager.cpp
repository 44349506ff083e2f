/*
 * Stops the clock around the pause panel and runs its weapon picker. Enabling the panel hooks the
 * back key, sets the time scale to 0 and fills the panel's parts. The side buttons only move
 * indexCenter round the list of unlocked weapons; nothing is taken up until OnDisable.
 * ClosePauseCanvas sets bClosing and then hides the object, and OnDisable restarts time and
 * switches weapon only if it finds that flag. Restarting hides the panel without the flag.
 */
#include "game/ui/panels/pause_manager.h"

#include <algorithm>

#include "engine/assets/texture.h"
#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/online/analytics.h"
#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/scene_management.h"
#include "game/core/scene_names.h"
#include "game/levels/time_manager.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/shell/back_button.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

// Levels count from 1 but the reward tables from 0, so level 3 reads entry 2.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 6;

/// "2:07".
std::string TimeTarget(const TimeManager& tables, int index) {
    return MinutesAndSeconds(AtOrEmpty(tables.m_MinutesToBeat, index), AtOrEmpty(tables.m_SecondsToBeat, index));
}

}  // namespace

void PauseManager::Describe(Type<PauseManager>& type) {
    type.Field("m_TimeText", &PauseManager::m_TimeText)
        .Field("m_EnemyText", &PauseManager::m_EnemyText)
        .Field("m_MissionText", &PauseManager::m_MissionText)
        .Field("m_MissionRewardImage", &PauseManager::m_MissionRewardImage)
        .Field("m_MissionEntry", &PauseManager::m_MissionEntry)
        .Field("m_WeaponName", &PauseManager::m_WeaponName)
        .Field("m_OtherGames", &PauseManager::m_OtherGames)
        .Field("m_OtherGameEntry", &PauseManager::m_OtherGameEntry)
        .Field("m_OtherGameNameField", &PauseManager::m_OtherGameNameField)
        .Field("m_OtherGameSpriteField", &PauseManager::m_OtherGameSpriteField)
        .Field("LeftWeapon", &PauseManager::LeftWeapon)
        .Field("MidWeapon", &PauseManager::MidWeapon)
        .Field("RightWeapon", &PauseManager::RightWeapon)
        .Field("weaponReward", &PauseManager::weaponReward);
    type.State("bClosing", &PauseManager::bClosing)
        .State("m_OtherGameIndex", &PauseManager::m_OtherGameIndex)
        .State("weapons", &PauseManager::weapons)
        .State("indexLeft", &PauseManager::indexLeft)
        .State("indexCenter", &PauseManager::indexCenter)
        .State("indexRight", &PauseManager::indexRight);
    type.Method("ClosePauseCanvas", &PauseManager::ClosePauseCanvas)
        .Method("RemovePopup", &PauseManager::RemovePopup)
        .Method("RestartLevel", &PauseManager::RestartLevel)
        .Method("ReturnToMenu", &PauseManager::ReturnToMenu)
        .Method("OpenOtherGameLink", &PauseManager::OpenOtherGameLink)
        .Method("LeftWeaponButton", &PauseManager::LeftWeaponButton)
        .Method("RightWeaponButton", &PauseManager::RightWeaponButton);
}
TESSERA_CLASS(PauseManager);

std::string WeaponDisplayName(const Weapon& weapon) {
    // A model still named as the knife it once was shows as the machete.
    return weapon.name() == "Knife" ? "Machete" : weapon.name();
}

void PauseManager::OnEnable() {
    BackButton::AddPopUpFunctionality([self = Ref(this)] { self->ClosePauseCanvas(); });
    if (m_WeaponName) m_WeaponName->text.clear();
    // Cleared on each opening. Left over from an earlier close, it would make a later RestartLevel
    // start the clock.
    bClosing = false;
    Time::SetScale(0);
    Log::Info("Time scale set to 0");
    CopyHud();
    ShowReward();
    ShowOtherGame();
    FillPicker();
}

void PauseManager::OnDisable() {
    // Stands before the early return because the back key must be released on a restart too.
    BackButton::CloseCurrentPopUp();
    if (!bClosing) return;
    // Resuming sets 1, not the scale from before the pause; a scale that something else has
    // already made non-zero is kept.
    if (Time::Scale() == 0) Time::SetScale(1);
    const Ref<Weapon> picked = AtOrEmpty(weapons, indexCenter);
    // With no weapons the index is -1 and `picked` is empty. Selecting is also skipped when the
    // centred weapon is already the current one.
    if (playerWeapons && picked && picked->id != playerWeapons->currentWeaponID)
        playerWeapons->SelectWeapon(picked->id);
}

// Copies the HUD's finished text once per opening rather than working out the figures again.
void PauseManager::CopyHud() {
    const Ref<UIInformationManager> hud = UIInformationManager::Instance();
    if (!hud) return;
    if (m_TimeText && hud->m_TimerText) m_TimeText->text = hud->m_TimerText->text;
    if (m_EnemyText && hud->m_EnemyText) m_EnemyText->text = hud->m_EnemyText->text;
}

void PauseManager::ShowReward() {
    // Scenes without a campaign level's time target keep the line empty: the tutorial, and the wave and guided scenes,
    // whose digit is a 1 but whose clock runs a quarter of an hour for no reward.
    const int level = SceneManagement::LevelIndex();
    const Ref<TimeManager> tables = TimeManager::Instance();
    const bool hasTarget =
        level >= kFirstLevel && level <= kLastLevel && tables && !SceneManagement::IsModeScene(SceneManagement::Name());
    SetShown(m_MissionEntry, hasTarget);
    if (m_MissionText)
        m_MissionText->text = hasTarget ? "Finish mission within " + TimeTarget(*tables, level - 1) + " to win" : "";
    if (m_MissionRewardImage) {
        m_MissionRewardImage->texture = hasTarget ? weaponReward.GetSprite(level - 1) : Shared<Texture>();
        // An image without a texture is switched off, whether the level has no target or the
        // reward has no picture.
        m_MissionRewardImage->SetEnabled(m_MissionRewardImage->texture != nullptr);
    }
}

void PauseManager::ShowOtherGame() {
    SetShown(m_OtherGameEntry, !m_OtherGames.empty());
    if (m_OtherGames.empty()) return;
    // The draw is remembered so that OpenOtherGameLink opens the game on show. The return above
    // keeps it from drawing out of an empty list.
    m_OtherGameIndex = Random::Range(0, Size(m_OtherGames));
    const OtherGamesButtonObj& game = m_OtherGames[m_OtherGameIndex];
    SetText(m_OtherGameNameField, game.GameName);
    if (m_OtherGameSpriteField) m_OtherGameSpriteField->texture = game.GameImage;
}

void PauseManager::OpenOtherGameLink() {
    // Needed for an empty list too, where the index still holds a number from before.
    if (!InRange(m_OtherGames, m_OtherGameIndex)) return;
    Analytics::Send("ClickOtherGame");
    Application::OpenLink(m_OtherGames[m_OtherGameIndex].GameLink);
}

void PauseManager::FillPicker() {
    if (!playerWeapons) playerWeapons = Find::ByType<PlayerWeapons>();
    // Slots are blanked first because ShowSlots fills the side ones only when there are two
    // weapons or more; otherwise they would still show an earlier opening's weapons.
    for (const WeaponSelectionObj* slot : {&LeftWeapon, &MidWeapon, &RightWeapon}) {
        if (slot->WeaponAmmo) slot->WeaponAmmo->text.clear();
        if (slot->WeaponImg) slot->WeaponImg->SetEnabled(false);
    }
    indexLeft = indexCenter = indexRight = -1;
    weapons.clear();
    if (!playerWeapons) return;
    for (int i = 0; i < playerWeapons->Count(); ++i) {
        const Ref<Weapon> weapon = (*playerWeapons)[i];
        if (weapon && weapon->id != WeaponID::Unarmed && weapon->unlocked) weapons.push_back(weapon);
    }
    if (weapons.empty()) return;
    const auto active = std::ranges::find(weapons, playerWeapons->activeWeapon);
    // Held empty-handed, the last weapon offered is the one taken up.
    indexCenter = active == weapons.end() ? Size(weapons) - 1 : static_cast<int>(active - weapons.begin());
    ShowSlots();
}

void PauseManager::StepPicker(int by) {
    // Besides having nothing to turn to, an empty list would make Wrapped divide by zero.
    if (Size(weapons) <= 1) return;
    indexCenter = Wrapped(indexCenter + by);
    ShowSlots();
}

int PauseManager::Wrapped(int index) const {
    // In C++ the remainder of a negative number is negative or zero, hence the added size. With
    // four weapons, -1 gives -1, then 3; 4 gives 0, then 4, then 0. The list must not be empty.
    return (index % Size(weapons) + Size(weapons)) % Size(weapons);
}

void PauseManager::ShowSlots() {
    ShowSlot(MidWeapon, indexCenter);
    // With exactly two weapons both sides show the same one: from centre 0, left and right are
    // both 1.
    if (Size(weapons) > 1) {
        indexLeft = Wrapped(indexCenter - 1);
        indexRight = Wrapped(indexCenter + 1);
        ShowSlot(LeftWeapon, indexLeft);
        ShowSlot(RightWeapon, indexRight);
    }
    const Ref<Weapon> centre = AtOrEmpty(weapons, indexCenter);
    if (m_WeaponName && centre) m_WeaponName->text = WeaponDisplayName(*centre);
}

void PauseManager::ShowSlot(const WeaponSelectionObj& slot, int index) const {
    const Ref<Weapon> weapon = AtOrEmpty(weapons, index);
    // Leaves the slot untouched, which after FillPicker means blank.
    if (!weapon) return;
    if (slot.WeaponImg) {
        slot.WeaponImg->texture = weapon->mySprite;
        slot.WeaponImg->SetEnabled(weapon->mySprite != nullptr);
    }
    if (slot.WeaponAmmo) slot.WeaponAmmo->text = fmt::format("{}/{}", weapon->bulletsLeft, weapon->ammo);
}

void PauseManager::ClosePauseCanvas() {
    // Must precede the hiding, since OnDisable reads the flag.
    bClosing = true;
    object().SetActive(false);
}

void PauseManager::RestartLevel() {
    // bClosing stays false here, so OnDisable changes neither the time scale nor the weapon.
    object().SetActive(false);
    UIManager::LoadScene(SceneManagement::Name());
}

void PauseManager::ReturnToMenu() {
    SceneManagement::Load(SceneName::kMenu);
    // Going through ClosePauseCanvas rather than a bare hide gets time running again for the menu.
    ClosePauseCanvas();
}

}  // namespace tessera
