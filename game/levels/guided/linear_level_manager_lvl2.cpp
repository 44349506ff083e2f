#include "game/levels/guided/linear_level_manager_lvl2.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/time.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "game/core/locator.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_goals.h"
#include "game/levels/triggers/doors.h"
#include "game/player/fps_player.h"
#include "game/player/movement/fps_rigid_body_walker.h"
#include "game/ui/hud/night_vision.h"
#include "game/ui/hud/ui_game_play.h"
#include "game/ui/hud/ui_information_manager.h"
#include "game/ui/shell/ui_loading.h"
#include "game/ui/ui_manager.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {

/// What is left of the light once the tunnel's power is cut, from 8-bit channels.
constexpr Color kPowerCut{15 / 255.0f, 12 / 255.0f, 15 / 255.0f, 15 / 255.0f};

void Play(const Ref<ClipPlayer>& clips) {
    if (clips) clips->Play();
}

}  // namespace

void LinearLevelManagerLvl2::Describe(Type<LinearLevelManagerLvl2>& type) {
    type.Field("stage", &LinearLevelManagerLvl2::stage)
        .Field("fTimer", &LinearLevelManagerLvl2::fTimer)
        .Field("player", &LinearLevelManagerLvl2::player)
        .Field("UI", &LinearLevelManagerLvl2::UI)
        .Field("gameplay", &LinearLevelManagerLvl2::gameplay)
        .Field("infomngr", &LinearLevelManagerLvl2::infomngr)
        .Field("LevelAmbience", &LinearLevelManagerLvl2::LevelAmbience)
        .Field("enemies", &LinearLevelManagerLvl2::enemies)
        .Field("enemies2", &LinearLevelManagerLvl2::enemies2)
        .Field("enemies3", &LinearLevelManagerLvl2::enemies3)
        .Field("enemiesCore", &LinearLevelManagerLvl2::enemiesCore)
        .Field("enemies4", &LinearLevelManagerLvl2::enemies4)
        .Field("enemiesBoss", &LinearLevelManagerLvl2::enemiesBoss)
        .Field("TutorialCanvas", &LinearLevelManagerLvl2::TutorialCanvas)
        .Field("OriginalDeactivate", &LinearLevelManagerLvl2::OriginalDeactivate)
        .Field("directionalLight", &LinearLevelManagerLvl2::directionalLight)
        .Field("ShootTutorial", &LinearLevelManagerLvl2::ShootTutorial)
        .Field("ShootTutorialObjs", &LinearLevelManagerLvl2::ShootTutorialObjs)
        .Field("MoveToTutorial", &LinearLevelManagerLvl2::MoveToTutorial)
        .Field("MoveToTutorialObjs", &LinearLevelManagerLvl2::MoveToTutorialObjs)
        .Field("ShootTutorial2", &LinearLevelManagerLvl2::ShootTutorial2)
        .Field("ShootTutorialObjs2", &LinearLevelManagerLvl2::ShootTutorialObjs2)
        .Field("MoveToTutorial2", &LinearLevelManagerLvl2::MoveToTutorial2)
        .Field("MoveToTutorialObjs2", &LinearLevelManagerLvl2::MoveToTutorialObjs2)
        .Field("ShootTutorial3", &LinearLevelManagerLvl2::ShootTutorial3)
        .Field("ShootTutorialObjs3", &LinearLevelManagerLvl2::ShootTutorialObjs3)
        .Field("UnlockTutorial", &LinearLevelManagerLvl2::UnlockTutorial)
        .Field("UnlockTutorialObjs", &LinearLevelManagerLvl2::UnlockTutorialObjs)
        .Field("MoveToTutorial3", &LinearLevelManagerLvl2::MoveToTutorial3)
        .Field("MoveToTutorialObjs3", &LinearLevelManagerLvl2::MoveToTutorialObjs3)
        .Field("BreakTutorial", &LinearLevelManagerLvl2::BreakTutorial)
        .Field("BreakTutorialObjs", &LinearLevelManagerLvl2::BreakTutorialObjs)
        .Field("CrouchTutorial", &LinearLevelManagerLvl2::CrouchTutorial)
        .Field("MoveToTutorialCrawl", &LinearLevelManagerLvl2::MoveToTutorialCrawl)
        .Field("MoveToTutorialObjsCrawl", &LinearLevelManagerLvl2::MoveToTutorialObjsCrawl)
        .Field("ShootTutorialCore", &LinearLevelManagerLvl2::ShootTutorialCore)
        .Field("ShootTutorialObjsCore", &LinearLevelManagerLvl2::ShootTutorialObjsCore)
        .Field("UnlockTutorial2", &LinearLevelManagerLvl2::UnlockTutorial2)
        .Field("UnlockTutorialObjs2", &LinearLevelManagerLvl2::UnlockTutorialObjs2)
        .Field("VisionTutorial", &LinearLevelManagerLvl2::VisionTutorial)
        .Field("MoveToTutorial4", &LinearLevelManagerLvl2::MoveToTutorial4)
        .Field("MoveToTutorialObjs4", &LinearLevelManagerLvl2::MoveToTutorialObjs4)
        .Field("ShootTutorial4", &LinearLevelManagerLvl2::ShootTutorial4)
        .Field("ShootTutorialObjs4", &LinearLevelManagerLvl2::ShootTutorialObjs4)
        .Field("ShootTutorialBoss", &LinearLevelManagerLvl2::ShootTutorialBoss)
        .Field("ShootTutorialObjsBoss", &LinearLevelManagerLvl2::ShootTutorialObjsBoss)
        .Field("MoveToTutorialTrigger", &LinearLevelManagerLvl2::MoveToTutorialTrigger)
        .Field("MoveToTutorialTrigger2", &LinearLevelManagerLvl2::MoveToTutorialTrigger2)
        .Field("MoveToTutorialTrigger3", &LinearLevelManagerLvl2::MoveToTutorialTrigger3)
        .Field("MoveToTutorialTriggerCrawl", &LinearLevelManagerLvl2::MoveToTutorialTriggerCrawl)
        .Field("MoveToTutorialTrigger4", &LinearLevelManagerLvl2::MoveToTutorialTrigger4)
        .Field("Unlockanim", &LinearLevelManagerLvl2::Unlockanim)
        .Field("Unlockanim2", &LinearLevelManagerLvl2::Unlockanim2)
        .Field("Unlockanim3", &LinearLevelManagerLvl2::Unlockanim3)
        .Field("CrouchTutorialObj", &LinearLevelManagerLvl2::CrouchTutorialObj)
        .Field("nightVisionCanvas", &LinearLevelManagerLvl2::nightVisionCanvas)
        .Field("nightVision", &LinearLevelManagerLvl2::nightVision);
    type.Method("StateMachine", &LinearLevelManagerLvl2::StateMachine)
        .Method("NextStage", &LinearLevelManagerLvl2::NextStage)
        .Method("EnemiesDied", &LinearLevelManagerLvl2::EnemiesDied)
        .Method("EnemiesDied2", &LinearLevelManagerLvl2::EnemiesDied2)
        .Method("EnemiesDied3", &LinearLevelManagerLvl2::EnemiesDied3)
        .Method("EnemiesDiedCore", &LinearLevelManagerLvl2::EnemiesDiedCore)
        .Method("EnemiesDied4", &LinearLevelManagerLvl2::EnemiesDied4)
        .Method("EnemiesDiedBoss", &LinearLevelManagerLvl2::EnemiesDiedBoss)
        .Method("LocksDied", &LinearLevelManagerLvl2::LocksDied)
        .Method("LocksDied2", &LinearLevelManagerLvl2::LocksDied2)
        .Method("ItemBroken", &LinearLevelManagerLvl2::ItemBroken);
}
TESSERA_CLASS(LinearLevelManagerLvl2);

