/*
 * Runs the hand-over's screens: one component swaps the first stage for the reward canvas, the
 * other plays the reward panel. On its first frame the panel reads the cube balance and works out
 * medals and coins; the counters and SaveData later use those stored amounts. The clip and a
 * routine take turns: PauseAnimation holds the clip, the routine sets it going after each wait,
 * and HideParticles advances currentReward until the routine has no rewards left.
 */
#include "game/services/handover/transition_animations_manager.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/base/lists.h"
#include "engine/base/strings.h"
#include "engine/host/application.h"
#include "engine/online/analytics.h"
#include "engine/storage/store.h"
#include "engine/widgets/text/text.h"
#include "game/core/build/studio_settings.h"
#include "game/core/locator.h"
#include "game/levels/economy/block_currency.h"
#include "game/services/handover/transition_save_system.h"
#include "game/services/online/online_settings.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

constexpr std::string_view kAutomaticRoutine = "AutomaticRewards";

void CopyText(const Ref<Text>& from, const Ref<Text>& to) {
    // A missing source leaves the target's text as it was.
    if (from) SetText(to, from->text);
}

}  // namespace

void TransitionAnimationsManager2::Describe(Type<TransitionAnimationsManager2>& type) {
    using Self = TransitionAnimationsManager2;
    type.Field("etherObject", &Self::etherObject)
        .Field("transitionCanvas", &Self::transitionCanvas)
        .Field("parentCanvas", &Self::parentCanvas);
    type.Method("ShowEther", &Self::ShowEther).Method("ShowRewards", &Self::ShowRewards);
}
TESSERA_CLASS(TransitionAnimationsManager2);

void TransitionAnimationsManager2::OnFirstFrame() {
    // Hides the power-up canvas of the UI manager as this stage begins; without a manager there is
    // nothing to hide.
    if (const Ref<UIManager> ui = Locator::Get<UIManager>()) SetShown(ui->m_PowerUpCanvas, false);
}

void TransitionAnimationsManager2::ShowEther() {
    SetShown(etherObject, true);
}

void TransitionAnimationsManager2::ShowRewards() {
    // Takes the first stage's canvas away as the reward canvas appears, so the two do not show
    // together.
    SetShown(parentCanvas, false);
    SetShown(transitionCanvas, true);
}

void TransitionAnimationsManager::Describe(Type<TransitionAnimationsManager>& type) {
    using Self = TransitionAnimationsManager;
    type.Field("panelAnimator", &Self::panelAnimator)
        .Field("generalCurrencyText", &Self::generalCurrencyText)
        .Field("cubesText", &Self::cubesText)
        .Field("secondCubesText", &Self::secondCubesText)
        .Field("medalsText", &Self::medalsText)
        .Field("containerMedalsText", &Self::containerMedalsText)
        .Field("coinsText", &Self::coinsText)
        .Field("containerCoinsText", &Self::containerCoinsText)
        .Field("timerText", &Self::timerText)
        .Field("medalRateText", &Self::medalRateText)
        .Field("coinRateText", &Self::coinRateText)
        .Field("timeForNextReward", &Self::timeForNextReward)
        .Field("medalsDivider", &Self::medalsDivider)
        .Field("coinsMultiplier", &Self::coinsMultiplier)
        .Field("finalChest", &Self::finalChest)
        .Field("continueButton", &Self::continueButton)
        .Field("openURLButton", &Self::openURLButton)
        .Field("secondsToEnd", &Self::secondsToEnd)
        .Field("particles", &Self::particles);
    type.State("currentReward", &Self::currentReward)
        .State("cubesAmt", &Self::cubesAmt)
        .State("finalMedals", &Self::finalMedals)
        .State("finalCoins", &Self::finalCoins);
    type.Method("PauseAnimation", &Self::PauseAnimation)
        .Method("ResumeAnimation", &Self::ResumeAnimation)
        .Method("HideParticles", &Self::HideParticles)
        .Method("CubesCounter", &Self::CubesCounter)
        .Method("SecondCubesCounter", &Self::SecondCubesCounter)
        .Method("ChangeButtons", &Self::ChangeButtons)
        .Method("StartCounting", &Self::StartCounting)
        .Method("SaveData", &Self::SaveData)
        .Method("OpenGameURL", &Self::OpenGameURL)
        .Method("TimeText", &Self::TimeText);
}
TESSERA_CLASS(TransitionAnimationsManager);

std::string TransitionAnimationsManager::TimeText(int seconds) {
    return fmt::format("{}:{}", seconds / 60, seconds % 60);
}

