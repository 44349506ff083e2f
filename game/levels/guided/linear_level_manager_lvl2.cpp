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
    SetShown(OriginalDeactivate, true);
}

void LinearLevelManagerLvl2::ShowHud() {
    GuidedStageManager::ShowHud();
    SetShown(TutorialCanvas, true);
}

void LinearLevelManagerLvl2::OnDisable() {
    HideExtraControls();
}

void LinearLevelManagerLvl2::StateMachine() {
    switch (stage) {
        case TutorialStage::Shoot:
            SetShown(ShootTutorial, true);
            if (!EnemiesDied()) return;
            WhitenFireButton();
            EndStage({ShootTutorial}, ShootTutorialObjs, {MoveToTutorial});
            break;
        case TutorialStage::MoveTo:
            if (!Passed(MoveToTutorialTrigger)) return;
            EndStage({MoveToTutorial}, MoveToTutorialObjs, {ShootTutorial2});
            break;
        case TutorialStage::Shoot2:
            if (!EnemiesDied2()) return;
            EndStage({ShootTutorial2}, ShootTutorialObjs2, {MoveToTutorial2});
            break;
        case TutorialStage::MoveTo2:
            if (!Passed(MoveToTutorialTrigger2)) return;
            EndStage({MoveToTutorial2}, MoveToTutorialObjs2, {ShootTutorial3});
            break;
        case TutorialStage::Shoot3:
            if (!EnemiesDied3()) return;
            Play(Unlockanim);
            EndStage({ShootTutorial3}, ShootTutorialObjs3, {UnlockTutorial});
            break;
        case TutorialStage::Unlock:
            if (!LocksDied()) return;
            EndStage({UnlockTutorial}, UnlockTutorialObjs, {MoveToTutorial3});
            break;
        case TutorialStage::MoveTo3:
            if (!Passed(MoveToTutorialTrigger3)) return;
            EndStage({MoveToTutorial3}, MoveToTutorialObjs3, {BreakTutorial});
            break;
        case TutorialStage::Break:
            if (!ItemBroken()) return;
            if (UI) {
                CrouchTutorialObj = UI->crouchButton;
                SetShown(CrouchTutorialObj, true);
            }
            EndStage({BreakTutorial}, BreakTutorialObjs, {CrouchTutorial});
            break;
        case TutorialStage::Crouch:
            if (!Crouched()) return;
            EndStage({CrouchTutorial}, {}, {MoveToTutorialCrawl});
            break;
        case TutorialStage::MoveToCrawl:
            if (!Passed(MoveToTutorialTriggerCrawl)) return;
            EndStage({MoveToTutorialCrawl}, MoveToTutorialObjsCrawl, {ShootTutorialCore});
            break;
        case TutorialStage::ShootCore:
            if (!EnemiesDiedCore()) return;
            Play(Unlockanim2);
            EndStage({ShootTutorialCore}, ShootTutorialObjsCore, {UnlockTutorial2});
            break;
        case TutorialStage::Unlock2:
            if (!LocksDied2()) return;
            Atmosphere::Current().ambient = kPowerCutLight;
            EndStage({UnlockTutorial2}, UnlockTutorialObjs2, {VisionTutorial});
            PutOutTheLights();
            break;
        case TutorialStage::Vision:
            if (!NightVisionOn()) return;
            EndStage({VisionTutorial}, {}, {MoveToTutorial4});
            break;
        case TutorialStage::MoveTo4:
            if (!Passed(MoveToTutorialTrigger4)) return;
            EndStage({MoveToTutorial4}, MoveToTutorialObjs4, {ShootTutorial4});
            break;
        case TutorialStage::Shoot4:
            if (!EnemiesDied4()) return;
            Play(Unlockanim3);
            EndStage({ShootTutorial4}, ShootTutorialObjs4, {ShootTutorialBoss});
            break;
        case TutorialStage::ShootBoss:
            // The last stage: its goal met, it stays, and repeating it changes nothing.
            if (!EnemiesDiedBoss()) return;
            EndLastStage(ShootTutorialBoss, ShootTutorialObjsBoss);
            // The HUD's extra controls go with the sounds, so a level with no ambience keeps them.
            if (!LevelAmbience.empty()) HideExtraControls();
            return;
        case TutorialStage::Finished: return;
    }
    Advance();
}

void LinearLevelManagerLvl2::PutOutTheLights() {
    if (UI) {
        nightVisionCanvas = UI->nightVisionGoggles;
        SetShown(nightVisionCanvas, true);
        nightVision = nightVisionCanvas ? nightVisionCanvas->Get<enableNightVision>() : nullptr;
    }
    SetShown(directionalLight, false);
}

void LinearLevelManagerLvl2::HideExtraControls() {
    SetShown(CrouchTutorialObj, false);
    SetShown(nightVisionCanvas, false);
}

bool LinearLevelManagerLvl2::Crouched() const {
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
    return AllDestroyed(UnlockTutorialObjs2);
}

bool LinearLevelManagerLvl2::ItemBroken() const {
    return AllDestroyed(BreakTutorialObjs);
}

}  // namespace tessera
