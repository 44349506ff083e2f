/*
 * Keeps the player's four power-up flags, draws a new power-up by weight and runs the older offer.
 * The flags live in a per-run state, which Load fills from the store and Save writes back.
 * OfferStartPowerUp runs once per GUI pass, so its progress is kept in that state too: a kind is
 * drawn, a button is awaited, ten seconds pass, and then the flag is set and saved. The stored day
 * keeps a finished or declined offer from coming back on the same day.
 */
#include "game/levels/power_up.h"

#include <array>

#include "engine/host/application.h"
#include "engine/math/random.h"
#include "engine/render/screen.h"
#include "engine/storage/store.h"
#include "engine/widgets/immediate/gui.h"
#include "game/core/locator.h"
#include "game/services/analytics/analytics_manager.h"

namespace tessera {
namespace {

constexpr std::string_view kBulletKey = "bulletBonus";
constexpr std::string_view kBulletRipKey = "bulletRIPBonus";
constexpr std::string_view kArmorKey = "armorBonus";
constexpr std::string_view kSpeedKey = "speedBonus";
constexpr std::string_view kLastPowerUpDayKey = "LastPowerUpDay";
constexpr std::string_view kLastChanceDayKey = "LastChanceDay";
/// 1 switches the older offer off.
constexpr std::string_view kNoStartPowerUpKey = "NoStartPowerUp";

/// Keeps the total above zero, so that a draw with nothing left to win lands on `none`.
constexpr float kLeftOver = 0.01f;
constexpr float kCongratsSeconds = 10;

struct Choice {
    PowerUp::Type type;
    float weight;
};

// A new kind needs an entry here, a case in Flag and a place in Owned, because ChoosePowerUp
// compares the owned count with the size of this table.
constexpr std::array<Choice, 4> kChoices{{
    {PowerUp::Type::bullet, PowerUp::Probability::bullet},
    {PowerUp::Type::bulletRIP, PowerUp::Probability::bulletRIP},
    {PowerUp::Type::armor, PowerUp::Probability::armor},
    {PowerUp::Type::speed, PowerUp::Probability::speed},
}};

bool Owns(PowerUp::Type type) {
    // Call it only for kinds in kChoices: Flag returns null for `none`, which must not be
    // dereferenced.
    return *PowerUp::Flag(type) == 1;
}

}  // namespace

int* PowerUp::Flag(Type type) {
    switch (type) {
        case Type::bullet: return &bullet();
        case Type::bulletRIP: return &bulletRIP();
        case Type::armor: return &armor();
        case Type::speed: return &speed();
        default: return nullptr;
    }
}

void PowerUp::Load() {
    // Replaces the flags in memory, so a change that has not been saved is lost here.
    bullet() = Store::GetInt(kBulletKey);
    bulletRIP() = Store::GetInt(kBulletRipKey);
    armor() = Store::GetInt(kArmorKey);
    speed() = Store::GetInt(kSpeedKey);
    Store::Save();
}

void PowerUp::Save() {
    Store::SetInt(kBulletKey, bullet());
    Store::SetInt(kBulletRipKey, bulletRIP());
    Store::SetInt(kArmorKey, armor());
    Store::SetInt(kSpeedKey, speed());
    Store::Save();
}

void PowerUp::Reset() {
    bullet() = bulletRIP() = armor() = speed() = 0;
    Save();
}

int PowerUp::Today() {
    return Application::Now().dayOfYear();
}

int PowerUp::LastPowerUpDay() {
    return Store::GetInt(kLastPowerUpDayKey);
}

void PowerUp::SetLastPowerUpDay(int day) {
    Store::SetInt(kLastPowerUpDayKey, day);
}

int PowerUp::LastChanceDay() {
    return Store::GetInt(kLastChanceDayKey);
}

void PowerUp::SetLastChanceDay(int day) {
    Store::SetInt(kLastChanceDayKey, day);
}

PowerUp::Type PowerUp::ChoosePowerUp(bool noneIsOption) {
    if (Owned() == static_cast<int>(kChoices.size())) return Type::none;
    const int today = Today();
    // Both days must be today to stop the draw; with one of them still open it goes ahead.
    if (LastPowerUpDay() == today && LastChanceDay() == today) return Type::none;
    float total = kLeftOver;
    for (const Choice& choice : kChoices) {
        if (!Owns(choice.type)) total += choice.weight;
    }
    if (noneIsOption) {
        constexpr float kAllWeights =
            Probability::bullet + Probability::bulletRIP + Probability::armor + Probability::speed + 0.001f;
        // Scales the weight of `none` with what is left, so its share stays near 30 percent. With
        // nothing owned it adds about 30 to 70.01; with bullet owned, about 21.4 to 50.01.
        total += Probability::none * (total / kAllWeights);
    }
    const float draw = Random::Range(0.0f, total);
    float sum = 0;
    for (const Choice& choice : kChoices) {
        if (Owns(choice.type)) continue;
        sum += choice.weight;
        // The kinds lie end to end along the range. With nothing owned, a draw of 25 passes bullet
        // at 20 and lands on bulletRIP, which ends at 30; with bullet owned, the same draw lands
        // on armor. A draw beyond the last sum falls through to `none`.
        if (sum > draw) return choice.type;
    }
    return Type::none;
}

bool PowerUp::OfferStartPowerUp(Gui& gui) {
    State& state = PerRun<State>();
    // Must come before Owned below, which counts the flags in memory.
    Load();
    const int today = Today();
    if (Owned() > 3 || Store::GetInt(kNoStartPowerUpKey) == 1 || LastPowerUpDay() == today || !state.m_WaitedForPlay) {
        return true;
    }
    // Drawn once and kept; otherwise each GUI pass would draw another kind.
    if (!state.powerUpChosen) {
        state.powerUpOffered = ChoosePowerUp(false);
        state.powerUpChosen = true;
    }
    // With `none` there is nothing to accept, so the buttons are skipped and the wait begins.
    if (state.powerUpOffered == Type::none) state.buttonPressed = true;
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    if (!state.buttonPressed) {
        // Makes the button end at 0.86 of the screen's width whatever the height: at 1920 by 1080
        // it starts at 754.8 and is 896.4 wide.
        const float buttonWidth = 0.72f * width - 0.45f * height;
        if (gui.TextButton({0.14f * width + 0.45f * height, 0.55f * height, buttonWidth, buttonWidth / 4},
                           "JUST TO COMPILE")) {
            if (const Ref<AnalyticsManager> analytics = Locator::Get<AnalyticsManager>()) {
                analytics->IncrementPowerUpWatches();
                analytics->SendOffPowerUpVideos();
            }
            state.buttonPressed = true;
        }
        if (gui.TextButton({0.4f * width + 0.225f * height, 0.775f * height, 0.2f * width, 0.1f * height},
                           "No Thanks")) {
            // Declining uses up the day as well, so the check at the top ends the following
            // passes.
            SetLastPowerUpDay(today);
            return true;
        }
        return false;
    }
    // Zero means that the wait has not begun; the test keeps later passes from moving the start.
    if (state.congratsStartTime == 0) state.congratsStartTime = Time::SinceSceneLoad();
    if (Time::SinceSceneLoad() <= state.congratsStartTime + kCongratsSeconds) return false;
    state.powerUpChosen = false;
    state.buttonPressed = false;
    // The flag and the day are both set before Save, so one write to the store covers them.
    // Without it, the Load of the next pass would clear the flag again.
    if (int* flag = Flag(state.powerUpOffered)) *flag = 1;
    SetLastPowerUpDay(today);
    Save();
    return true;
}

}  // namespace tessera
