/*
 * Runs the second guided level as a table of sixteen stages on the shared stage runner, with two
 * HUD controls and a lighting change brought in along the way. Some onEnd steps prepare what the
 * following goal tests: the crouch button appears before Crouched is asked, and PutOutTheLights
 * fetches the component that NightVisionOn reads. The controls are remembered in members as they
 * come out, and HideExtraControls uses those members to put them away at the boss's end or when
 * the manager is disabled.
 */
#include "game/levels/guided/linear_level_manager_lvl2.h"

#include "engine/animation/clip_player.h"
#include "engine/render/atmosphere.h"
#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_goals.h"
#include "game/levels/triggers/doors.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/ui/hud/night_vision.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {

void LinearLevelManagerLvl2::Describe(Type<LinearLevelManagerLvl2>& type) {
    using Self = LinearLevelManagerLvl2;
    type.Extends<GuidedStageManager>().State("stage", &Self::stage);
    type.Field("enemies", &Self::enemies)
        .Field("enemies2", &Self::enemies2)
        .Field("enemies3", &Self::enemies3)
        .Field("enemiesCore", &Self::enemiesCore)
        .Field("enemies4", &Self::enemies4)
        .Field("enemiesBoss", &Self::enemiesBoss)
        .Field("OriginalDeactivate", &Self::OriginalDeactivate)
        .Field("directionalLight", &Self::directionalLight)
        .Field("ShootTutorial", &Self::ShootTutorial)
        .Field("ShootTutorialObjs", &Self::ShootTutorialObjs)
        .Field("MoveToTutorial", &Self::MoveToTutorial)
        .Field("MoveToTutorialObjs", &Self::MoveToTutorialObjs)
        .Field("ShootTutorial2", &Self::ShootTutorial2)
        .Field("ShootTutorialObjs2", &Self::ShootTutorialObjs2)
        .Field("MoveToTutorial2", &Self::MoveToTutorial2)
        .Field("MoveToTutorialObjs2", &Self::MoveToTutorialObjs2)
        .Field("ShootTutorial3", &Self::ShootTutorial3)
        .Field("ShootTutorialObjs3", &Self::ShootTutorialObjs3)
        .Field("UnlockTutorial", &Self::UnlockTutorial)
        .Field("UnlockTutorialObjs", &Self::UnlockTutorialObjs)
        .Field("MoveToTutorial3", &Self::MoveToTutorial3)
        .Field("MoveToTutorialObjs3", &Self::MoveToTutorialObjs3)
        .Field("BreakTutorial", &Self::BreakTutorial)
        .Field("BreakTutorialObjs", &Self::BreakTutorialObjs)
        .Field("CrouchTutorial", &Self::CrouchTutorial)
        .Field("MoveToTutorialCrawl", &Self::MoveToTutorialCrawl)
        .Field("MoveToTutorialObjsCrawl", &Self::MoveToTutorialObjsCrawl)
        .Field("ShootTutorialCore", &Self::ShootTutorialCore)
        .Field("ShootTutorialObjsCore", &Self::ShootTutorialObjsCore)
        .Field("UnlockTutorial2", &Self::UnlockTutorial2)
        .Field("UnlockTutorialObjs2", &Self::UnlockTutorialObjs2)
        .Field("VisionTutorial", &Self::VisionTutorial)
        .Field("MoveToTutorial4", &Self::MoveToTutorial4)
        .Field("MoveToTutorialObjs4", &Self::MoveToTutorialObjs4)
        .Field("ShootTutorial4", &Self::ShootTutorial4)
        .Field("ShootTutorialObjs4", &Self::ShootTutorialObjs4)
        .Field("ShootTutorialBoss", &Self::ShootTutorialBoss)
        .Field("ShootTutorialObjsBoss", &Self::ShootTutorialObjsBoss)
        .Field("MoveToTutorialTrigger", &Self::MoveToTutorialTrigger)
        .Field("MoveToTutorialTrigger2", &Self::MoveToTutorialTrigger2)
        .Field("MoveToTutorialTrigger3", &Self::MoveToTutorialTrigger3)
        .Field("MoveToTutorialTriggerCrawl", &Self::MoveToTutorialTriggerCrawl)
        .Field("MoveToTutorialTrigger4", &Self::MoveToTutorialTrigger4)
        .Field("Unlockanim", &Self::Unlockanim)
        .Field("Unlockanim2", &Self::Unlockanim2)
        .Field("Unlockanim3", &Self::Unlockanim3);
    // Assigned during play by BringOutCrouchButton and PutOutTheLights, not set up with the
    // level's fields above.
    type.State("CrouchTutorialObj", &Self::CrouchTutorialObj)
        .State("nightVisionCanvas", &Self::nightVisionCanvas)
        .State("nightVision", &Self::nightVision);
    type.Method("EnemiesDied", &Self::EnemiesDied)
        .Method("EnemiesDied2", &Self::EnemiesDied2)
        .Method("EnemiesDied3", &Self::EnemiesDied3)
        .Method("EnemiesDiedCore", &Self::EnemiesDiedCore)
        .Method("EnemiesDied4", &Self::EnemiesDied4)
        .Method("EnemiesDiedBoss", &Self::EnemiesDiedBoss)
        .Method("LocksDied", &Self::LocksDied)
        .Method("LocksDied2", &Self::LocksDied2)
        .Method("ItemBroken", &Self::ItemBroken);
}
TESSERA_CLASS(LinearLevelManagerLvl2);

