#include "game/levels/guided/linear_level_manager.h"

#include "engine/animation/clip_player.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_goals.h"
#include "game/levels/stages/stage_hud.h"
#include "game/levels/triggers/doors.h"
#include "game/ui/visibility.h"

namespace tessera {
namespace {}  // namespace

void LinearLevelManager::Describe(Type<LinearLevelManager>& type) {
    using Self = LinearLevelManager;
    type.Extends<GuidedStageManager>().State("stage", &Self::stage);
    type.Field("enemies", &Self::enemies)
        .Field("enemies2", &Self::enemies2)
        .Field("enemiesHealth", &Self::enemiesHealth)
        .Field("enemies3", &Self::enemies3)
        .Field("enemiesBoss", &Self::enemiesBoss);
    type.Field("TutorialGun", &Self::TutorialGun)
        .Field("PickupTutorial", &Self::PickupTutorial)
        .Field("GrabWeaponTutorial", &Self::GrabWeaponTutorial)
        .Field("ammoPickup", &Self::ammoPickup)
        .Field("healthPickup", &Self::healthPickup);
    type.Field("PickUpAmmoTutorial", &Self::PickUpAmmoTutorial)
        .Field("ShootTutorial", &Self::ShootTutorial)
        .Field("ShootTutorialObjs", &Self::ShootTutorialObjs)
        .Field("MoveToTutorial", &Self::MoveToTutorial)
        .Field("MoveToTutorialObjs", &Self::MoveToTutorialObjs)
        .Field("ShootTutorial2", &Self::ShootTutorial2)
        .Field("ShootTutorialObjs2", &Self::ShootTutorialObjs2)
        .Field("UnlockTutorial", &Self::UnlockTutorial)
        .Field("UnlockTutorialObjs", &Self::UnlockTutorialObjs)
        .Field("MoveToTutorial2", &Self::MoveToTutorial2)
        .Field("MoveToTutorialObjs2", &Self::MoveToTutorialObjs2)
        .Field("ShootTutorialHealth", &Self::ShootTutorialHealth)
        .Field("ShootTutorialObjsHealth", &Self::ShootTutorialObjsHealth)
        .Field("PickupHealthTutorial", &Self::PickupHealthTutorial)
        .Field("PickupHealthObjs", &Self::PickupHealthObjs)
        .Field("MoveToTutorial3", &Self::MoveToTutorial3)
        .Field("MoveToTutorialObjs3", &Self::MoveToTutorialObjs3)
        .Field("ShootTutorial3", &Self::ShootTutorial3)
        .Field("ShootTutorialObjs3", &Self::ShootTutorialObjs3)
        .Field("MoveToTutorial4", &Self::MoveToTutorial4)
        .Field("MoveToTutorialObjs4", &Self::MoveToTutorialObjs4)
        .Field("ShootTutorialBoss", &Self::ShootTutorialBoss)
        .Field("ShootTutorialObjsBoss", &Self::ShootTutorialObjsBoss);
    type.Field("MoveToTutorialTrigger", &Self::MoveToTutorialTrigger)
        .Field("MoveToTutorialTrigger2", &Self::MoveToTutorialTrigger2)
        .Field("MoveToTutorialTrigger3", &Self::MoveToTutorialTrigger3)
        .Field("MoveToTutorialTrigger4", &Self::MoveToTutorialTrigger4)
        .Field("Unlockanim", &Self::Unlockanim);
    type.Method("EnemiesDied", &Self::EnemiesDied)
        .Method("EnemiesDied2", &Self::EnemiesDied2)
        .Method("EnemiesDiedHealth", &Self::EnemiesDiedHealth)
        .Method("EnemiesDied3", &Self::EnemiesDied3)
        .Method("EnemiesDiedBoss", &Self::EnemiesDiedBoss)
        .Method("LocksDied", &Self::LocksDied);
}
TESSERA_CLASS(LinearLevelManager);

void LinearLevelManager::Begin() {
    SetShown(TutorialCanvas, true);
    SetShown(PickupTutorial, true);
}

void LinearLevelManager::OnDisable() {
    SetEnemyCounterShown(true);
}

bool LinearLevelManager::EnemiesDied() const {
    return AllDiedAndRemoved(enemies);
}
bool LinearLevelManager::EnemiesDied2() const {
    return AllDiedAndRemoved(enemies2);
}
bool LinearLevelManager::EnemiesDiedHealth() const {
    return AllDiedAndRemoved(enemiesHealth);
}
bool LinearLevelManager::EnemiesDied3() const {
    return AllDiedAndRemoved(enemies3);
}
bool LinearLevelManager::EnemiesDiedBoss() const {
    return AllDiedAndRemoved(enemiesBoss);
}
bool LinearLevelManager::LocksDied() const {
    return AllDestroyed(UnlockTutorialObjs);
}

void LinearLevelManager::StateMachine() {
    switch (stage) {
        case TutorialStage::Pickup:
            if (!HoldsRealGun(player)) return;
            EndStage({GrabWeaponTutorial, TutorialCanvas, PickupTutorial}, {TutorialGun},
                     {PickUpAmmoTutorial, ammoPickup});
            break;
        case TutorialStage::PickupAmmo:
            if (ammoPickup) return;
            EndStage({PickUpAmmoTutorial}, {}, {ShootTutorial});
            break;
        case TutorialStage::Shoot:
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
            Play(Unlockanim);
            EndStage({ShootTutorial2}, ShootTutorialObjs2, {UnlockTutorial});
            break;
        case TutorialStage::Unlock:
            if (!LocksDied()) return;
            EndStage({UnlockTutorial}, UnlockTutorialObjs, {MoveToTutorial2});
            break;
        case TutorialStage::MoveTo2:
            if (!Passed(MoveToTutorialTrigger2)) return;
            EndStage({MoveToTutorial2}, MoveToTutorialObjs2, {ShootTutorialHealth});
            break;
        case TutorialStage::ShootHealth:
            if (!EnemiesDiedHealth()) return;
            EndStage({ShootTutorialHealth}, ShootTutorialObjsHealth, {PickupHealthTutorial});
            break;
        case TutorialStage::PickupHealth:
            if (healthPickup) return;
            EndStage({PickupHealthTutorial}, PickupHealthObjs, {MoveToTutorial3});
            break;
        case TutorialStage::MoveTo3:
            if (!Passed(MoveToTutorialTrigger3)) return;
            EndStage({MoveToTutorial3}, MoveToTutorialObjs3, {ShootTutorial3});
            break;
        case TutorialStage::Shoot3:
            if (!EnemiesDied3()) return;
            EndStage({ShootTutorial3}, ShootTutorialObjs3, {MoveToTutorial4});
            break;
        case TutorialStage::MoveTo4:
            if (!Passed(MoveToTutorialTrigger4)) return;
            EndStage({MoveToTutorial4}, MoveToTutorialObjs4, {ShootTutorialBoss});
            break;
        case TutorialStage::ShootBoss:
            // The last stage: its handler keeps running in every frame, so the clock is left alone, and repeating it
            // changes nothing.
            if (!EnemiesDiedBoss()) return;
            EndLastStage(ShootTutorialBoss, ShootTutorialObjsBoss);
            return;
        case TutorialStage::Finished: return;
    }
    Advance();
}

}  // namespace tessera
