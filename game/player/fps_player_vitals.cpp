/*
 * Keeps the player's health, hunger and thirst and shows them on the HUD. Hits come in through
 * ApplyDamage, while regeneration and want both go through HealPlayer, with a positive or a
 * negative amount; each path ends in ShowHealth. UpdateVitals runs every frame and compares the
 * game time with stored moments to see what is due. The invincibility shield, the feedback of a
 * hit, the return to the start and death are here too.
 */
#include "engine/audio/sounds.h"
#include "engine/base/strings.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/spawn.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/immediate/screen_element.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/levels/power_up.h"
#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/player/view/camera_kick.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/ui/hud/blood_controller.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/screen_texts/meter_text.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

constexpr Color kYellow{1, 0.92f, 0.016f, 1};

/// The share of a hit that armour takes.
constexpr float kArmourShare = 0.33f;
// The health bar is full at 100 although `maximumHitPoints` defaults to 200, so the bar's scale
// does not follow that field.
constexpr float kFullBar = 100;
constexpr float kLowHealth = 40;
constexpr float kCriticalHealth = 25;
constexpr int kHeavyHit = 30;

// A jolt heads for a turn of these many degrees about each axis, and gets part of the way.
constexpr int kLeastJolt = 50;
constexpr int kMostJolt = 100;
constexpr float kLargestJoltShare = 0.15f;
constexpr float kAimedSteadiness = 3;

constexpr float kMeterWarning = 65;
constexpr float kMeterDanger = 85;

Ref<Text> HudHealthText() {
    const Ref<UIInformationManager> texts = UIInformationManager::Instance();
    return texts ? texts->m_HealthText : nullptr;
}

// Pushes small angles out to the least jolt and keeps their sign: 70 stays 70, -30 becomes -50,
// and an exact 0 stays 0.
float JoltAngle() {
    const int angle = Random::Range(-kMostJolt, kMostJolt);
    if (angle == 0 || std::abs(angle) >= kLeastJolt) return static_cast<float>(angle);
    return angle > 0 ? kLeastJolt : -kLeastJolt;
}

/// A display may have a second text below its own, as its shadow.
template <class Meter>
void SetMeter(const Ref<Object>& display, float Meter::*value, float points) {
    // The display exists only when its meter is in use, so callers needn't check.
    if (!display) return;
    for (const Ref<Meter>& meter : display->GetAllBelow<Meter>()) (*meter).*value = points;
}

void ColourMeter(const Ref<Object>& display, float points) {
    if (!display) return;
    const Ref<MeterText> meter = display->Get<MeterText>();
    const Ref<ScreenText> text = display->Get<ScreenText>();
    if (meter && text) {
        // Up to 65 points the text has its own colour, above that yellow up to 85, then red. Only
        // the text on the display itself changes, so a shadow below it keeps its colour.
        text->color = points <= kMeterWarning ? meter->textColor : points <= kMeterDanger ? kYellow : kRed;
    }
}

}  // namespace

void FPSPlayer::StartVitals() {
    if (const Ref<Text> text = HudHealthText()) {
        text->text = "HP: " + ToText(hitPoints);
        // It is still red when the last player died.
        text->color = HealthColour();
    }
    if (managerUI) managerUI->SetHealth(hitPoints, kFullBar);

    if (usePlayerHunger) hungerGuiObjInstance = Spawn(hungerGuiObj, Vec3(0), transform().rotation());
    if (usePlayerThirst) thirstGuiObjInstance = Spawn(thirstGuiObj, Vec3(0), transform().rotation());
    SetMeter(hungerGuiObjInstance, &HungerText::hungerGui, hungerPoints);
    SetMeter(thirstGuiObjInstance, &ThirstText::thirstGui, thirstPoints);
}

