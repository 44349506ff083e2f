/*
 * Grants suit upgrades while game time stands still. Enabling the component saves the running time
 * scale, stops the clock and fetches the UI manager, player and walker. Each reward method then
 * adds one to the ad count, sets its values if it has any and the target was found, and swaps the
 * offer's button for its earned mark. Close puts the saved scale back and hides the canvas.
 */
#include "game/ui/panels/suit_upgrade.h"

#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

void Earn(const Ref<Object>& offer, const Ref<Object>& mark) {
    SetShown(offer, false);
    SetShown(mark, true);
}

}  // namespace

void SuitUpgrade::Describe(Type<SuitUpgrade>& type) {
    type.Field("suitUpgradeCanvas", &SuitUpgrade::suitUpgradeCanvas)
        .Field("newWalkSpeed", &SuitUpgrade::newWalkSpeed)
        .Field("newSpeed", &SuitUpgrade::newSpeed)
        .Field("newJumpSpeed", &SuitUpgrade::newJumpSpeed)
        .Field("newHealth", &SuitUpgrade::newHealth)
        .Field("healthToAdd", &SuitUpgrade::healthToAdd)
        .Field("newHeight", &SuitUpgrade::newHeight)
        .Field("button1Ad", &SuitUpgrade::button1Ad)
        .Field("button2Ad", &SuitUpgrade::button2Ad)
        .Field("button3Ad", &SuitUpgrade::button3Ad)
        .Field("button4Ad", &SuitUpgrade::button4Ad)
        .Field("button5Ad", &SuitUpgrade::button5Ad)
        .Field("button6Ad", &SuitUpgrade::button6Ad)
        .Field("button1Earned", &SuitUpgrade::button1Earned)
        .Field("button2Earned", &SuitUpgrade::button2Earned)
        .Field("button3Earned", &SuitUpgrade::button3Earned)
        .Field("button4Earned", &SuitUpgrade::button4Earned)
        .Field("button5Earned", &SuitUpgrade::button5Earned)
        .Field("button6Earned", &SuitUpgrade::button6Earned);
    type.State("pausedTime", &SuitUpgrade::pausedTime)
        .State("UI", &SuitUpgrade::UI)
        .State("player", &SuitUpgrade::player)
        .State("playerWalker", &SuitUpgrade::playerWalker);
    type.Method("SpeedBoost", &SuitUpgrade::SpeedBoost)
        .Method("JumpBoost", &SuitUpgrade::JumpBoost)
        .Method("HealthBoost", &SuitUpgrade::HealthBoost)
        .Method("OtherBoost", &SuitUpgrade::OtherBoost)
        .Method("AnotherBoost", &SuitUpgrade::AnotherBoost)
        .Method("DamageBoost", &SuitUpgrade::DamageBoost)
        .Method("Close", &SuitUpgrade::Close)
        .Method("GiveReward_Speed", &SuitUpgrade::GiveReward_Speed)
        .Method("GiveReward_Jump", &SuitUpgrade::GiveReward_Jump)
        .Method("GiveReward_Health", &SuitUpgrade::GiveReward_Health)
        .Method("GiveReward_Other", &SuitUpgrade::GiveReward_Other)
        .Method("GiveReward_Another", &SuitUpgrade::GiveReward_Another)
        .Method("GiveReward_Damage", &SuitUpgrade::GiveReward_Damage);
}
TESSERA_CLASS(SuitUpgrade);

void SuitUpgrade::OnEnable() {
    // Already stopped, by a pause for one, the scale from before stays as it was.
    if (Time::Scale() > 0) {
        // Saved before the stop because Close hands it back: opened at a scale of 0.5, the game
        // resumes at 0.5 and not at 1.
        pausedTime = Time::Scale();
        Time::SetScale(0);
    }
    // Looked up afresh on each enabling, so the references follow what is registered at that time.
    // The methods below check each one before use.
    UI = Locator::Get<UIManager>();
    player = Locator::Get<FPSPlayer>();
    playerWalker = Locator::Get<FPSRigidBodyWalker>();
}

void SuitUpgrade::Close() {
    // A scale that something else has raised from 0 in the meantime is left alone.
    if (Time::Scale() == 0) Time::SetScale(pausedTime);
    SetShown(suitUpgradeCanvas, false);
}

void SuitUpgrade::CountReward() {
    // The total lives in the UI manager; without one the reward is still given but not counted.
    if (UI) UI->SetAdsCount(UI->AdsCount() + 1);
}

void SuitUpgrade::GiveReward_Speed() {
    CountReward();
    if (playerWalker) {
        // The speeds are replaced, not raised, so a second grant has no further effect: a
        // newWalkSpeed of 5 gives 5 both times. newSpeed is the sprint speed.
        playerWalker->walkSpeed = static_cast<float>(newWalkSpeed);
        playerWalker->sprintSpeed = static_cast<float>(newSpeed);
    }
    // The numbers do not follow the order of these methods: speed owns pair 2, jump pair 3 and
    // health pair 1.
    Earn(button2Ad, button2Earned);
}

void SuitUpgrade::GiveReward_Jump() {
    CountReward();
    if (playerWalker) playerWalker->jumpSpeed = static_cast<float>(newJumpSpeed);
    Earn(button3Ad, button3Earned);
}

void SuitUpgrade::GiveReward_Health() {
    CountReward();
    if (player) {
        // Set before healing. The other way round, this assignment would overwrite whatever the
        // healing had done to the hit points.
        player->hitPoints = newHealth;
        player->HealPlayer(healthToAdd);
    }
    Earn(button1Ad, button1Earned);
}

void SuitUpgrade::GiveReward_Other() {
    CountReward();
    Earn(button4Ad, button4Earned);
}

void SuitUpgrade::GiveReward_Another() {
    CountReward();
    Earn(button5Ad, button5Earned);
}

void SuitUpgrade::GiveReward_Damage() {
    CountReward();
    Earn(button6Ad, button6Earned);
}

}  // namespace tessera
