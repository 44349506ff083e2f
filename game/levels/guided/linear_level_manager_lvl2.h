#pragma once

#include <span>
#include <vector>

#include "game/levels/guided/guided_stage_manager.h"

namespace tessera {

class ClipPlayer;
class PlayerTrigger;
class Stats;
class enableNightVision;

/// Leads the player through the second guided level, the refinery, one stage at a time: it shows the stage's hints,
/// waits for its goal, then hides them, removes what the stage leaves behind and shows the next stage's hints. It
/// never ends the level: the roster does, as in every mission.
class LinearLevelManagerLvl2 : public GuidedStageManager {
public:
    enum class TutorialStage {
        Shoot,
        MoveTo,
        Shoot2,
        MoveTo2,
        Shoot3,
        Unlock,
        MoveTo3,
        Break,
        Crouch,
        MoveToCrawl,
        ShootCore,
        Unlock2,
        Vision,
        MoveTo4,
        Shoot4,
        ShootBoss,
        Finished,
    };

    TutorialStage stage = TutorialStage::Shoot;

    std::vector<Ref<Stats>> enemies;
    std::vector<Ref<Stats>> enemies2;
    std::vector<Ref<Stats>> enemies3;
    std::vector<Ref<Stats>> enemiesCore;
    std::vector<Ref<Stats>> enemies4;
    std::vector<Ref<Stats>> enemiesBoss;

    /// Shown as the level starts.
    std::vector<Ref<Object>> OriginalDeactivate;
    Ref<Object> directionalLight;

    // Each stage's hints, shown while it lasts, and what it leaves behind, removed as it ends.
    std::vector<Ref<Object>> ShootTutorial;
    std::vector<Ref<Object>> ShootTutorialObjs;
    std::vector<Ref<Object>> MoveToTutorial;
    std::vector<Ref<Object>> MoveToTutorialObjs;
    std::vector<Ref<Object>> ShootTutorial2;
    std::vector<Ref<Object>> ShootTutorialObjs2;
    std::vector<Ref<Object>> MoveToTutorial2;
    std::vector<Ref<Object>> MoveToTutorialObjs2;
    std::vector<Ref<Object>> ShootTutorial3;
    std::vector<Ref<Object>> ShootTutorialObjs3;
    std::vector<Ref<Object>> UnlockTutorial;
    std::vector<Ref<Object>> UnlockTutorialObjs;
    std::vector<Ref<Object>> MoveToTutorial3;
    std::vector<Ref<Object>> MoveToTutorialObjs3;
    std::vector<Ref<Object>> BreakTutorial;
    std::vector<Ref<Object>> BreakTutorialObjs;
    std::vector<Ref<Object>> CrouchTutorial;
    std::vector<Ref<Object>> MoveToTutorialCrawl;
    std::vector<Ref<Object>> MoveToTutorialObjsCrawl;
    std::vector<Ref<Object>> ShootTutorialCore;
    std::vector<Ref<Object>> ShootTutorialObjsCore;
    std::vector<Ref<Object>> UnlockTutorial2;
    std::vector<Ref<Object>> UnlockTutorialObjs2;
    std::vector<Ref<Object>> VisionTutorial;
    std::vector<Ref<Object>> MoveToTutorial4;
    std::vector<Ref<Object>> MoveToTutorialObjs4;
    std::vector<Ref<Object>> ShootTutorial4;
    std::vector<Ref<Object>> ShootTutorialObjs4;
    std::vector<Ref<Object>> ShootTutorialBoss;
    std::vector<Ref<Object>> ShootTutorialObjsBoss;

    Ref<PlayerTrigger> MoveToTutorialTrigger;
    Ref<PlayerTrigger> MoveToTutorialTrigger2;
    Ref<PlayerTrigger> MoveToTutorialTrigger3;
    Ref<PlayerTrigger> MoveToTutorialTriggerCrawl;
    Ref<PlayerTrigger> MoveToTutorialTrigger4;

    /// Played as the first and the second lock stages begin, and as the last group is down.
    Ref<ClipPlayer> Unlockanim;
    Ref<ClipPlayer> Unlockanim2;
    Ref<ClipPlayer> Unlockanim3;

    /// The HUD's controls that the level brings out on the way: the crouch button, and the night vision's.
    Ref<Object> CrouchTutorialObj;
    Ref<Object> nightVisionCanvas;
    Ref<enableNightVision> nightVision;

    static void Describe(Type<LinearLevelManagerLvl2>& type);

    void StateMachine() override;

    bool EnemiesDied() const;
    bool EnemiesDied2() const;
    bool EnemiesDied3() const;
    bool EnemiesDiedCore() const;
    bool EnemiesDied4() const;
    bool EnemiesDiedBoss() const;
    bool LocksDied() const;
    bool LocksDied2() const;
    bool ItemBroken() const;

private:
    void Begin() override;
    void ShowHud() override;
    void OnDisable() override;

    void Advance() override { stage = static_cast<TutorialStage>(static_cast<int>(stage) + 1); }
    static std::span<const GuidedStageRow<LinearLevelManagerLvl2>> Stages();
    bool Crouched() const;
    bool NightVisionOn() const;
    void BringOutCrouchButton();
    /// The power cut: the ambient light drops, the sun goes out and the night vision's control comes out.
    void PutOutTheLights();
    void PutAwayExtrasWithTheSounds();
    void HideExtraControls();
};

}  // namespace tessera
