/*
 * Runs the tutorial as a chain of stages driven by a clock. The first frame fetches the HUD
 * services and hides the controls not yet taught. Each later frame waits for the loading screen,
 * advances the clock and runs the current stage, which shows the next one's prompts and resets the
 * clock as it hands over. The end, both skips and disabling all pass through `ForceEndTutorial`,
 * which restores the controls and sets the finished stage.
 */
#include "game/levels/tutorial/tutorial_manager.h"

#include "engine/online/analytics.h"
#include "engine/render/camera.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/data.h"
#include "game/core/locator.h"
#include "game/core/scene_names.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_goals.h"
#include "game/levels/stages/stage_hud.h"
#include "game/player/fps_player.h"
#include "game/player/touch/joystick.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/shell/faders.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

// A missing prompt counts as not fading.
bool Fading(const Ref<TextOrImageFader>& prompt) {
    return prompt && prompt->bFadingOut;
}

}  // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
    using Self = TutorialManager;
    type.Field("OriginalDeactivate", &Self::OriginalDeactivate).Field("enemies", &Self::enemies);
    type.Field("TutorialCanvas", &Self::TutorialCanvas).Field("TutorialGun", &Self::TutorialGun);
    type.Field("EndTutorialObj", &Self::EndTutorialObj);
    type.Field("LookTutorial", &Self::LookTutorial).Field("MovementTutorial", &Self::MovementTutorial);
    type.Field("GrabWeaponTutorial", &Self::GrabWeaponTutorial).Field("ShootTutorial", &Self::ShootTutorial);

    type.State("stage", &Self::stage).State("fTimer", &Self::fTimer);
    type.State("originalrot", &Self::originalrot).State("bSavedRotation", &Self::bSavedRotation);
    type.State("originalpos", &Self::originalpos).State("bFlag1", &Self::bFlag1);
    type.State("finished", &Self::finished).State("enter", &Self::enter).State("skipped", &Self::skipped);
    type.State("player", &Self::player).State("UI", &Self::UI).State("gameplay", &Self::gameplay);
    type.State("infomngr", &Self::infomngr);

    type.Method("Skip", &Self::Skip).Method("SkipWithBackButton", &Self::SkipWithBackButton);
    type.Method("FinishedTutorial", &Self::FinishedTutorial).Method("ForceEndTutorial", &Self::ForceEndTutorial);
    type.Method("EnemiesDied", &Self::EnemiesDied).Method("NextStage", &Self::NextStage);

    // A skip by the back key must find the tutorial already ended in the frame that it leaves.
    type.Runs(Order::Early, Phase::Frame);
}
TESSERA_CLASS(TutorialManager);

void TutorialManager::OnCreate() {
    Locator::Add(this);
}

void TutorialManager::OnFirstFrame() {
    FetchStageServices(player, UI, gameplay, infomngr);

    if (gameplay) {
        SetShown(gameplay->cubePanel(), false);
        SetShown(gameplay->pauseButtonGameObject(), false);
        SetShown(gameplay->crosshairs(), false);
    }

    // Kept from the saved data because `LeaveScene` sends a player who has finished before to the
    // level select.
    finished = Data::FinishedTutorial();
    // These two read the wrong way round, and the reports have always been counted so.
    Analytics::Send(finished ? "TutorialStarted" : "ReplayingTutorial");

    SetShown(LookTutorial, true);
    SetShown(OriginalDeactivate, true);
    if (gameplay) {
        SetShown(gameplay->joystick(), false);
        SetShown(gameplay->firePanel(), false);
    }
    ShowLevelTexts(false);
}

void TutorialManager::OnFrame() {
    if (!ShowHudOnceLoaded()) return;
    // Reached after the loading check, so loading time does not count towards a stage's delay.
    fTimer = std::min(fTimer + Time::Delta(), kStageClockLimit);
    SaveRotationOnce();
    // The finished stage skips the delay, so the end runs on the next frame that gets here.
    if (fTimer >= kStageGoalDelay || stage == TutorialStage::Finished) RunStage();
}

