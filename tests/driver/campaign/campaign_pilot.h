#pragma once

#include <functional>
#include <optional>

#include "tests/driver/pilot_test.h"

namespace tessera {

class EnemyManager;
class LinearLevelManager;
class LinearLevelManagerLvl2;
struct MineStretch;

/// The scripted player of the whole campaign. Each place has its own way through, in a file of its own beside this
/// one; each starts on the place's first frame after the loading screen, plays by keys and mouse alone, and returns
/// whether it got as far as the place's way out: the result screen's "Next" in a mission or a guided level, the level
/// select after the tutorial. It may take the free continue.
class CampaignPilot : public PilotTest {
protected:
    /// Whether that scene came, and its loading screen went, within a few seconds.
    bool LoadedInto(std::string_view scene);
    /// From the result screen's "Next", past the question about the boards if it is asked, to the scene that follows.
    /// Whether that one came.
    bool GoOnTo(std::string_view next);
    /// As a careful player does between two fights: below that many hit points, walks to the nearest health pack still
    /// lying about that the mesh leads to, taking the continue on the way if need be. Whether it got to one.
    bool HealWhenBelow(float hitPoints, float within = 0.4f, float seconds = 30);
    /// From the menu, by its modes, into the first guided level. Whether it came.
    bool EnterGuidedLevels();
    /// The same on "Medium", with the first guided level cut down to an empty roster, so that its result screen comes
    /// at once; its "Next" leads to the second guided level. It launches the game.
    bool EnterShortGuidedLevel();

    /// The mission with that number, 1 to 6.
    bool WinMission(int level);

    bool FinishTutorial();
    bool WinVillage();
    bool WinHarbour();
    bool WinDesertFort();
    bool WinMine();
    bool WinSnowBase();
    /// Walks there, taking the continue if the player falls on the way. Whether it got there in that many seconds of
    /// each life.
    bool WalkUnderFire(Vec3 goal, float within, float seconds = 30);
    /// Fights up the snow base's road until no soldier of its roster is left.
    bool ClearYards();
    /// Takes the snow base's armour suit, once hurt, and answers its panel.
    bool TakeSuit();
    /// Fires at the gunship's hull while it is in sight, and goes out to meet it while it is not. Whether it fell in
    /// that many seconds.
    bool ShootDownGunship(float seconds);
    bool WinCitadel();
    bool WinFirstGuidedLevel();
    bool WinSecondGuidedLevel();

private:
    // The harbour's ways on from one quay to the next, and what they share.
    Vec3 HarbourMarker(std::string_view name);
    bool ClearQuay(float seconds);
    /// A walk that stops when the player falls.
    bool WalkUnlessFallen(Vec3 goal, float within);
    bool StandsOn(Vec3 quay);
    /// Holds W toward that point, looking that many degrees up, until it comes true; then lets go. It aims again at
    /// each glance, since hits knock the view aside.
    bool PushOn(Vec3 toward, float lookUp, const std::function<bool()>& until, float seconds);
    bool SwimTheBreach();
    bool ClimbTheLedge();
    bool StepUpTheMole();

    // Harrow Vale's stretches, each from where the one before left the player. Whether it got through.
    bool TakeUpTheTutorialGun(const Ref<LinearLevelManager>& stages);
    bool FightHintedGroup(const std::vector<Ref<Stats>>& group);
    bool OpenTheValeGate(const Ref<LinearLevelManager>& stages);
    bool ShootApart(const Ref<Object>& thing);
    bool TakeTheFarmhouseKit(const Ref<LinearLevelManager>& stages);

    // The desert fort's fights.
    /// A soldier of the roster, while he is in it.
    Ref<Enemy> FortSoldierIfAlive(const std::string& name);
    /// A soldier of the roster who is close and in sight, if any.
    Ref<Enemy> CloseThreat();
    /// Fights those soldiers until none is left, going to meet the nearest and shooting whoever is in reach. Those out
    /// of reach, such as the archers on the walk, are shot at from the vantage, when there is one.
    bool FightThrough(const std::vector<std::string>& group, float seconds, std::optional<Vec3> vantage = std::nullopt);
    /// Fires grenades at the tank while it is near and in sight, and goes to the gap of the dune line to find it.
    bool FightTank(float seconds);

    // The mine's stretches and rides, and what they share.
    static Vec3 MineAimAt(const Ref<Stats>& foe);
    Ref<Stats> NearestMineFoe(const MineStretch& stretch, bool approach);
    bool FightStretch(const MineStretch& stretch, bool approach, float seconds = 240);
    void HealInStretch(const MineStretch& stretch);
    bool AdvanceThrough(const MineStretch& stretch, std::string_view stop);
    bool WaitFor(const std::function<float()>& watched, float mark, bool rising);
    bool RideTheCageDown();
    bool PassTheHammer();
    bool RaftOverTheLava();

    // The citadel's stretches and what they share.
    static std::optional<Vec3> CitadelAimPoint(const Ref<Object>& member);
    Ref<Object> NearestCitadelFoe(const Ref<EnemyManager>& roster,
                                  const std::function<bool(const Object& member, Vec3 aim)>& where);
    Ref<Object> NearestCitadelHealth();
    /// Below a safe level of hit points, fetches the nearest health within reach.
    void HealInCitadelWhenLow();
    void ClimbOutOfMoat();
    bool ClearCitadel(const Ref<EnemyManager>& roster, const std::function<bool(const Object& member)>& where,
                      float seconds);
    void ShootFromHere(const Ref<EnemyManager>& roster, float seconds);
    bool WalkAboveMoat(Vec3 there);
    bool RaisePortcullis();
    void DrawVehicleWeapon();
    bool DestroyCitadelVehicles(const Ref<EnemyManager>& roster);

    // The refinery's glances.
    void DoAsTheRefineryHintSays(const LinearLevelManagerLvl2& stages);
    /// One glance at the nearest enemy of the group still standing: fires if in reach, else closes in. Whether there
    /// was one.
    bool FightNearestOf(const std::vector<Ref<Stats>>& group);
    /// One glance of fire at an enemy close by and in sight, of any group. Whether there was one.
    bool DefendSelf();
    /// Steps to where the first thing of those still there is seen whole, and shoots at it; stands still if none is.
    void ShootAtFirstOf(const std::vector<Ref<Object>>& targets);
    void CrouchTo(bool down);
};

}  // namespace tessera
