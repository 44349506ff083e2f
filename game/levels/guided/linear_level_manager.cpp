/*
 * Supplies the first guided level's stage table and the checks it points to. In each frame after
 * the goal delay the base class calls StateMachine, which passes the table and the current index
 * to RunStage; that tests one row's goal and, once it holds, swaps the row's objects and advances
 * the stage. The rows hold member pointers, so enemies, hints and triggers are read from the
 * running manager.
 */
#include "game/levels/guided/linear_level_manager.h"

#include "engine/animation/clip_player.h"
#include "game/enemies/framework/stats.h"
#include "game/levels/stages/stage_goals.h"
#include "game/levels/stages/stage_hud.h"
#include "game/levels/triggers/doors.h"
#include "game/ui/visibility.h"

namespace tessera {

void LinearLevelManager::Describe(Type<LinearLevelManager>& type) {
    using Self = LinearLevelManager;
    // The strings are names of their own: renaming a member in C++ leaves its registered name as
    // it was.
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

// Runs on the first frame even if the loading screen is still up, as OnFirstFrame does not test
// for it. PutAwayTheGunHints later hides both objects.
void LinearLevelManager::Begin() {
    SetShown(TutorialCanvas, true);
    SetShown(PickupTutorial, true);
}

void LinearLevelManager::OnDisable() {
    // Undoes the hiding done in OnFirstFrame, which would otherwise outlast this manager.
    SetEnemyCounterShown(true);
}

bool LinearLevelManager::EnemiesDied() const {
    // Goal of `Shoot`. No result is kept, so the list is examined afresh in each check.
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
    // Still tested after it first holds, because RunStage never leaves the last row: each time,
    // the hints are hidden, the leftovers removed and the ambience silenced again.
    return AllDiedAndRemoved(enemiesBoss);
}
bool LinearLevelManager::LocksDied() const {
    // UnlockTutorialObjs serves twice, as the goal here and as the row's leftovers, so whatever is
    // added to it must be destroyed before the stage can end.
    return AllDestroyed(UnlockTutorialObjs);
}

// Thirteen rows, index 0 to 12, match `Pickup` to `ShootBoss`; `Finished` is 13, the table's size,
// where RunStage returns at once. For example, at `Shoot2`, index 4, RunStage waits for
// EnemiesDied2, plays Unlockanim, hides ShootTutorial2, removes ShootTutorialObjs2, shows
// UnlockTutorial, resets the clock and moves to index 5. Only the last row may leave out `next`,
// since a null one keeps RunStage from advancing. Initializers must follow the field order of
// GuidedStageRow.
std::span<const GuidedStageRow<LinearLevelManager>> LinearLevelManager::Stages() {
    using Self = LinearLevelManager;
    // A row a stage, in the order of `TutorialStage`. The boss's stage is the last: its goal met, it keeps running in
    // every frame, so the clock is left alone, and repeating it changes nothing.
    static const GuidedStageRow<Self> kStages[] = {
        {.goal = &Self::HoldsGun,
         .hints = &Self::GrabWeaponTutorial,
         .next = &Self::PickUpAmmoTutorial,
         .onEnd = &Self::PutAwayTheGunHints},
        {.goal = &Self::AmmoTaken, .hints = &Self::PickUpAmmoTutorial, .next = &Self::ShootTutorial},
        {.goal = &Self::EnemiesDied,
         .hints = &Self::ShootTutorial,
         .leftovers = &Self::ShootTutorialObjs,
         .next = &Self::MoveToTutorial,
         .onEnd = &Self::WhitenFireButton},
        {.trigger = &Self::MoveToTutorialTrigger,
         .hints = &Self::MoveToTutorial,
         .leftovers = &Self::MoveToTutorialObjs,
         .next = &Self::ShootTutorial2},
        {.goal = &Self::EnemiesDied2,
         .hints = &Self::ShootTutorial2,
         .leftovers = &Self::ShootTutorialObjs2,
         .next = &Self::UnlockTutorial,
         .clips = &Self::Unlockanim},
        {.goal = &Self::LocksDied,
         .hints = &Self::UnlockTutorial,
         .leftovers = &Self::UnlockTutorialObjs,
         .next = &Self::MoveToTutorial2},
        {.trigger = &Self::MoveToTutorialTrigger2,
         .hints = &Self::MoveToTutorial2,
         .leftovers = &Self::MoveToTutorialObjs2,
         .next = &Self::ShootTutorialHealth},
        {.goal = &Self::EnemiesDiedHealth,
         .hints = &Self::ShootTutorialHealth,
         .leftovers = &Self::ShootTutorialObjsHealth,
         .next = &Self::PickupHealthTutorial},
        {.goal = &Self::HealthTaken,
         .hints = &Self::PickupHealthTutorial,
         .leftovers = &Self::PickupHealthObjs,
         .next = &Self::MoveToTutorial3},
        {.trigger = &Self::MoveToTutorialTrigger3,
         .hints = &Self::MoveToTutorial3,
         .leftovers = &Self::MoveToTutorialObjs3,
         .next = &Self::ShootTutorial3},
        {.goal = &Self::EnemiesDied3,
         .hints = &Self::ShootTutorial3,
         .leftovers = &Self::ShootTutorialObjs3,
         .next = &Self::MoveToTutorial4},
        {.trigger = &Self::MoveToTutorialTrigger4,
         .hints = &Self::MoveToTutorial4,
         .leftovers = &Self::MoveToTutorialObjs4,
         .next = &Self::ShootTutorialBoss},
        {.goal = &Self::EnemiesDiedBoss, .hints = &Self::ShootTutorialBoss, .leftovers = &Self::ShootTutorialObjsBoss},
    };
    // The array is static, so the span stays valid after the return.
    return kStages;
}

void LinearLevelManager::StateMachine() {
    RunStage(Stages(), static_cast<std::size_t>(stage));
}

bool LinearLevelManager::HoldsGun() const {
    return HoldsRealGun(player);
}

bool LinearLevelManager::AmmoTaken() const {
    // A reference that tests false counts as taken, so an ammoPickup that was never assigned lets
    // the stage end at its first check.
    return !ammoPickup;
}

bool LinearLevelManager::HealthTaken() const {
    return !healthPickup;
}

// RunStage calls this as the row's onEnd, before EndStage hides GrabWeaponTutorial and shows
// PickUpAmmoTutorial.
void LinearLevelManager::PutAwayTheGunHints() {
    SetShown(TutorialCanvas, false);
    SetShown(PickupTutorial, false);
    DestroyAll({TutorialGun});
    // Brought out now because the next stage's goal, AmmoTaken, waits for this very object to be
    // gone.
    SetShown(ammoPickup, true);
}

}  // namespace tessera