void TutorialManager::OnDisable() {
    if (gameplay) {
        // `ForceEndTutorial` leaves the crosshairs and this panel alone, so they are brought back
        // here. The rest of the clean-up may already have run on a skip, and running it again sets
        // the same state.
        SetShown(gameplay->crosshairs(), true);
        SetShown(gameplay->cubePanel(), true);
    }
    SetShown(OriginalDeactivate, true);
    ForceEndTutorial();
}

bool TutorialManager::ShowHudOnceLoaded() {
    if (!UI || !UI->Loader()) return true;
    if (UI->Loader()->object().active()) return false;
    SetShown(gameplay, true);
    SetShown(TutorialCanvas, true);
    // This runs in every frame, so without the `enter` test the button would come back right after
    // `Finish` hides it.
    if (enter && infomngr) SetShown(infomngr->SkipTutorialButton, true);
    return true;
}

void TutorialManager::SaveRotationOnce() {
    // Called before the stage in the same frame, so even a long frame that jumps from 1.9 to past
    // 3 seconds saves the rotation before `Look` compares against it.
    if (bSavedRotation || fTimer < kSaveRotationAt || !player) return;
    originalrot = player->transform().euler();
    bSavedRotation = true;
}

void TutorialManager::RunStage() {
    switch (stage) {
        case TutorialStage::Look: return Look();
        case TutorialStage::Movement: return Movement();
        case TutorialStage::Pickup: return Pickup();
        case TutorialStage::Shoot: return Shoot();
        case TutorialStage::Finished: return Finish();
    }
}

// Turning is read from the player's body and tilt from the main camera, both against the player's
// saved angles. Either is enough: a saved yaw of 40 and a current one of 51 differ by 11, which
// passes the limit of 10.
void TutorialManager::Look() {
    const Ref<Camera> view = Camera::Main();
    if (player && view) {
        // Plain differences of the angles as they read, so that a turn across north counts as a large one.
        const float yaw = std::abs(player->transform().euler().y - originalrot.y);
        const float pitch = std::abs(view->transform().euler().x - originalrot.x);
        const bool looked = yaw > kLookYaw || pitch > kLookPitch;
        // The `bFadingOut` test keeps the fade from being started again in each frame while the
        // player goes on turning.
        if (looked && LookTutorial && !LookTutorial->bFadingOut) LookTutorial->FadeOut();
        // This stage waits until the prompt has faded away.
        const bool faded = LookTutorial ? LookTutorial->bFadingOut && !LookTutorial->object().active() : looked;
        if (faded) {
            ShowJoystick(kRed);
            bFlag1 = false;
            SetShown(MovementTutorial, true);
            // Taken at the handover because `Movement` measures the walk from here.
            originalpos = player->transform().position();
            EnterStage(TutorialStage::Movement);
        }
    }
    FinishIfEnemiesDied();
}

void TutorialManager::Movement() {
    // The flag stays set, so walking back does not undo it. The distance is compared squared: 3
    // units give 9 and fall short, 3.2 give 10.24 and pass.
    if (player && SquaredLength(player->transform().position() - originalpos) > kWalkSquared) bFlag1 = true;
    if (bFlag1 && MovementTutorial && !MovementTutorial->bFadingOut) {
        MovementTutorial->FadeOut();
    } else if (MovementTutorial ? Fading(MovementTutorial) && MovementTutorial->object().active() : bFlag1) {
        // Unlike the look stage, this one goes on while its prompt still fades, a frame after the fade began.
        if (gameplay && gameplay->joystick()) gameplay->joystick()->SetColor(kWhite);
        SetShown(GrabWeaponTutorial, true);
        bFlag1 = false;
        EnterStage(TutorialStage::Pickup);
    }
    FinishIfEnemiesDied();
}

// Waits for a gun in the player's hands, then brings back the fire panel and crosshairs hidden on
// the first frame. The fire button stays red until `Shoot` is done.
void TutorialManager::Pickup() {
    if (HoldsRealGun(player)) {
        SetShown(GrabWeaponTutorial, false);
        if (TutorialGun) Destroy(TutorialGun);
        if (gameplay) SetShown(gameplay->firePanel(), true);
        TintFireButton(kRed);
        SetShown(ShootTutorial, true);
        if (gameplay) SetShown(gameplay->crosshairs(), true);
        EnterStage(TutorialStage::Shoot);
    }
    FinishIfEnemiesDied();
}

