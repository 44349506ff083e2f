#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tessera {

class FPSPlayer;
class Stats;
class TextOrImageFader;
class UIGamePlay;
class UIInformationManager;
class UIManager;

/// Leads the player through the tutorial: look around, walk, take the gun, shoot the enemies. Each stage shows its own
/// prompts and HUD controls and starts testing three seconds after it began. At the end, or on a skip, the player goes
/// on to the level select.
class TutorialManager : public Component {
public:
    enum class TutorialStage { Look, Movement, Pickup, Shoot, Finished };

    /// When the player's rotation is taken as the one that looking around is measured from.
    static constexpr float kSaveRotationAt = 2;
    /// Degrees of turn, and of tilt of the view, that count as having looked around.
    static constexpr float kLookYaw = 10;
    static constexpr float kLookPitch = 1.5f;
    /// The square of the distance that counts as a walk.
    static constexpr float kWalkSquared = 10;
    /// The clock of a tutorial that has been ended: past every stage's delay, so that nothing is left waiting on it.
    static constexpr float kEndedClock = 4;

    /// Shown while the tutorial runs, and again as it ends.
    std::vector<Ref<Object>> OriginalDeactivate;
    std::vector<Ref<Stats>> enemies;
    Ref<Object> TutorialCanvas;
    /// The gun lying in the yard.
    Ref<Object> TutorialGun;
    /// Plays the end, which calls `FinishedTutorial`.
    Ref<Object> EndTutorialObj;
    Ref<TextOrImageFader> LookTutorial;
    Ref<TextOrImageFader> MovementTutorial;
    std::vector<Ref<Object>> GrabWeaponTutorial;
    std::vector<Ref<Object>> ShootTutorial;

    TutorialStage stage = TutorialStage::Look;
    /// Seconds since the stage began, up to `kStageClockLimit`.
    float fTimer = 0;
    /// Euler angles in degrees.
    Vec3 originalrot{};
    bool bSavedRotation = false;
    Vec3 originalpos{};
    /// The player has walked far enough.
    bool bFlag1 = false;
    /// Now or in an earlier run.
    bool finished = false;
    /// The finished stage has yet to run.
    bool enter = true;
    bool skipped = false;
    Ref<FPSPlayer> player;
    Ref<UIManager> UI;
    Ref<UIGamePlay> gameplay;
    Ref<UIInformationManager> infomngr;

    static void Describe(Type<TutorialManager>& type);

    /// The HUD's skip button: ends the tutorial and leaves at once.
    void Skip();
    /// The back key, which then leaves for the menu itself.
    void SkipWithBackButton();
    /// The end has played.
    void FinishedTutorial();
    /// Puts the HUD back as a level has it, hides every prompt and marks the tutorial as left.
    void ForceEndTutorial();
    /// Whether every listed enemy has died and been removed.
    bool EnemiesDied() const;
    void NextStage();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Holds the stages while the loading screen covers the scene, and returns false. Once it is gone, shows the HUD,
    /// the prompts' canvas and, until the end has run, the skip button, in every frame, and returns true. With no
    /// loading screen at all it shows nothing and lets the stages run.
    bool ShowHudOnceLoaded();
    void SaveRotationOnce();
    void RunStage();
    void Look();
    void Movement();
    void Pickup();
    void Shoot();
    void Finish();
    /// Ends the three first stages at once once every enemy is down, also on the frame that one of them has just
    /// handed over to the next.
    void FinishIfEnemiesDied();
    void EnterStage(TutorialStage next);
    /// Where the end and a skip lead: the menu only for a player who left an unfinished tutorial before.
    void LeaveScene(bool wasReplaying);
    void ShowLevelTexts(bool shown);
    void TintFireButton(Color color);
    void ShowJoystick(Color color);
};

}  // namespace tessera
