/*
 * Refills the active weapon's reserve and shows one HUD object either as a button or as a short
 * note. RewardAmmo finds the weapon among the children of the inventory's object, sets its
 * ammunition and resumes the game. ShowTemporalIndicator turns the object into the note and starts
 * a timer that switches it off, upon which OnDisable puts the button's look back.
 */
#include "game/player/inventory/earn_ammo_script.h"

#include "engine/scene/find.h"
#include "engine/widgets/text/text.h"
#include "game/core/helpers/game_pause_tool.h"
#include "game/core/locator.h"
#include "game/levels/balance/balance_central.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr int kSingleShotRefill = 4;

/// Never 0: an empty weapon would ask again in every frame.
int RefillFor(int bulletsPerClip) {
    if (bulletsPerClip == 1) return kSingleShotRefill;
    const Ref<BalanceCentral> balance = BalanceCentral::Instance();
    const float extraPercent = balance ? balance->GetNumberOfClips() : 0;
    const auto clip = static_cast<float>(bulletsPerClip);
    // A clip of 30 with 50 percent extra gives 30 + 15 = 45; without a BalanceCentral it is the
    // clip alone.
    return std::max(1, ToInt(clip + extraPercent * clip / 100));
}

}  // namespace

void EarnAmmoScript::Describe(Type<EarnAmmoScript>& type) {
    using Self = EarnAmmoScript;
    type.State("m_WeaponList", &Self::m_WeaponList).State("m_WeaponToReward", &Self::m_WeaponToReward);
    type.Field("earnAmmoText", &Self::earnAmmoText);
    type.Field("secondsToDisappearIndicator", &Self::secondsToDisappearIndicator);
    type.Field("adIcon", &Self::adIcon).Field("freeAmmoText", &Self::freeAmmoText);
    type.Method("RewardAmmo", &Self::RewardAmmo).Method("ShowTemporalIndicator", &Self::ShowTemporalIndicator);
    type.Method("TurnIndicatorOff", &Self::TurnIndicatorOff);
}
TESSERA_CLASS(EarnAmmoScript);

void EarnAmmoScript::RewardAmmo() {
    // Counted as a rewarded action, also when an empty weapon asks for it by itself.
    if (const Ref<UIManager> ui = Locator::Get<UIManager>()) ui->SetAdsCount(ui->AdsCount() + 1);
    Ref<PlayerWeapons> inventory = Locator::Get<PlayerWeapons>();
    if (!inventory) inventory = Find::ByType<PlayerWeapons>();
    if (!inventory) return;

    m_WeaponList = inventory->object();
    for (const Ref<Object>& child : m_WeaponList->children()) {
        // With several active weapons the last one wins; with none, the weapon of the previous
        // refill stays and is filled.
        if (const Ref<Weapon> weapon = child->Get<Weapon>(); weapon && child->active()) m_WeaponToReward = weapon;
    }
    if (m_WeaponToReward) m_WeaponToReward->ammo = RefillFor(m_WeaponToReward->bulletsPerClip);
    GamePauseTool::ResumeTheGame();
}

void EarnAmmoScript::ShowTemporalIndicator() {
    // The captions change first, so that the object does not appear with the button's look.
    ShowAsNote(true);
    object().SetActive(true);
    StartRoutine("TurnIndicatorOff", TurnIndicatorOff());
}

Routine EarnAmmoScript::TurnIndicatorOff() {
    co_await Seconds(secondsToDisappearIndicator);
    object().SetActive(false);
}

void EarnAmmoScript::OnDisable() {
    // This also covers a switch-off that does not come from the timer, so the note is gone when
    // the object shows again.
    ShowAsNote(false);
}

void EarnAmmoScript::ShowAsNote(bool note) const {
    if (freeAmmoText) freeAmmoText->text = note ? "You got free ammo" : "Free ammo";
    SetShown(adIcon, !note);
    SetShown(earnAmmoText, !note);
}

}  // namespace tessera
