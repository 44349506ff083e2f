/*
 * Counts down a streak of kills and shows a message for its size. OnFrame starts a repeating call
 * once enemiesKilled reaches 1; from then on StreakTimer reads the count, shows a message not yet
 * shown and lowers countdown until the streak ends. The public count and countdown are the state
 * these steps share.
 */
#include "game/ui/hud/killstreak.h"

#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/player/fps_player.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

// Must match the name Describe registers for StreakTimer, because the call is started, looked up
// and cancelled by it.
constexpr std::string_view kTick = "StreakTimer";
/// By the count at a tick, from two kills on; eight or more are all "impossible!".
constexpr std::array<const char*, 7> kMessages = {
    "double kill!", "triple kill!", "multi kill!", "kill Machine!", "carnage", "godlike!", "impossible!",
};
constexpr int kFewestAnnounced = 2;

}  // namespace

void killstreak::Describe(Type<killstreak>& type) {
    type.Field("killTimer", &killstreak::killTimer);
    type.State("countdown", &killstreak::countdown)
        .State("enemiesKilled", &killstreak::enemiesKilled)
        .State("hitpoints", &killstreak::hitpoints)
        .State("killStreakText", &killstreak::killStreakText);
    type.Method("StreakTimer", &killstreak::StreakTimer);
}
TESSERA_CLASS(killstreak);

void killstreak::OnFirstFrame() {
    player = Locator::Get<FPSPlayer>();
    managerUI = Locator::Get<UIManager>();
    countdown = killTimer;
    if (managerUI) killStreakText = managerUI->killStreakText;
}

bool killstreak::Ticking() const {
    return HasPendingCall(kTick);
}

void killstreak::OnFrame() {
    if (player) hitpoints = player->hitPoints;
    if (Ticking() && hitpoints < 0) {
        // The player has died: the streak starts again, but the tick keeps its rhythm.
        EndStreak();
    }
    // Checking for a pending call keeps a second one from stacking on the first. With countdown at
    // 5, ticks come every 5 s, and five of them without a new kill end the streak after 25 s.
    if (!Ticking() && enemiesKilled >= 1)
        CallEvery(static_cast<float>(countdown), static_cast<float>(countdown), kTick);
}

void killstreak::StreakTimer() {
    if (countdown >= 1 && enemiesKilled >= kFewestAnnounced) {
        // Two kills give row 0, "double kill!"; ten give min(8, 6) = 6, "impossible!". A count
        // that jumps from 2 to 5 between ticks skips the messages between.
        const int row = std::min(enemiesKilled - kFewestAnnounced, Size(kMessages) - 1);
        if (!shown[row]) {
            shown[row] = true;
            Show(row);
        }
    }
    if (--countdown <= 0) {
        CancelCalls(kTick);
        EndStreak();
    }
}

void killstreak::Show(int row) {
    if (!killStreakText) return;
    // Each later message brings the banner in afresh.
    if (row > 0 && running()) killStreakText->SetActive(false);
    killStreakText->SetActive(true);
    if (const Ref<Text> text = killStreakText->GetBelow<Text>(Search::All)) text->text = kMessages[row];
}

// Leaves the repeating call alone; StreakTimer cancels it itself when the countdown runs out.
void killstreak::EndStreak() {
    shown = {};
    countdown = killTimer;
    enemiesKilled = 0;
}

}  // namespace tessera