void LinearLevelManagerLvl2::OnCreate() {
    Locator::Add(this);
}

void LinearLevelManagerLvl2::OnFirstFrame() {
    UI = Locator::Get<UIManager>();
    gameplay = Locator::Get<UIGamePlay>();
    player = Locator::Get<FPSPlayer>();
    infomngr = UIInformationManager::Instance();
    SetShown(OriginalDeactivate, true);
    if (infomngr && infomngr->m_EnemyText) SetShown(infomngr->m_EnemyText->object().parent(), false);
}

void LinearLevelManagerLvl2::OnFrame() {
    if (UI && UI->Loader()) {
        if (UI->Loader()->object().active()) return;
        SetShown(gameplay, true);
        SetShown(TutorialCanvas, true);
    }
    fTimer = std::min(fTimer + Time::Delta(), kTimerCap);
    if (fTimer >= kGoalDelay) StateMachine();
}

void LinearLevelManagerLvl2::OnDisable() {
    SetShown(CrouchTutorialObj, false);
    SetShown(nightVisionCanvas, false);
}

void LinearLevelManagerLvl2::NextStage() {
    fTimer = 0;
    stage = static_cast<TutorialStage>(static_cast<int>(stage) + 1);
}

void LinearLevelManagerLvl2::EndStage(const std::vector<Ref<Object>>& hints, const std::vector<Ref<Object>>& leftovers,
                                      const std::vector<Ref<Object>>& next) {
    SetShown(hints, false);
    DestroyAll(leftovers);
    SetShown(next, true);
    NextStage();
}

