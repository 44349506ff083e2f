/*
 * Moves a shown count of cubes toward the stored balance and plays its colour, size and sound
 * along with it. In CubePickupUI the frame step reads BlockCurrency into targetBalance, then Count
 * moves currentBalance toward it, then Scale compares the two to choose a size, so that order
 * matters. Two smaller components stand apart from this: one writes the balance as text when it is
 * enabled, the other starts a clip on creation.
 */
#include "game/ui/hud/cube_pickup_ui.h"

#include <fmt/format.h>

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/layout/widget.h"
#include "engine/widgets/text/text.h"
#include "game/levels/economy/block_currency.h"
#include "game/ui/texts.h"

namespace tessera {
namespace {

// The fraction is cut off, not rounded, so a count passing through 12.9 reads "x 12".
std::string CubeCount(float balance) {
    return fmt::format("x {}", static_cast<int>(balance));
}

}  // namespace

void CubePickupUI::Describe(Type<CubePickupUI>& type) {
    type.Field("label", &CubePickupUI::label)
        .Field("panel", &CubePickupUI::panel)
        .Field("EarningSound", &CubePickupUI::EarningSound)
        .Field("SpendingSound", &CubePickupUI::SpendingSound)
        .Field("Acceleration", &CubePickupUI::Acceleration)
        .Field("scaleSpeed", &CubePickupUI::scaleSpeed)
        .Field("textNormalScale", &CubePickupUI::textNormalScale)
        .Field("textLargeScale", &CubePickupUI::textLargeScale)
        .Field("textSmallScale", &CubePickupUI::textSmallScale)
        .Field("EarningColor", &CubePickupUI::EarningColor)
        .Field("SpendingColor", &CubePickupUI::SpendingColor);
    type.State("currentBalance", &CubePickupUI::currentBalance)
        .State("targetBalance", &CubePickupUI::targetBalance)
        .State("velocity", &CubePickupUI::velocity)
        .State("textCurrentScale", &CubePickupUI::textCurrentScale)
        .State("playingSound", &CubePickupUI::playingSound);
}
TESSERA_CLASS(CubePickupUI);

void CubePickupUI::OnEnable() {
    // What changed while it was hidden is not counted up.
    currentBalance = static_cast<float>(BlockCurrency::Balance());
}

void CubePickupUI::OnFirstFrame() {
    if (label) {
        regularColor = label->color;
        label->object().SetActive(true);
    }
    // The panel's own scale replaces textNormalScale, whose field value therefore counts only
    // without a panel. The large and small scales stay absolute sizes, not multiples of it.
    if (panel) textNormalScale = textCurrentScale = panel->transform().localScale().x;
}

void CubePickupUI::OnFrame() {
    targetBalance = static_cast<float>(BlockCurrency::Balance());
    Count();
    Scale();
}

// Velocity grows while the count runs. With Acceleration 50 and frames of 0.1 s, it is 5, 10, then
// 15, and the count moves 0.5, 1.5, then 3; a gain of 2 is passed in the third frame and set to
// exactly 2.
void CubePickupUI::Count() {
    if (currentBalance == targetBalance) return;
    direction = Sign(targetBalance - currentBalance);
    velocity += direction * Acceleration * Time::Delta();
    currentBalance += velocity * Time::Delta();
    // A changed sign means that this step reached or passed the target. Landing on it exactly is
    // what lets the early return above work, and clearing velocity makes the next count start from
    // rest.
    if (Sign(targetBalance - currentBalance) != direction) {
        currentBalance = targetBalance;
        velocity = 0;
        if (label) label->color = regularColor;
        playingSound = false;
    } else {
        const bool earning = direction > 0;
        if (label) label->color = earning ? EarningColor : SpendingColor;
        PlayOnce(earning ? EarningSound : SpendingSound);
    }
    SetText(label, CubeCount(currentBalance));
}

// The playingSound flag lasts until the count arrives, so a balance that turns from earning to
// spending midway stays silent. It is set only after a sound was really started.
void CubePickupUI::PlayOnce(const Shared<Sound>& sound) {
    const Ref<AudioSource> source = Get<AudioSource>();
    if (!sound || !source || playingSound) return;
    source->PlayOnTop(sound);
    playingSound = true;
}

void CubePickupUI::Scale() {
    const float goal = targetBalance > currentBalance   ? textLargeScale
                       : targetBalance < currentBalance ? textSmallScale
                                                        : textNormalScale;
    const float before = textCurrentScale;
    // At the default scaleSpeed of 2.5, swelling from 1 to 2 takes 0.4 s.
    textCurrentScale = MoveTowards(textCurrentScale, goal, Time::Delta() * scaleSpeed);
    if (panel && textCurrentScale != before) panel->transform().SetLocalScale({textCurrentScale, textCurrentScale, 0});
}

void CubesAmountText::Describe(Type<CubesAmountText>& type) {
    type.Field("MyText", &CubesAmountText::MyText);
}
TESSERA_CLASS(CubesAmountText);

void CubesAmountText::OnEnable() {
    // A label set in the scene wins; otherwise the Text on the same object is used.
    if (!MyText) MyText = Get<Text>();
    SetText(MyText, fmt::format("x {}", BlockCurrency::Balance()));
}

void CurrencyScaleAnimation::Describe(Type<CurrencyScaleAnimation>&) {}
TESSERA_CLASS(CurrencyScaleAnimation);

void CurrencyScaleAnimation::OnCreate() {
    if (const Ref<ClipPlayer> clips = Get<ClipPlayer>()) clips->Play("CubesAmount");
}

}  // namespace tessera
