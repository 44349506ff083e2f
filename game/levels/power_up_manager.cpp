/*
 * Offers one free power-up when the component is enabled, then either grants it or records a
 * decline. OnEnable picks the power-up and fills in the panel; EarnPowerUp or NoThanks then ends
 * the offer and writes the current day through PowerUp, which decides whether a later title reads
 * as a last chance. A grant also sets the power-up's flag, shows the congratulations and closes
 * the panel after a wait. PowerUpSwapScript reads the same flags to choose between its two icons.
 */
#include "game/levels/power_up_manager.h"

#include "engine/reflect/enums.h"
#include "engine/storage/store.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/ui/localization/x_localize.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kLastChanceTitle = "last chance";
/// Of game time, with the congratulations on the screen.
constexpr float kCongratsSeconds = 10;

}  // namespace

void PowerUpManager::PanelEarn::Describe(Type<PanelEarn>& type) {
    type.Field("main", &PanelEarn::main)
        .Field("earnButton", &PanelEarn::earnButton)
        .Field("noThanksButton", &PanelEarn::noThanksButton)
        .Field("noInternet", &PanelEarn::noInternet);
}

// The two buttons and the offline note replace each other. Offline, the close button is shown as
// the way out, because both buttons are hidden; online, its state is left as it was.
void PowerUpManager::PanelEarn::SetActive(bool value, bool internet, const Ref<Object>& closeButton) const {
    SetActive(value);
    if (!value) return;
    SetShown(earnButton, internet);
    SetShown(noThanksButton, internet);
    SetShown(noInternet, !internet);
    if (!internet) SetShown(closeButton, true);
}

void PowerUpManager::PanelEarn::SetActive(bool value) const {
    SetShown(main, value);
}

void PowerUpManager::Describe(Type<PowerUpManager>& type) {
    type.Field("title", &PowerUpManager::title)
        .Field("image", &PowerUpManager::image)
        .Field("spriteSprint", &PowerUpManager::spriteSprint)
        .Field("spriteSpecialBullet", &PowerUpManager::spriteSpecialBullet)
        .Field("spriteDoubleDamage", &PowerUpManager::spriteDoubleDamage)
        .Field("spriteBodyArmor", &PowerUpManager::spriteBodyArmor)
        .Field("panelCongratulations", &PowerUpManager::panelCongratulations)
        .Field("closeButton", &PowerUpManager::closeButton)
        .Field("panelEarn", &PowerUpManager::panelEarn)
        .Field("prizeNames", &PowerUpManager::prizeNames);
    type.State("powerupType", &PowerUpManager::powerupType);
    type.Method("EarnPowerUp", &PowerUpManager::EarnPowerUp)
        .Method("NoThanks", &PowerUpManager::NoThanks)
        .Method("Close", &PowerUpManager::Close)
        .Method("RemovePopup", &PowerUpManager::RemovePopup);
}
TESSERA_CLASS(PowerUpManager);

void PowerUpManager::OnEnable() {
    PowerUp::Load();
    if (title) {
        // The panel outlives the day, so the title of yesterday's last chance has to go again.
        if (title->text != kLastChanceTitle) ownTitle_ = title->text;
        // LastPowerUpDay equals today once an offer was declined today, so the second offer of the
        // day gets the other title.
        title->text = PowerUp::LastPowerUpDay() == PowerUp::Today() ? std::string(kLastChanceTitle) : ownTitle_;
    }
    panelEarn.SetActive(true, true, closeButton);
    SetShown(panelCongratulations, false);
    powerupType = PowerUp::ChoosePowerUp(false);
    if (image) image->texture = SpriteOf(powerupType);
    // With nothing to offer, the panel shuts itself again before any label is keyed.
    if (powerupType == PowerUp::Type::none) return Close();
    ShowName(powerupType);
}

void PowerUpManager::ShowName(PowerUp::Type type) const {
    // Keyed, so that a change of language renames it too.
    for (const Ref<XLocalize>& name : prizeNames) {
        if (!name) continue;
        name->Key = "PowerUp." + EnumName(type);
        name->LoadKey();
    }
}

Shared<Texture> PowerUpManager::SpriteOf(PowerUp::Type type) const {
    switch (type) {
        case PowerUp::Type::bullet: return spriteSpecialBullet;
        case PowerUp::Type::bulletRIP: return spriteDoubleDamage;
        case PowerUp::Type::armor: return spriteBodyArmor;
        case PowerUp::Type::speed: return spriteSprint;
        // Types without a sprite keep the texture already on the image, so the assignment in
        // OnEnable changes nothing for them.
        default: return image ? image->texture : nullptr;
    }
}

void PowerUpManager::EarnPowerUp() {
    GiveReward();
}

void PowerUpManager::GiveReward() {
    if (int* flag = PowerUp::Flag(powerupType)) {
        *flag = 1;
        PowerUp::Save();
    }
    const int today = PowerUp::Today();
    // Both days are set at once, a state that NoThanks reaches only after two declines, so a grant
    // uses up the last chance too.
    PowerUp::SetLastPowerUpDay(today);
    PowerUp::SetLastChanceDay(today);
    panelEarn.SetActive(false);
    SetShown(panelCongratulations, true);
    SetShown(closeButton, true);
    StartRoutine(CloseLater());
}

Routine PowerUpManager::CloseLater() {
    co_await Seconds(kCongratsSeconds);
    Close();
}

void PowerUpManager::NoThanks() {
    // Say today is 42. On the first decline LastPowerUpDay is an earlier day and becomes 42; on
    // the second it is already 42, so LastChanceDay becomes 42. Today is read once, so that both
    // comparisons use the same day.
    const int today = PowerUp::Today();
    if (PowerUp::LastPowerUpDay() == today) {
        if (PowerUp::LastChanceDay() != today) PowerUp::SetLastChanceDay(today);
    } else {
        PowerUp::SetLastPowerUpDay(today);
    }
    Close();
}

void PowerUpManager::Close() {
    object().SetActive(false);
}

void PowerUpSwapScript::Describe(Type<PowerUpSwapScript>& type) {
    type.Field("m_Type", &PowerUpSwapScript::m_Type)
        .Field("m_Colour", &PowerUpSwapScript::m_Colour)
        .Field("m_Grey", &PowerUpSwapScript::m_Grey);
}
TESSERA_CLASS(PowerUpSwapScript);

void PowerUpSwapScript::OnEnable() {
    // The flag is read only on enabling, so a power-up won while the icon is showing changes it at
    // the next enabling. A type without a flag leaves the icon as it is.
    const int* flag = PowerUp::Flag(m_Type);
    const Ref<Image> icon = Get<Image>();
    if (!flag || !icon) return;
    icon->texture = *flag == 1 ? m_Colour : m_Grey;
}

}  // namespace tessera