void LinearLevelManagerLvl2::Begin() {
    // Shown once here; no stage row names this group, so it is not hidden or removed as the stages
    // pass.
    SetShown(OriginalDeactivate, true);
}

void LinearLevelManagerLvl2::ShowHud() {
    // This override replaces the base version, so without this call the gameplay HUD would not be
    // shown.
    GuidedStageManager::ShowHud();
    // Repeated in each frame once loading is over, also during the delay after a stage ends, so a
    // canvas hidden elsewhere comes back in the next frame.
    SetShown(TutorialCanvas, true);
}

void LinearLevelManagerLvl2::OnDisable() {
    // The controls are the UI's own objects, so they would stay on screen after this manager is
    // disabled.
    HideExtraControls();
}

// Sixteen rows, index 0 to 15, match `Shoot` to `ShootBoss`; `Finished` is 16, past the end. In
// the first row keepHintsShown is what brings up ShootTutorial, from the first check on: Begin
// does not show it and no row names it as `next`. As an example, at `Break`, index 7, once
// ItemBroken holds, BringOutCrouchButton runs, BreakTutorial is hidden, BreakTutorialObjs are
// removed, CrouchTutorial is shown and the index becomes 8, `Crouch`. `Crouch` and `Vision` name
// no leftovers, so RunStage passes an empty list for them.
std::span<const GuidedStageRow<LinearLevelManagerLvl2>> LinearLevelManagerLvl2::Stages() {
    using Self = LinearLevelManagerLvl2;
    // A row a stage, in the order of `TutorialStage`. The boss's stage is the last: its goal met, it stays, and
    // repeating it changes nothing.
    static const GuidedStageRow<Self> kStages[] = {
        {.goal = &Self::EnemiesDied,
         .hints = &Self::ShootTutorial,
         .leftovers = &Self::ShootTutorialObjs,
         .next = &Self::MoveToTutorial,
         .onEnd = &Self::WhitenFireButton,
         .keepHintsShown = true},
        {.trigger = &Self::MoveToTutorialTrigger,
         .hints = &Self::MoveToTutorial,
         .leftovers = &Self::MoveToTutorialObjs,
         .next = &Self::ShootTutorial2},
        {.goal = &Self::EnemiesDied2,
         .hints = &Self::ShootTutorial2,
         .leftovers = &Self::ShootTutorialObjs2,
         .next = &Self::MoveToTutorial2},
        {.trigger = &Self::MoveToTutorialTrigger2,
         .hints = &Self::MoveToTutorial2,
         .leftovers = &Self::MoveToTutorialObjs2,
         .next = &Self::ShootTutorial3},
        {.goal = &Self::EnemiesDied3,
         .hints = &Self::ShootTutorial3,
         .leftovers = &Self::ShootTutorialObjs3,
         .next = &Self::UnlockTutorial,
         .clips = &Self::Unlockanim},
        {.goal = &Self::LocksDied,
         .hints = &Self::UnlockTutorial,
         .leftovers = &Self::UnlockTutorialObjs,
         .next = &Self::MoveToTutorial3},
        {.trigger = &Self::MoveToTutorialTrigger3,
         .hints = &Self::MoveToTutorial3,
         .leftovers = &Self::MoveToTutorialObjs3,
         .next = &Self::BreakTutorial},
        {.goal = &Self::ItemBroken,
         .hints = &Self::BreakTutorial,
         .leftovers = &Self::BreakTutorialObjs,
         .next = &Self::CrouchTutorial,
         .onEnd = &Self::BringOutCrouchButton},
        {.goal = &Self::Crouched, .hints = &Self::CrouchTutorial, .next = &Self::MoveToTutorialCrawl},
        {.trigger = &Self::MoveToTutorialTriggerCrawl,
         .hints = &Self::MoveToTutorialCrawl,
         .leftovers = &Self::MoveToTutorialObjsCrawl,
         .next = &Self::ShootTutorialCore},
        {.goal = &Self::EnemiesDiedCore,
         .hints = &Self::ShootTutorialCore,
         .leftovers = &Self::ShootTutorialObjsCore,
         .next = &Self::UnlockTutorial2,
         .clips = &Self::Unlockanim2},
        {.goal = &Self::LocksDied2,
         .hints = &Self::UnlockTutorial2,
         .leftovers = &Self::UnlockTutorialObjs2,
         .next = &Self::VisionTutorial,
         .onEnd = &Self::PutOutTheLights},
        {.goal = &Self::NightVisionOn, .hints = &Self::VisionTutorial, .next = &Self::MoveToTutorial4},
        {.trigger = &Self::MoveToTutorialTrigger4,
         .hints = &Self::MoveToTutorial4,
         .leftovers = &Self::MoveToTutorialObjs4,
         .next = &Self::ShootTutorial4},
        {.goal = &Self::EnemiesDied4,
         .hints = &Self::ShootTutorial4,
         .leftovers = &Self::ShootTutorialObjs4,
         .next = &Self::ShootTutorialBoss,
         .clips = &Self::Unlockanim3},
        {.goal = &Self::EnemiesDiedBoss,
         .hints = &Self::ShootTutorialBoss,
         .leftovers = &Self::ShootTutorialObjsBoss,
         .onEnd = &Self::PutAwayExtrasWithTheSounds},
    };
    return kStages;
}

