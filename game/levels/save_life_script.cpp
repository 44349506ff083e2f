/*
 * Handles the player's choice on the save-me pop-up. Enabling the script fetches the player and
 * starts a short guard, during which both buttons are ignored. Continuing goes through
 * `GiveReward`, which restores the player and resumes time, while declining goes through
 * `KillPlayer`, which reloads the current scene. `KillOnExit` opens the same pop-up when the
 * player leaves its volume, and `m_FellDown` makes the continue return him to the start.
 */
#include "game/levels/save_life_script.h"

#include "engine/base/log.h"
#include "engine/scene/find.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/layers.h"
#include "game/core/locator.h"
#include "game/core/scene_management.h"
#include "game/levels/power_up.h"
#include "game/player/fps_player.h"
#include "game/services/analytics/level_analytics.h"
#include "game/ui/panels/ui_save_me.h"
#include "game/ui/texts.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// Real seconds in which the buttons ignore presses, so that a shot fired at the moment of death does not choose.
constexpr float kGuardSeconds = 1;
constexpr float kFullHealth = 100;

}  // namespace

void SaveLifeScript::Describe(Type<SaveLifeScript>& type) {
    type.Field("invulnerabilityShieldDuration", &SaveLifeScript::invulnerabilityShieldDuration)
        .Field("saveText", &SaveLifeScript::saveText)
        .Field("adImage", &SaveLifeScript::adImage)
        .Field("freeIcon", &SaveLifeScript::freeIcon);
    type.State("m_SafeGuard", &SaveLifeScript::m_SafeGuard)
        .State("m_FellDown", &SaveLifeScript::m_FellDown)
        .State("player", &SaveLifeScript::player);
    type.Method("SaveLife", &SaveLifeScript::SaveLife)
        .Method("DontSave", &SaveLifeScript::DontSave)
        .Method("GiveReward", &SaveLifeScript::GiveReward)
        .Method("KillPlayer", &SaveLifeScript::KillPlayer)
        .Method("FallingDown", &SaveLifeScript::FallingDown);
}
TESSERA_CLASS(SaveLifeScript);

void SaveLifeScript::OnEnable() {
    ShowFree();
    player = Locator::Get<FPSPlayer>();
    if (!UI) UI = UIManager::instance;
    // Closed again on each showing, before the routine starts; otherwise the guard passed at an
    // earlier death would let a press through at once.
    m_SafeGuard = false;
    StartRoutine("Guard", Guard());
}

void SaveLifeScript::ShowFree() {
    SetText(saveText, "Continue for free!");
    if (adImage) adImage->texture = freeIcon;
}

Routine SaveLifeScript::Guard() {
    // Real time, so the wait does not depend on the game's time scale, which both answers set back
    // to 1.
    const float shown = Time::Real();
    while (Time::Real() - shown < kGuardSeconds) co_await NextFrame();
    // Reached on the first frame at which the full second has passed, so the wait can run slightly
    // longer but not shorter.
    m_SafeGuard = true;
}

void SaveLifeScript::SaveLife() {
    if (!m_SafeGuard) return;
    GiveReward();
    Hide();
}

// Does not test the guard itself; `SaveLife` does that before calling it.
void SaveLifeScript::GiveReward() {
    if (player) {
        // Only a fall moves the player; after any other death he goes on from where he is. The
        // flag is cleared below, so one fall causes one return.
        if (m_FellDown) player->ReturnToStart();
        player->ReenableCamera();
        // Asks for just the missing health: 30 hit points give a heal of 70, and -20 would give
        // 120.
        player->HealPlayer(kFullHealth - player->hitPoints);
        // A duration of 0 or less means no shield.
        if (invulnerabilityShieldDuration > 0) player->setInvencibilityTimer(invulnerabilityShieldDuration);
    }
    m_FellDown = false;
    Hide();
    Time::SetScale(1);
    if (const Ref<LevelAnalytics> analytics = Find::ByType<LevelAnalytics>()) {
        ++analytics->deathAds;
        Log::Info("Analytics: {}, deathwatch", analytics->levelName);
    }
}

void SaveLifeScript::DontSave() {
    if (!m_SafeGuard) return;
    Time::SetScale(1);
    if (UI) UI->SetInvulnerabilityPanelStatus(false);
    KillPlayer();
    Hide();
}

void SaveLifeScript::KillPlayer() {
    // A declined fall must not carry over to the next continue.
    m_FellDown = false;
    // Sent before the scene is loaded again, while the player object is still there to receive it.
    if (player) player->object().Send("Die");
    PowerUp::NoPowerUp();
    if (PowerUp::GetNoPowerUp()) {
        PowerUp::PlayerDied();
    } else {
        PowerUp::Reset();
    }
    // By name, which also finds a scene that is not among the shipped ones.
    SceneManagement::Load(SceneManagement::Name());
}

void SaveLifeScript::Hide() {
    object().SetActive(false);
}

void KillOnExit::Describe(Type<KillOnExit>& type) {
    type.State("UI", &KillOnExit::UI);
}
TESSERA_CLASS(KillOnExit);

void KillOnExit::OnFirstFrame() {
    UI = Locator::Get<UIManager>();
}

// Reacts to leaving the volume, not to entering it, so the volume has to enclose the space in
// which the player may move.
void KillOnExit::OnOverlapEnd(Collider& other) {
    if (other.object().tag() != Tag::kPlayer || !UI) return;
    // The fall is reported before the pop-up is shown, so the script knows of it by the time a
    // button can be pressed.
    if (UI->m_SaveLifeButton) UI->m_SaveLifeButton->FallingDown();
    SetShown(UI->saveMe, true);
}

}  // namespace tessera