void FPSPlayer::UpdateVitals() {
    const float now = Time::Now();
    // Each new hit moves `timeLastDamaged` and so restarts the delay. At 25 points a second, a
    // frame of 0.02 seconds gives back 0.5.
    if (regenerateHealth && hitPoints < maxRegenHealth && now > timeLastDamaged + healthRegenDelay) {
        HealPlayer(healthRegenRate * Time::Delta());
    }
    if (usePlayerHunger) {
        if (now > lastHungerTime + hungerInterval) UpdateHunger(1);
        // The exact comparison works because UpdateHunger cuts the points off at this very value.
        if (hungerPoints == maxHungerPoints) SufferWant(starveAmt, starveInterval, lastStarveTime);
    }
    if (usePlayerThirst) {
        if (now > lastThirstTime + thirstInterval) UpdateThirst(1);
        if (thirstPoints == maxThirstPoints) SufferWant(thirstDamAmt, thirstDamInterval, lastThirstDamTime);
    }
}

void FPSPlayer::ApplyDamage(int damage) {
    if (invencibilityActive) return;
    // Armour of 1 turns a hit of 30 into 20.1.
    const float taken = static_cast<float>(damage) * (1 - kArmourShare * static_cast<float>(PowerUp::armor()));
    // Tested before the return below, so a hit on a player already at zero opens the pop-up too.
    if (hitPoints - taken <= 0 && managerUI && managerUI->saveMe) managerUI->saveMe->object().SetActive(true);
    if (hitPoints <= 0) return;

    timeLastDamaged = Time::Now();
    // Lowered before the feedback, because PlayPainSound picks its cry by what is left. The sound
    // and the jolt take the damage as it was before armour.
    hitPoints -= taken;
    ShowHealth();
    FlashBlood();
    PlayPainSound(damage);
    JoltCamera(damage);
}

void FPSPlayer::HealPlayer(float healAmt) {
    // Capped above but not below: SufferWant passes negative amounts and checks for death itself.
    hitPoints = std::min(maximumHitPoints, hitPoints + healAmt);
    ShowHealth();
}

Color FPSPlayer::HealthColour() const {
    return hitPoints <= kCriticalHealth ? kRed : hitPoints <= kLowHealth ? kYellow : kWhite;
}

void FPSPlayer::ShowHealth() {
    const int shown = RoundToInt(hitPoints);
    if (const Ref<Text> text = HudHealthText()) {
        text->text = "HP: " + ToText(shown);
        // The colour follows the exact value, not the rounded one, so 25.4 reads as 25 but is
        // still yellow.
        text->color = HealthColour();
    }
    if (managerUI) managerUI->SetHealth(static_cast<float>(shown), kFullBar);
}

void FPSPlayer::FlashBlood() {
    if (!painFadeObj) return;
    // The object is switched on before its fade is reset.
    painFadeObj->object().SetActive(true);
    if (const Ref<BloodController> blood = painFadeObj->Get<BloodController>()) blood->ResetFade();
}

void FPSPlayer::PlayPainSound(int damage) {
    if (Time::Now() <= gotHitTimer) return;
    Shared<Sound> cry;
    if (FPSWalkerComponent && FPSWalkerComponent->holdingBreath) {
        cry = painDrown;
    } else if (painBig && painLittle) {
        // Judged after the loss: a light hit that leaves fewer than 40 points gets the big cry.
        cry = damage > kHeavyHit || hitPoints < kLowHealth ? painBig : painLittle;
    }
    if (!cry) return;
    PlayAtCamera(cry);
    // Keeps rapid hits from stacking their cries; the next one waits between half and three
    // quarters of a second.
    gotHitTimer = Time::Now() + Random::Range(0.5f, 0.75f);
}

void FPSPlayer::JoltCamera(int damage) {
    if (!cameraTransform) return;
    const Vec3 jolt{JoltAngle(), JoltAngle(), 0};
    // With the default 0.016, a damage of 1 gives 1 / 0.16 = 6.25, which the cap below cuts to
    // 0.15. A setting of 20 would give a hit of 30 exactly 0.15.
    float share = static_cast<float>(damage) / (painScreenKickAmt * 10);
    if (zoomed) share /= kAimedSteadiness;
    // Put as a negation so that it also catches the NaN of zero damage divided by a zero setting.
    if (!(share > 0)) return;
    const Quat target = FromEuler(cameraTransform->localEuler() - jolt);
    cameraTransform->SetLocalRotation(
        Slerp(cameraTransform->localRotation(), target, std::min(share, kLargestJoltShare)));
}

void FPSPlayer::PlayAtCamera(const Shared<Sound>& sound) {
    if (cameraTransform) Sounds::PlayAt(sound, cameraTransform->position());
}

