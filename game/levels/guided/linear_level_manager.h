/*
 * Holds the first guided level's progress and the scene objects its stages work on. The current
 * stage is a single enum value that doubles as the row index into the table from Stages, and
 * RunStage finds a stage's objects through that row. The members therefore belong together by
 * stage: what its goal tests, the hints shown meanwhile and the leftovers removed at its end.
 */
#pragma once

#include <span>
#include <vector>

#include "game/levels/guided/guided_stage_manager.h"

namespace tessera {

class ClipPlayer;
class PlayerTrigger;
class Stats;

/// Leads the player through the first guided level: take a gun, pick up ammunition, shoot, walk on, shoot the locks,
/// take health, and at last the boss.
class LinearLevelManager : public GuidedStageManager {
public:
    // The values index the table from Stages, so they start at 0 without gaps; a new stage needs
    // an enumerator and a row at the same place.
    enum class TutorialStage {
        Pickup,
        PickupAmmo,
        Shoot,
        MoveTo,
        Shoot2,
        Unlock,
        MoveTo2,
        ShootHealth,
        PickupHealth,
        MoveTo3,
        Shoot3,
        MoveTo4,
        ShootBoss,
        // Equals the table's size, 13. RunStage stays on `ShootBoss` and does not get here;
        // NextStage can.
        Finished,
    };

    TutorialStage stage = TutorialStage::Pickup;

    // The groups that end `Shoot`, `Shoot2`, `ShootHealth`, `Shoot3` and `ShootBoss`, in that
    // order.
    std::vector<Ref<Stats>> enemies;
    std::vector<Ref<Stats>> enemies2;
    std::vector<Ref<Stats>> enemiesHealth;
    std::vector<Ref<Stats>> enemies3;
    std::vector<Ref<Stats>> enemiesBoss;

    Ref<Object> TutorialGun;
    Ref<Object> PickupTutorial;
    std::vector<Ref<Object>> GrabWeaponTutorial;
    // Shown as the gun is taken; `PickupAmmo` lasts until this reference tests false.
    Ref<Object> ammoPickup;
    Ref<Object> healthPickup;

    std::vector<Ref<Object>> PickUpAmmoTutorial;
    std::vector<Ref<Object>> ShootTutorial;
    std::vector<Ref<Object>> ShootTutorialObjs;
    std::vector<Ref<Object>> MoveToTutorial;
    std::vector<Ref<Object>> MoveToTutorialObjs;
    std::vector<Ref<Object>> ShootTutorial2;
    std::vector<Ref<Object>> ShootTutorialObjs2;
    std::vector<Ref<Object>> UnlockTutorial;
    std::vector<Ref<Object>> UnlockTutorialObjs;
    std::vector<Ref<Object>> MoveToTutorial2;
    std::vector<Ref<Object>> MoveToTutorialObjs2;
    std::vector<Ref<Object>> ShootTutorialHealth;
    std::vector<Ref<Object>> ShootTutorialObjsHealth;
    std::vector<Ref<Object>> PickupHealthTutorial;
    std::vector<Ref<Object>> PickupHealthObjs;
    std::vector<Ref<Object>> MoveToTutorial3;
    std::vector<Ref<Object>> MoveToTutorialObjs3;
    std::vector<Ref<Object>> ShootTutorial3;
    std::vector<Ref<Object>> ShootTutorialObjs3;
    std::vector<Ref<Object>> MoveToTutorial4;
    std::vector<Ref<Object>> MoveToTutorialObjs4;
    std::vector<Ref<Object>> ShootTutorialBoss;
    std::vector<Ref<Object>> ShootTutorialObjsBoss;

    // These end `MoveTo`, `MoveTo2`, `MoveTo3` and `MoveTo4`, in that order.
    Ref<PlayerTrigger> MoveToTutorialTrigger;
    Ref<PlayerTrigger> MoveToTutorialTrigger2;
    Ref<PlayerTrigger> MoveToTutorialTrigger3;
    Ref<PlayerTrigger> MoveToTutorialTrigger4;
    /// Plays when the locks' stage begins.
    Ref<ClipPlayer> Unlockanim;

    static void Describe(Type<LinearLevelManager>& type);

    void StateMachine() override;

    bool EnemiesDied() const;
    bool EnemiesDied2() const;
    bool EnemiesDiedHealth() const;
    bool EnemiesDied3() const;
    bool EnemiesDiedBoss() const;
    bool LocksDied() const;

private:
    void Begin() override;
    void OnDisable() override;

    // Has no upper bound: from `ShootBoss`, 12, it gives `Finished`, 13, and further steps go
    // beyond, where RunStage does nothing either.
    void Advance() override { stage = static_cast<TutorialStage>(static_cast<int>(stage) + 1); }
    static std::span<const GuidedStageRow<LinearLevelManager>> Stages();
    bool HoldsGun() const;
    bool AmmoTaken() const;
    bool HealthTaken() const;
    /// As the gun is taken: its hint and the first canvas go, the gun on show is removed and the ammunition appears.
    void PutAwayTheGunHints();
};

}  // namespace tessera