void LinearLevelManagerLvl2::StateMachine() {
    // The enum value is used directly as the row index, so reordering either the enum or the table
    // alone would run the wrong stage.
    RunStage(Stages(), static_cast<std::size_t>(stage));
}

// Runs as `Break` ends, ahead of the stage that waits for the player to crouch. Without a UI
// nothing is remembered, so HideExtraControls has no button to hide later.
void LinearLevelManagerLvl2::BringOutCrouchButton() {
    if (!UI) return;
    CrouchTutorialObj = UI->crouchButton;
    SetShown(CrouchTutorialObj, true);
}

// As the last row's onEnd this runs in each frame in which the boss's goal holds, just before
// EndLastStage silences the sources. SilenceAmbience switches the sources off without emptying the
// list, so the test below gives the same answer on every repeat.
void LinearLevelManagerLvl2::PutAwayExtrasWithTheSounds() {
    // The HUD's extra controls go with the sounds, so a level with no ambience keeps them.
    if (!LevelAmbience.empty()) HideExtraControls();
}

void LinearLevelManagerLvl2::PutOutTheLights() {
    // Both light changes stand outside the UI test, so the level goes dark even when there is no
    // UI.
    Atmosphere::Current().ambient = kPowerCutLight;
    if (UI) {
        nightVisionCanvas = UI->nightVisionGoggles;
        SetShown(nightVisionCanvas, true);
        // Fetched once, because NightVisionOn reads it in each check. While it is null the
        // `Vision` goal cannot be met, and the stage holds until something calls NextStage.
        nightVision = nightVisionCanvas ? nightVisionCanvas->Get<enableNightVision>() : nullptr;
    }
    SetShown(directionalLight, false);
}

// Works on the remembered objects alone, so a control that has not come out yet is not looked up
// through the UI. Hiding again changes nothing, which the repeating last stage relies on.
void LinearLevelManagerLvl2::HideExtraControls() {
    SetShown(CrouchTutorialObj, false);
    SetShown(nightVisionCanvas, false);
}

bool LinearLevelManagerLvl2::Crouched() const {
    // Looked up in each check, so the walker need not exist when the level starts; while there is
    // none, the stage waits.
    const Ref<FPSRigidBodyWalker> walker = Locator::Get<FPSRigidBodyWalker>();
    return walker && walker->crouched;
}

bool LinearLevelManagerLvl2::NightVisionOn() const {
    return nightVision && nightVision->NightVisionOn();
}

bool LinearLevelManagerLvl2::EnemiesDied() const {
    return AllDiedAndRemoved(enemies);
}

bool LinearLevelManagerLvl2::EnemiesDied2() const {
    return AllDiedAndRemoved(enemies2);
}

bool LinearLevelManagerLvl2::EnemiesDied3() const {
    return AllDiedAndRemoved(enemies3);
}

bool LinearLevelManagerLvl2::EnemiesDiedCore() const {
    // Goal of `ShootCore`; Unlockanim2 plays as it is met, before the second lock hints appear.
    return AllDiedAndRemoved(enemiesCore);
}

bool LinearLevelManagerLvl2::EnemiesDied4() const {
    return AllDiedAndRemoved(enemies4);
}

bool LinearLevelManagerLvl2::EnemiesDiedBoss() const {
    return AllDiedAndRemoved(enemiesBoss);
}

bool LinearLevelManagerLvl2::LocksDied() const {
    return AllDestroyed(UnlockTutorialObjs);
}

bool LinearLevelManagerLvl2::LocksDied2() const {
    // The second lock stage has a list of its own; once this holds, PutOutTheLights runs and the
    // night vision stage follows.
    return AllDestroyed(UnlockTutorialObjs2);
}

bool LinearLevelManagerLvl2::ItemBroken() const {
    // The objects to be broken are also the row's leftovers, so EndStage is handed the same list
    // again after this goal has been met.
    return AllDestroyed(BreakTutorialObjs);
}

}  // namespace tessera