void TransitionAnimationsManager::OnFirstFrame() {
    currentReward = 0;
    // Read once. A balance that changes while the panel is open alters neither the numbers shown
    // nor those saved.
    cubesAmt = Store::GetInt(BlockCurrency::Data, 0);
    // Whole medals only: 250 cubes with a divider of 100 give 2, and the 50 left over are dropped.
    // The test for 0 avoids a division by zero.
    finalMedals = medalsDivider == 0 ? 0 : cubesAmt / medalsDivider;
    // Wraps as the 32 bits that hold it would.
    finalCoins =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(cubesAmt) * static_cast<std::uint32_t>(coinsMultiplier));
    // The words come in the player's language as the panel is made; only the number is ours.
    if (medalRateText) medalRateText->text = ReplaceAll(medalRateText->text, "{0}", ToText(medalsDivider));
    if (coinRateText) coinRateText->text = ReplaceAll(coinRateText->text, "{0}", ToText(coinsMultiplier));
    Analytics::Send("Transition_PopUp_Opened");
    // Starts after the amounts are set, under a name of its own.
    StartRoutine(kAutomaticRoutine, AutomaticRewards());
}

Routine TransitionAnimationsManager::AutomaticRewards() {
    // The loop does not advance currentReward itself; HideParticles does, so the loop goes on
    // resuming the clip until that has been called once for each effect. With no effects it ends
    // at once and never resumes the clip.
    while (currentReward < Size(particles)) {
        co_await Seconds(timeForNextReward);
        ResumeAnimation();
    }
}

void TransitionAnimationsManager::PauseAnimation() {
    // Speed 0 holds the clip where it is, so resuming continues from the same point instead of
    // starting over.
    if (panelAnimator) panelAnimator->speed = 0;
}

void TransitionAnimationsManager::ResumeAnimation() {
    if (panelAnimator) panelAnimator->speed = 1;
}

void TransitionAnimationsManager::HideParticles() {
    // The index is checked because the clip may call this more often than there are effects; the
    // count still rises, which does no harm to the loop in AutomaticRewards.
    if (InRange(particles, currentReward)) SetShown(particles[currentReward], false);
    ++currentReward;
}

void TransitionAnimationsManager::CubesCounter() {
    StartRoutine(CounterAnimation(0));
}

void TransitionAnimationsManager::SecondCubesCounter() {
    StartRoutine(CounterAnimation(1));
}

// Counts from 0 up to the cube balance in one of two labels, then fills in the reward that belongs
// to it. Both runs count the same cubes; only the label and the reward differ.
Routine TransitionAnimationsManager::CounterAnimation(int currentText) {
    SetText(generalCurrencyText, ToText(cubesAmt));
    const Ref<Text> counting = currentText == 0 ? cubesText : secondCubesText;
    // Whole-number division: 250 cubes give steps of 12, so the twentieth shows 240. Below 20
    // cubes the step is 0 and the label stays at 0 until the end.
    const int step = cubesAmt / kCountingSteps;
    int value = 0;
    for (int taken = 0; taken < kCountingSteps; ++taken) {
        co_await Seconds(kStepSeconds);
        value += step;
        SetText(counting, ToText(value));
    }
    // Makes up for the remainder lost in the steps, here from 240 to 250.
    SetText(counting, ToText(cubesAmt));
    if (currentText == 0) {
        SetText(medalsText, ToText(finalMedals));
        // Copied after the medals label is written, so the container shows the new number and not
        // the old text.
        CopyText(medalsText, containerMedalsText);
    } else {
        SetText(coinsText, ToText(finalCoins));
        CopyText(coinsText, containerCoinsText);
    }
}

void TransitionAnimationsManager::StartCounting() {
    StartRoutine(RemainingTime());
}

Routine TransitionAnimationsManager::RemainingTime() {
    // Counts on a copy, so secondsToEnd keeps its setting. A start of 0 shows "0:0" and ends
    // without waiting.
    int remaining = secondsToEnd;
    SetText(timerText, TimeText(remaining));
    while (remaining > 0) {
        // Waits before taking a second off, so the starting value stays up for a full second and a
        // start of 3 reaches 0 after three.
        co_await Seconds(1);
        --remaining;
        SetText(timerText, TimeText(remaining));
    }
}

namespace {

/// The sibling game's page, in the store where this game has its own; empty when either is unknown.
std::string GamePage() {
    // Built afresh for both the button's visibility and the click, so the two follow the same
    // rule.
    return StudioSettings::Instance()->AppPage(OnlineSettings::Instance().siblingApp);
}

}  // namespace

void TransitionAnimationsManager::ChangeButtons() {
    SetShown(continueButton, false);
    // Without a page to open, the way out is the panel's only button.
    SetShown(openURLButton, !GamePage().empty());
}

void TransitionAnimationsManager::SaveData() {
    if (TransitionSaveSystem::instance) {
        // The amounts come from OnFirstFrame; before that they are still 0. Without a bridge
        // nothing is saved.
        TransitionSaveSystem::instance->SaveFinishedGame(finalCoins, finalMedals, finalChest);
    }
}

void TransitionAnimationsManager::OpenGameURL() {
    // Sent before the page is looked up, so the click counts even when no page opens.
    Analytics::Send("Transition_Clicked_Store");
    const std::string page = GamePage();
    if (!page.empty()) Application::OpenLink(page);
}

}  // namespace tessera