void LinearLevelManagerLvl2::StateMachine() {
    switch (stage) {
        case TutorialStage::Shoot:
            SetShown(ShootTutorial, true);
            if (!EnemiesDied()) return;
            if (gameplay && gameplay->fireButtonImage()) gameplay->fireButtonImage()->color = Color{1, 1, 1, 1};
            return EndStage(ShootTutorial, ShootTutorialObjs, MoveToTutorial);
        case TutorialStage::MoveTo:
            if (!TriggerPassed(MoveToTutorialTrigger)) return;
            return EndStage(MoveToTutorial, MoveToTutorialObjs, ShootTutorial2);
        case TutorialStage::Shoot2:
            if (!EnemiesDied2()) return;
            return EndStage(ShootTutorial2, ShootTutorialObjs2, MoveToTutorial2);
        case TutorialStage::MoveTo2:
            if (!TriggerPassed(MoveToTutorialTrigger2)) return;
            return EndStage(MoveToTutorial2, MoveToTutorialObjs2, ShootTutorial3);
        case TutorialStage::Shoot3:
            if (!EnemiesDied3()) return;
            Play(Unlockanim);
            return EndStage(ShootTutorial3, ShootTutorialObjs3, UnlockTutorial);
        case TutorialStage::Unlock:
            if (!LocksDied()) return;
            return EndStage(UnlockTutorial, UnlockTutorialObjs, MoveToTutorial3);
        case TutorialStage::MoveTo3:
            if (!TriggerPassed(MoveToTutorialTrigger3)) return;
            return EndStage(MoveToTutorial3, MoveToTutorialObjs3, BreakTutorial);
        case TutorialStage::Break:
            if (!ItemBroken()) return;
            if (UI) {
                CrouchTutorialObj = UI->crouchButton;
                SetShown(CrouchTutorialObj, true);
            }
            return EndStage(BreakTutorial, BreakTutorialObjs, CrouchTutorial);
        case TutorialStage::Crouch:
            if (!Crouched()) return;
            return EndStage(CrouchTutorial, {}, MoveToTutorialCrawl);
        case TutorialStage::MoveToCrawl:
            if (!TriggerPassed(MoveToTutorialTriggerCrawl)) return;
            return EndStage(MoveToTutorialCrawl, MoveToTutorialObjsCrawl, ShootTutorialCore);
        case TutorialStage::ShootCore:
            if (!EnemiesDiedCore()) return;
            Play(Unlockanim2);
            return EndStage(ShootTutorialCore, ShootTutorialObjsCore, UnlockTutorial2);
        case TutorialStage::Unlock2:
            if (!LocksDied2()) return;
            Atmosphere::Current().ambient = kPowerCut;
            EndStage(UnlockTutorial2, UnlockTutorialObjs2, VisionTutorial);
            return PutOutTheLights();
        case TutorialStage::Vision:
            if (!NightVisionOn()) return;
            return EndStage(VisionTutorial, {}, MoveToTutorial4);
        case TutorialStage::MoveTo4:
            if (!TriggerPassed(MoveToTutorialTrigger4)) return;
            return EndStage(MoveToTutorial4, MoveToTutorialObjs4, ShootTutorial4);
        case TutorialStage::Shoot4:
            if (!EnemiesDied4()) return;
            Play(Unlockanim3);
            return EndStage(ShootTutorial4, ShootTutorialObjs4, ShootTutorialBoss);
        case TutorialStage::ShootBoss:
            // The last stage: its goal met, it stays, and repeating it changes nothing.
            if (!EnemiesDiedBoss()) return;
            SetShown(ShootTutorialBoss, false);
            DestroyAll(ShootTutorialObjsBoss);
            return Silence();
        case TutorialStage::Finished: return;
    }
}

void LinearLevelManagerLvl2::PutOutTheLights() {
    if (UI) {
        nightVisionCanvas = UI->nightVisionGoggles;
        SetShown(nightVisionCanvas, true);
        nightVision = nightVisionCanvas ? nightVisionCanvas->Get<enableNightVision>() : nullptr;
    }
    SetShown(directionalLight, false);
}

void LinearLevelManagerLvl2::Silence() {
    // The HUD's extra controls go with the sounds, one entry at a time, so a level with no ambience keeps them.
    for (const Ref<AudioSource>& source : LevelAmbience) {
        if (source) source->SetEnabled(false);
        SetShown(CrouchTutorialObj, false);
        SetShown(nightVisionCanvas, false);
    }
}

bool LinearLevelManagerLvl2::TriggerPassed(const Ref<PlayerTrigger>& trigger) const {
    return trigger && trigger->passed;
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
