/*
 * Fills the rocket launcher up to a fixed count, either as a reward that raises the ads count or
 * at the launcher's own call, which shows a message for two seconds instead. Both ways end in
 * Refill.
 */
#include "game/player/inventory/earn_rocket_script.h"

#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/player/rockets/rocket_launcher.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

constexpr int kRefill = 10;
constexpr float kMessageSeconds = 2;

}  // namespace

void EarnRocketScript::Describe(Type<EarnRocketScript>& type) {
    using Self = EarnRocketScript;
    type.Field("rocketBtn", &Self::rocketBtn).Field("WeaponGunz", &Self::WeaponGunz);
    type.Field("freeRocketTxt", &Self::freeRocketTxt).Field("freeRocketMsg", &Self::freeRocketMsg);
    type.Method("RewardRocket", &Self::RewardRocket).Method("RewardFreeRocket", &Self::RewardFreeRocket);
    type.Method("TurnFreeTextOff", &Self::TurnFreeTextOff);
}
TESSERA_CLASS(EarnRocketScript);

void EarnRocketScript::RewardRocket() {
    if (const Ref<UIManager> ui = Locator::Get<UIManager>()) ui->SetAdsCount(ui->AdsCount() + 1);
    Refill();
}

void EarnRocketScript::Refill() {
    // Looked up here as well as in OnFrame, so that a refill does not depend on a frame having
    // run.
    FindLauncher();
    if (!WeaponGunz) return;
    // Set, not added: 3 rockets left become 10, not 13.
    WeaponGunz->rocketAmmo = kRefill;
    if (WeaponGunz->ammoText) WeaponGunz->ammoText->text = std::to_string(kRefill);
    WeaponGunz->canFire = true;
}

void EarnRocketScript::RewardFreeRocket() {
    if (freeRocketTxt) freeRocketTxt->text = freeRocketMsg;
    CallAfter(kMessageSeconds, "TurnFreeTextOff");
    // The launcher's own refill, which no player asked for.
    Refill();
}

void EarnRocketScript::FindLauncher() {
    // The first launcher found is kept; while rocketBtn has none, the next frame tries again.
    if (!WeaponGunz && rocketBtn) WeaponGunz = rocketBtn->WeaponGunz;
}

void EarnRocketScript::TurnFreeTextOff() {
    if (freeRocketTxt) freeRocketTxt->text = "ROCKETS";
}

}  // namespace tessera