void FPSPlayer::setInvencibilityTimer(int invencibilityTime) {
    // An older countdown left running would end the new shield too early. The name must be the
    // same in both calls.
    StopRoutines("resetInvencibility");
    StartRoutine("resetInvencibility", resetInvencibility(invencibilityTime));
}

Routine FPSPlayer::resetInvencibility(int seconds) {
    invencibilityActive = true;
    if (managerUI) managerUI->SetInvulnerabilityPanelStatus(true);
    // The number is shown before each wait, 0 included: 3 shows 3, 2, 1, 0 over three waits. Zero
    // or less ends the shield at once, without waiting.
    for (;; --seconds) {
        if (managerUI) managerUI->UpdateInvulnerabilityShieldText(ToText(seconds));
        if (seconds <= 0) break;
        co_await Seconds(1);
    }
    invencibilityActive = false;
    if (managerUI) managerUI->SetInvulnerabilityPanelStatus(false);
}

void FPSPlayer::ReturnToStart() {
    const Vec3 start = Data::PlayerSpawnPoint();
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) {
        body->MoveTo(start);
        // Otherwise the speed of the fall would carry on from the start point.
        body->SetVelocity(Vec3(0));
    }
    // A fall that brought the player here ends here: the landing measures from the start.
    if (FPSWalkerComponent) {
        FPSWalkerComponent->SetPosition(start);
    } else {
        transform().SetPosition(start);
    }
    if (const Ref<CameraKick> kick = Locator::Get<CameraKick>()) kick->Respawn();
}

void FPSPlayer::ReenableCamera() {
    // Searches again only if the first frame found none, and looks further up than the camera's
    // direct parent.
    if (const Ref<Camera> camera = Camera::Main(); camera && !MouseLookComponent) {
        MouseLookComponent = camera->object().GetAbove<SmoothMouseLook>();
    }
    if (MouseLookComponent) MouseLookComponent->SetEnabled(true);
}

void FPSPlayer::Die() {
    PowerUp::NoPowerUp();
    // Clears the flag directly, so no exit sound plays over the cry of death; SteerBulletTime then
    // eases time back to normal.
    bulletTimeActive = false;
    PlayAtCamera(FPSWalkerComponent && FPSWalkerComponent->drowning ? dieDrown : die);
    if (FPSWalkerComponent) {
        // Drops the last movement input, so that it doesn't carry the player on during the fade.
        FPSWalkerComponent->inputX = FPSWalkerComponent->inputY = 0;
        FPSWalkerComponent->cancelSprint = true;
    }
    Fade(false);
}

void FPSPlayer::UpdateHunger(float hungerAmt) {
    if (hitPoints <= 0) return;
    hungerPoints = std::min(maxHungerPoints, hungerPoints + hungerAmt);
    // The meter shows whole points, while the colour goes by the exact value.
    SetMeter(hungerGuiObjInstance, &HungerText::hungerGui, Round(hungerPoints));
    ColourMeter(hungerGuiObjInstance, hungerPoints);
    lastHungerTime = Time::Now();
}

void FPSPlayer::UpdateThirst(float thirstAmt) {
    if (hitPoints <= 0) return;
    thirstPoints = std::min(maxThirstPoints, thirstPoints + thirstAmt);
    SetMeter(thirstGuiObjInstance, &ThirstText::thirstGui, Round(thirstPoints));
    ColourMeter(thirstGuiObjInstance, thirstPoints);
    lastThirstTime = Time::Now();
}

// `lastTime` is the caller's own field, so hunger and thirst keep separate rhythms. By default
// each costs 5 points every 3 seconds, and from 100 points the twentieth loss is fatal.
void FPSPlayer::SufferWant(float amount, float interval, float& lastTime) {
    if (Time::Now() <= lastTime + interval || hitPoints <= 0) return;
    HealPlayer(amount);
    FlashBlood();
    // Want kills directly, without the save-me pop-up that a killing hit opens.
    if (hitPoints <= 0) Die();
    // Counts as damage for regeneration as well: losses 3 seconds apart never let the default
    // delay of 7 run out.
    timeLastDamaged = lastTime = Time::Now();
}

}  // namespace tessera