void TutorialManager::Shoot() {
    if (!EnemiesDied()) return;
    SetShown(ShootTutorial, false);
    TintFireButton(kWhite);
    // The end is not shown here: `Finish` does that on its first run.
    EnterStage(TutorialStage::Finished);
}

void TutorialManager::Finish() {
    // This stage is run in every frame from now on, and `enter` limits its work to the first.
    if (!enter) return;
    if (infomngr) SetShown(infomngr->SkipTutorialButton, false);
    finished = true;
    Data::FinishedTutorial(true);
    // A skip that is followed by another frame is saved as finished too, but does not play the
    // end.
    if (!skipped) SetShown(EndTutorialObj, true);
    enter = false;
}

void TutorialManager::FinishIfEnemiesDied() {
    if (!EnemiesDied()) return;
    SetShown(EndTutorialObj, true);
    // Set directly rather than through `EnterStage`, since the finished stage does not wait for
    // the clock.
    stage = TutorialStage::Finished;
}

void TutorialManager::EnterStage(TutorialStage next) {
    fTimer = 0;
    stage = next;
}

void TutorialManager::NextStage() {
    // Relies on the stages being declared in playing order: `Look` is 0 and becomes `Movement`, 1.
    // It moves the stage and clock alone, without the prompts or the starting position that a
    // normal handover sets, and stops at `Finished`.
    if (stage != TutorialStage::Finished) EnterStage(static_cast<TutorialStage>(static_cast<int>(stage) + 1));
}

bool TutorialManager::EnemiesDied() const {
    return AllDiedAndRemoved(enemies);
}

void TutorialManager::ForceEndTutorial() {
    if (gameplay) {
        ShowJoystick(kWhite);
        SetShown(gameplay->firePanel(), true);
        TintFireButton(kWhite);
        SetShown(gameplay->pauseButtonGameObject(), true);
    }
    ShowLevelTexts(true);
    SetShown(LookTutorial, false);
    SetShown(MovementTutorial, false);
    SetShown(GrabWeaponTutorial, false);
    SetShown(ShootTutorial, false);
    // Overwrites the mark that `LeaveScene` depends on, so a caller that leaves the scene must
    // read the old value first.
    Data::ReplayingTutorial(true);
    fTimer = kEndedClock;
    stage = TutorialStage::Finished;
}

void TutorialManager::FinishedTutorial() {
    // Read before `ForceEndTutorial` sets it to true. Read afterwards, it would send a player
    // skipping for the first time to the menu.
    const bool wasReplaying = Data::ReplayingTutorial();
    Analytics::Send("TutorialFinished");
    ForceEndTutorial();
    LeaveScene(wasReplaying);
}

void TutorialManager::Skip() {
    const bool wasReplaying = Data::ReplayingTutorial();
    Analytics::Send("TutorialSkipped");
    skipped = true;
    ForceEndTutorial();
    LeaveScene(wasReplaying);
}

// Unlike `Skip`, loads no scene, so the old replay mark is not needed.
void TutorialManager::SkipWithBackButton() {
    Analytics::Send("TutorialSkipped");
    skipped = true;
    ForceEndTutorial();
}

void TutorialManager::LeaveScene(bool wasReplaying) {
    // A first skip finds no earlier mark and goes to the level select. A second one, with the
    // tutorial still unfinished, goes to the menu.
    UIManager::LoadScene(!finished && wasReplaying ? SceneName::kMenu : SceneName::kLevelSelect);
}

void TutorialManager::ShowLevelTexts(bool shown) {
    if (!infomngr) return;
    SetShown(FrameOf(infomngr->m_LevelText), shown);
    SetShown(FrameOf(infomngr->m_EnemyText), shown);
}

void TutorialManager::TintFireButton(Color color) {
    if (gameplay && gameplay->fireButtonImage()) gameplay->fireButtonImage()->color = color;
}

void TutorialManager::ShowJoystick(Color color) {
    // Without a joystick there is nothing to show or tint, and the callers carry on.
    if (!gameplay || !gameplay->joystick()) return;
    SetShown(gameplay->joystick(), true);
    gameplay->joystick()->SetColor(color);
}

}  // namespace tessera
