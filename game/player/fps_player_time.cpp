/*
 * Controls how fast time runs and keeps the level clock. Entering or leaving bullet time only sets
 * a flag and plays a sound; SteerBulletTime, called each frame while bullet time is allowed, moves
 * the real time scale to match. The clock is a routine that counts the time spent upwards and the
 * time to beat downwards, once a second, and writes the latter to the HUD until StopClock ends it.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/strings.h"
#include "engine/widgets/text/text.h"
#include "game/core/scene_management.h"
#include "game/levels/time_manager.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

/// How fast the time scale returns to 1, and how near it must be to snap there.
constexpr float kRecoveryRate = 3;
// Without the snap a scale of 0.96 would creep on; the gap of 0.04 is within this limit, so it
// becomes exactly 1.
constexpr float kRecoveredWithin = 0.05f;
constexpr float kSlowMoSeconds = 0.5f;

constexpr int kSecondsPerMinute = 60;
// The modes that have no mission of their own borrow an entry of the tables, and get plenty of time.
constexpr int kModeLevelIndex = 1;
constexpr int kModeMinutes = 15;

Ref<Text> TimerText() {
    const Ref<UIInformationManager> texts = UIInformationManager::Instance();
    return texts ? texts->m_TimerText : nullptr;
}

}  // namespace

void FPSPlayer::SteerBulletTime() {
    if (InputComponent && InputComponent->bulletTimePress) {
        if (bulletTimeActive) {
            Exitbullettime();
        } else {
            Enterbullettime();
        }
    }

    const float scale = Time::Scale();
    // Sounds on the player's own source slow down and drop in pitch along with the game.
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->pitch = scale;
    // At 0 the game is paused, and either branch below would set it running again.
    if (scale <= 0) return;
    if (bulletTimeActive) {
        Log::Info("BulletTimeActive is working..................................................{}", ToText(scale));
        Time::SetScale(bulletTimeSpeed);
    } else {
        // Speed returns gradually: with a frame delta of 0.01, a scale of 0.15 becomes 0.18. A
        // scale above 1 goes straight to 1.
        Time::SetScale(1 - scale > kRecoveredWithin ? MoveTowards(scale, 1, kRecoveryRate * Time::Delta()) : 1);
    }
}

void FPSPlayer::Enterbullettime() {
    // A second call changes nothing, so the sound isn't played twice.
    if (!allowBulletTime || bulletTimeActive) return;
    PlayOnSource(enterBulletTimeFx);
    bulletTimeActive = true;
}

// Has no guard of its own; callers check `bulletTimeActive` first, or the sound would play for
// nothing.
void FPSPlayer::Exitbullettime() {
    PlayOnSource(exitBulletTimeFx);
    bulletTimeActive = false;
}

void FPSPlayer::PlayOnSource(const Shared<Sound>& sound) {
    if (const Ref<AudioSource> source = Get<AudioSource>()) source->PlayOnTop(sound);
}

void FPSPlayer::SlowMo() {
    StartRoutine(SlowMotion());
}

Routine FPSPlayer::SlowMotion() {
    Enterbullettime();
    co_await Seconds(kSlowMoSeconds);
    // The player or StopClock's caller may have ended bullet time during the wait.
    if (bulletTimeActive) Exitbullettime();
}

Routine FPSPlayer::RunClock() {
    // SetCountdown relies on these zeros, since a mode scene fills in the minutes only.
    m_CurrentMinutes = m_CurrentSeconds = countingDownMinutes = countingDownSeconds = 0;
    const Ref<Text> timer = TimerText();
    if (timer) timer->color = kWhite;
    if (!SetCountdown()) {
        // The HUD outlives the level: a scene without a clock clears the last one's time, and its frame hides.
        if (timer) timer->text.clear();
        co_return;
    }
    ShowCountdown();
    while (true) {
        co_await Seconds(1);
        TickClock();
        ShowCountdown();
    }
}

bool FPSPlayer::SetCountdown() {
    const Ref<TimeManager> tables = TimeManager::Instance();
    if (!tables || SceneManagement::IsTutorial()) return false;

    if (SceneManagement::IsModeScene(SceneManagement::Name())) {
        Log::Info("<color=blue><b>Using not normal time manager</b></color>");
        tables->m_LevelIndex = kModeLevelIndex;
        countingDownMinutes = kModeMinutes;
        return true;
    }
    // Levels count from 1 and the tables from 0, so level 1 reads entry 0. A level without an
    // entry in both tables has no clock.
    const int level = SceneManagement::LevelIndex() - 1;
    if (!InRange(tables->m_MinutesToBeat, level) || !InRange(tables->m_SecondsToBeat, level)) return false;
    tables->m_LevelIndex = level;
    countingDownMinutes = tables->m_MinutesToBeat[level];
    countingDownSeconds = tables->m_SecondsToBeat[level];
    return true;
}

void FPSPlayer::TickClock() {
    if (++m_CurrentSeconds == kSecondsPerMinute) {
        m_CurrentSeconds = 0;
        ++m_CurrentMinutes;
    }

    // At 2:00 the next tick gives 1:59. At 0:00 the countdown stays put and turns red one tick
    // later, while the time spent goes on counting.
    if (countingDownSeconds > 0) {
        --countingDownSeconds;
    } else if (countingDownMinutes > 0) {
        --countingDownMinutes;
        countingDownSeconds = kSecondsPerMinute - 1;
    } else if (const Ref<Text> text = TimerText()) {
        text->color = kRed;
    }
}

void FPSPlayer::ShowCountdown() {
    if (const Ref<Text> text = TimerText()) {
        text->text = fmt::format("{}:{:02}", countingDownMinutes, countingDownSeconds);
    }
}

void FPSPlayer::StopClock() {
    // Has to come before the stop, which would also kill the SlowMotion routine that was going to
    // end bullet time.
    if (bulletTimeActive) Exitbullettime();
    // A shield's countdown stops with the rest, and the player stays shielded, with its panel, to the scene's end.
    StopAllRoutines();
}

}  // namespace tessera
