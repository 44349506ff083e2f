#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/host/application.h"
#include "game/core/scene_management.h"
#include "game/core/wait_for_real_seconds.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/levels/save_life_script.h"
#include "game/player/inventory/earn_ammo_script.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/ai_player.h"
#include "game/playtest/bot/playtest_run.h"
#include "game/services/rate_us_manager.h"

namespace tessera {
namespace {

constexpr std::array kMeleeWeapons{WeaponID::Unarmed,    WeaponID::Machete,   WeaponID::Sword,
                                   WeaponID::Saber,      WeaponID::RedSword,  WeaponID::BlueSword,
                                   WeaponID::GreenSaber, WeaponID::DualBlade, WeaponID::Katana};
/// A firearm is worth changing to with more than this in its clip.
constexpr int kWorthyClip = 10;
constexpr int kMostSwitches = 100;
/// Real seconds in which a pop-up that stays up counts as one death.
constexpr float kDeathLockSeconds = 2;
/// Game seconds that a run lasts.
constexpr float kRunSeconds = 1200;

bool Shown(const Ref<Object>& object) {
    return object && object->activeInScene();
}

std::string Where(Vec3 place) {
    return fmt::format("({0:.1f}, {1:.1f}, {2:.1f})", place.x, place.y, place.z);
}

}  // namespace

bool AIPlayer::checkAmmo() const {
    const Ref<Weapon> weapon = playerWeapon ? playerWeapon->activeWeapon : Ref<Weapon>();
    return weapon && (weapon->ammo > 0 || weapon->bulletsLeft > 0);
}

bool AIPlayer::IsMeleeWeapon(const Weapon& weapon) {
    return std::ranges::find(kMeleeWeapons, weapon.id) != kMeleeWeapons.end();
}

void AIPlayer::WeaponsStatus() {
    if (!playerWeapon) return;
    weapons = playerWeapon->weapons;
    int chosen = playerWeapon->CurrentWeaponIndex();
    const Ref<Weapon>& active = playerWeapon->activeWeapon;
    if (!currentWeaponNoEmpty || (active && IsMeleeWeapon(*active))) {
        for (int index = 0; index < Size(weapons); ++index) {
            const Ref<Weapon>& weapon = weapons[index];
            if (weapon && !IsMeleeWeapon(*weapon) && weapon->bulletsLeft > kWorthyClip) {
                chosen = index;
                isFirstTimeWeapon = false;
            }
        }
    }
    // A change of weapon takes a moment: one is asked for at a time, and the next scan goes on from there.
    for (int calls = 0; calls < kMostSwitches && playerWeapon->CurrentWeaponIndex() != chosen; ++calls) {
        if (playerWeapon->switching) break;
        const int before = playerWeapon->CurrentWeaponIndex();
        playerWeapon->SwitchToNext();
        LogNote(LogLevel::Info);
        if (playerWeapon->CurrentWeaponIndex() == before) break;
    }
}

void AIPlayer::CicleWeapons() {
    const Ref<Weapon> weapon = playerWeapon ? playerWeapon->activeWeapon : Ref<Weapon>();
    if (weapon && weapon->ammo == 0) {
        playerWeapon->SwitchToNext();
        LogNote(LogLevel::Info);
    }
    InitParameters();
}

void AIPlayer::playerStatus() {
    if (Shown(powerUpPopup)) powerUpPopup->SetActive(false);
    if (Shown(saveMePopup)) isDead = true;
    if (Shown(earnAmmoPopup)) {
        needAmmo = true;
    } else {
        ammoNoteRecorded_ = false;
    }
    if (Shown(UIResultScreen) && Shown(continueButton)) resultScreenOpen = true;
    if (Shown(rateUsPopup)) {
        if (const Ref<RateUsManager> rateUs = rateUsPopup->Get<RateUsManager>()) rateUs->Close();
    }
    deathTimeRun += Time::Delta();
    if (isDead) AnswerSaveMe();
    if (needAmmo) TakeFreeAmmo();
    if (resultScreenOpen) {
        resultScreenOpen = false;
        // Leaving the result screen starts a load: ask once, not at every poll while it stays up.
        if (!nextLevelRequested && resultScreenController) {
            nextLevelRequested = true;
            Log::Info("Result Screen is open............................");
            RecordAILog(fmt::format("Result screen after {0:.1f} s. ", timeInSeconds), false);
            FinishReports();
            PlaytestRun::LeaveMission(SceneManagement::LevelIndex());
            resultScreenController->NextLevel();
        }
    }
}

void AIPlayer::TakeFreeAmmo() {
    needAmmo = false;
    if (earnAmmoScript) earnAmmoScript->RewardAmmo();
    // The note stays up a couple of seconds and takes a refill at every poll meanwhile, each one counted; the log and
    // the map show one for each time that it comes up.
    ++ammoCounter;
    if (!std::exchange(ammoNoteRecorded_, true)) {
        ammoPlaces_.push_back(transform().position());
        RecordAILog(fmt::format("Ammo refill {0} at {1}. ", Size(ammoPlaces_), Where(transform().position())), false);
    }
    InitParameters();
}

void AIPlayer::AnswerSaveMe() {
    isDead = false;
    if (saveLifeScript) {
        saveLifeScript->SaveLife();
    } else {
        Log::Info("SaveMe life script not found--------------------------");
    }
    InitParameters();
    if (!canUseCounterTime) return;
    canUseCounterTime = false;
    ++dieCounter;
    deathTimes.push_back(deathTimeRun);
    const Ref<Object> marker = Object::Create(fmt::format("DeathPlace_{}", dieCounter));
    marker->transform().SetPosition(transform().position());
    deathPlacesObjects.push_back(marker);
    deathPlaces.push_back(transform().position());
    // The counter above runs at every poll, not by the clock: the note gives the bot's time of play in the level.
    RecordAILog(
        fmt::format("Death {0} at {1:.1f} s of play at {2}. ", dieCounter, timeInSeconds, Where(deathPlaces.back())),
        false);
    deathTimeRun = 0;
    StartRoutine("DieCounterTime", DieCounterTime());
}

Routine AIPlayer::DieCounterTime() {
    co_await WaitForRealSeconds(kDeathLockSeconds);
    canUseCounterTime = true;
}

void AIPlayer::UnderAttack() {
    getHit = true;
    StopRoutines("ImUnderAttack");
    StartRoutine("ImUnderAttack", ImUnderAttack());
}

Routine AIPlayer::ImUnderAttack() {
    co_await Seconds(UnderAttackTime);
    getHit = false;
}

void AIPlayer::timer() {
    if (!isActive || !forceEnd) return;
    timeInSeconds += Time::Delta();
    if (timeInSeconds <= kRunSeconds) return;
    forceEnd = false;
    screenShot = ScreenshotReadBack();
    FinishReports();
    StartRoutine("TakeScreenshot", TakeScreenshot());
    StartRoutine("WaitToEndPlayerAI", WaitToEndPlayerAI());
}

Routine AIPlayer::WaitToEndPlayerAI() {
    Log::Info("Waiting to send last log to server (including screenshoot)");
    co_await Seconds(PlaytestRun::kLastReportSeconds);
    Application::Quit();
}

}  // namespace tessera
