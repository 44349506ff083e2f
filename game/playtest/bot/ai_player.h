#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace tessera {

class AIPlayerPersistent;
class AimingSnap;
struct CastHit;
class Collider;
class EarnAmmoScript;
class FPSPlayer;
class InputControl;
class Movement;
class NavMeshAgent;
class PlayerWeapons;
class RateUsManager;
class ResultScreenController;
class SaveLifeScript;
class SmoothMouseLook;
class Weapon;

/// The play-tester: once switched on, it takes the controls from the player and plays the level by itself. It walks
/// the navigation mesh, fights the nearest enemy, fetches pickups, answers the pop-ups and reports to the play-test
/// log. Switched off, which it always is in normal play, it does nothing at all.
class AIPlayer : public Component {
public:
    enum class AIState {
        Idle = 0,
        Chase = 1,
        Attack = 2,
        Retreat = 3,
        // Reload, Melee and Dead are never entered.
        Reload = 4,
        Melee = 5,
        Dead = 6,
        FindItems = 7,
        CicleWeapons = 8,
        PickupHealthMode = 9,
        PickupAmmoMode = 10,
        PickupWeaponMode = 11,
        PickupDroppedCubeMode = 12,
    };

    static constexpr float kFar = std::numeric_limits<float>::infinity();

    /// The bot runs only while this is set. Its first frame clears it, so a run sets it afterwards.
    bool isActive = false;
    AIState aiState = AIState::Idle;

    // Tuning. Distances in units, times in seconds of game time.
    /// Beyond this remaining path distance it idles.
    float listenRadius = 350;
    /// Remaining path distance for attacking; also the length scale of the fire ray.
    float attackRadius = 25;
    float safeMinimumDistance = 400;
    float PickupProximity = 10;
    /// Squared distances.
    float minimalSquareDistanceToPickup = 100;
    float minimalSquareDistanceToDroppedCube = 5;
    float speed = 3.5f;
    /// Degrees a second.
    float angularSpeed = 120;
    float acceleration = 8;
    float stopDistance = 1;
    float stopDistanceMinMelee = 1;
    float stopDistanceMax = 10;
    int minimumHealth = 1;
    int minimumAmmoPercentage = 0;
    /// A weapon change happens when a draw from [0, rechargeWeapon) gives 0.
    int rechargeWeapon = 2;
    float retreatMaxDistance = 5;
    float retreatMaxTime = 4;
    float timeNoLockMax = 5;
    float UnderAttackTime = 2;
    /// The hop off a mesh edge, in its own axes.
    float jumpForceY = 1;
    float jumpForceZ = 1;
    bool edgePush = true;
    /// From its pivot to its eyes, for the fire ray.
    Vec3 heightOffset{0, 1, 0};
    float gridSize = 1;
    /// Sideways signs of a retreat with both sides blocked.
    std::vector<int> ways{1, -1};
    /// Seconds between scans.
    float maxTime = 0.2f;
    bool useDummyTarget = false;
    Ref<Object> dummyObject;
    /// Complete, partial and invalid paths.
    std::vector<Color> dummyTargetColor;

    // What it takes over.
    Ref<Transform> target;
    Ref<NavMeshAgent> agent;
    NavigationPath path;
    Ref<AIPlayerPersistent> playerAIPersistent;
    Ref<Rigidbody> playerRigidbody;
    Ref<InputControl> playerInputControl;
    Ref<Movement> playerMovement;
    Ref<FPSPlayer> fpsPlayer;
    Ref<PlayerWeapons> playerWeapon;
    Ref<Object> playerCamera;
    Ref<Object> aimSnapObj;
    Ref<Object> weaponObj;
    Ref<Weapon> activeWeapon;

    // Flags.
    bool isMelee = false;
    bool currentWeaponNoEmpty = false;
    bool getHit = false;
    bool TargetNoLocked = false;
    bool canRetreat = true;
    bool isSafeToPickup = true;
    bool isFirstTimeWeapon = true;
    bool AIIsOnOffMeshLink = false;
    bool AIPathBlocked = false;

    // Distances. Those to candidates are squared, and remembered from scan to scan.
    float distanceToTarget = kFar;
    float remainingDistanceToTarget = kFar;
    float distanceToEnemy = kFar;
    float distanceToHealthPickup = kFar;
    float distanceToAmmoPickup = kFar;
    float distanceToWeaponPickup = kFar;
    float distanceToDroppedCubes = kFar;
    float deltaYpos = 0;
    float deltaHealthYpos = 0;
    float deltaAmmoYpos = 0;
    float deltaWeaponYpos = 0;
    float deltaCubeYpos = 0;
    /// Toward the target; zero until it has faced one.
    Vec3 direction{};

    // Candidates, rebuilt by every scan.
    std::vector<Ref<Object>> healthPickups;
    std::vector<Ref<Object>> ammoPickups;
    std::vector<Ref<Object>> weaponPickups;
    std::vector<Ref<Object>> droppedCubesPickups;
    std::vector<Ref<Object>> enemies;
    Ref<Object> closestHeathPickup;
    Ref<Object> closestAmmoPickup;
    Ref<Object> closestWeaponPickup;
    Ref<Object> closestDroppedCubePickup;
    Ref<Object> closestEnemy;

    /// A note that several steps write to the log.
    std::string messageLog;
    /// Writes `messageLog` at that level, empty or not.
    void LogNote(LogLevel level) const;
    /// An ammunition clock, kept in the bot's state with its flag below, though nothing reads it.
    float ammoTimer = 0;
    bool ammoBtime = false;

    // Scan and lock clocks.
    float time = 0;
    float timeNoLock = 0;

    // The grid of trigger cells around it: 0 ahead, then clockwise to 7 ahead left, and 8 at the bot.
    std::vector<Ref<Object>> gridObjects;
    /// What entered each cell last, until anything leaves it.
    std::vector<Ref<Object>> detectionArray = std::vector<Ref<Object>>(9);
    Ref<Object> GridPivot;
    std::vector<int> gridX{0, 1, 1, 1, 0, -1, -1, -1, 0};
    std::vector<int> gridZ{1, 1, 0, -1, -1, -1, 0, 1, 0};

    std::vector<Ref<Weapon>> weapons;

    // The pop-ups that it answers.
    Ref<Object> powerUpPopup;
    Ref<Object> saveMePopup;
    Ref<SaveLifeScript> saveLifeScript;
    Ref<Object> earnAmmoPopup;
    Ref<EarnAmmoScript> earnAmmoScript;
    Ref<Object> rateUsPopup;
    Ref<Object> UIResultScreen;
    Ref<Object> continueButton;
    Ref<ResultScreenController> resultScreenController;
    bool isDead = false;
    bool needAmmo = false;
    bool resultScreenOpen = false;
    /// Set once it has asked for the next level, so that a result screen is left once.
    bool nextLevelRequested = false;

    // Records of the run.
    int dieCounter = 0;
    std::vector<float> deathTimes;
    std::vector<Vec3> deathPlaces;
    std::vector<Ref<Object>> deathPlacesObjects;
    float deathTimeRun = 0;
    bool canUseCounterTime = true;
    /// Free refills: one at every poll while the free-ammunition note is up, so several for each time that it shows.
    int ammoCounter = 0;

    // The end of the run.
    float timeInSeconds = 0;
    bool forceEnd = true;
    /// Where the final screenshot can be read back.
    std::string screenShot;

    // ---- Reporting: the play-test log and screenshots (ai_player_reports.cpp) ----
    /// A scene may give the bot its own addresses; otherwise they are the play-test host's.
    std::string initDataURL;
    std::string postDataURL;
    std::string deleteDataURL;
    std::string screenShotURL;
    std::string mapDirectoryURL;
    std::string LogName = "PlayerAIData_3.html";
    /// The address of the last log request.
    std::string URL;
    float sendTimer = 0;
    float sendTime = 5;
    bool isSendTime = false;
    std::string tempLog;
    std::string initialData;
    std::string folderPath;
    std::string shotName;
    Shared<Texture> circle;
    // ---- end of reporting ----

    static void Describe(Type<AIPlayer>& type);

    /// A play-test run switches it on once, after its first frame.
    void SwitchOnForRun();

    // Take-over, states and movement (ai_player.cpp, ai_player_states.cpp).
    /// Takes the controls from the player; does nothing unless active.
    void InitParameters();
    void stateMachine();
    void raycastTarget();
    void Retreat();
    void FindItems();
    void setDummyPosition(Vec3 position, const NavigationPath& path);
    void ammoTime(bool reset);
    /// The object of that exact name: active ones of the scene first, then every loaded one.
    static Ref<Object> FindObject(std::string_view name);

    // Perception and the grid (ai_player_perception.cpp); weapons, pop-ups and the end of the run (ai_player_play.cpp).
    void refreshTargets();
    void findObjects();
    void selectClosestTarget();
    void SetNoTarget();
    void createColliderGrid();
    void FindClosestEdgeTool();
    bool checkAmmo() const;
    static bool IsMeleeWeapon(const Weapon& weapon);
    void WeaponsStatus();
    void CicleWeapons();
    void playerStatus();
    /// A scene event may call this, whether the bot is active or not.
    void UnderAttack();
    void timer();

    // ---- Reporting (ai_player_reports.cpp) ----
    /// Declares the reporting fields and methods; `Describe` calls it.
    static void DescribeReports(Type<AIPlayer>& type);
    void InitPlayerAILog(const std::string& log);
    void SendPlayerAILog(const std::string& log);
    void RecordAILog(const std::string& log, bool immediate);
    Routine DeletePlayerAILog();
    void initializeHTMLFormat();
    void ScreenShot();
    void MapScreenShot();
    void createMap(const std::vector<Vec3>& ammoPositions, const std::vector<Vec3>& deathPositions);
    void writeLog(const std::string& message, bool immediate);
    void CreateEntry(const std::string& npcName, const std::string& message);
    void CreateHTMLDocument();
    void ClearLog();
    void DataTest();
    /// The send clock's step.
    void AIsendT();
    /// The keys L and U and the send clock, every active frame.
    void ReportFrame();
    /// At the take-over: names the log after the run, and the run's first bot makes it on the host.
    void OpenRunLog();
    /// Sends the notes that still wait, and the map of refills and deaths when there are any.
    void FinishReports();
    /// Where the final screenshot can be read back once uploaded.
    std::string ScreenshotReadBack() const;
    Routine InitData(std::string action);
    Routine PostData(std::string action);
    Routine TakeScreenshot();
    Routine MapTakeScreenshot();
    // ---- end of reporting ----

private:
    // The parts of `Describe`, in the order in which it declares them.
    /// The tuning that a scene sets.
    static void DescribeTuning(Type<AIPlayer>& type);
    /// The player's parts that it drives, its target, and what it measures to them.
    static void DescribeSenses(Type<AIPlayer>& type);
    /// What it has found in the level (pickups, enemies, guns), its grid, its log and its timers.
    static void DescribeFinds(Type<AIPlayer>& type);
    /// The screens that it answers, and its count of deaths and time.
    static void DescribeScreens(Type<AIPlayer>& type);
    static void DescribeMethods(Type<AIPlayer>& type);

    void OnFirstFrame() override;
    void OnFrame() override;

    /// The first active frame: opens the log, takes the controls and builds the grid.
    void TakeOver();
    /// Finds the player's controls, camera and weapons and switches off what would fight the bot for them.
    void FindAndDisableControls();
    /// Switched off after a take-over: the controls go back to the player, the bot's routines stop and what it was
    /// doing is forgotten, and the run ends.
    void HandBack();
    void GiveBackControls();
    void DropGrid();
    void ForgetRun();
    void FindPopups();
    void RemoveStaleChild();
    void FindResultScreen();
    void FollowWithGrid();
    void MoveByState();
    void ChaseTarget();
    void MoveToPickup(const Ref<Object>& pickup, float& remembered);
    void MoveToDroppedCube();
    void StartPickupStep();
    void EndPickupStepOnArrival();
    void MeasureTarget();
    void ChoosePickup(float pickupSquared, float safeSquared);
    void AnswerThreat(float safeSquared);
    void CarryOnErrand();
    void DecideByDistance();
    void GoToPickup(const Ref<Object>& pickup);
    /// Takes a free refill while the free-ammunition note is up.
    void TakeFreeAmmo();
    void AnswerSaveMe();
    void SetFire(bool fire);
    void FireByGrid();
    void LoseSightOfTarget();
    void LockOnHit(const CastHit& hit);
    void LoseTarget();
    void ForgetMissingCandidates();
    void FaceTarget();
    void WriteAgentTuning();
    void AttackActions();
    void WeaponChangeDraw();
    void DispatchOnState();
    void EndStep();
    void GoTo(Vec3 position);
    void ForgetCandidates();
    bool EnemyInCell(int index) const;
    bool CellEmpty(int index) const;

    Routine RetreatTime();
    Routine DieCounterTime();
    Routine ImUnderAttack();
    Routine WaitToEndPlayerAI();

    /// It holds the player's controls: the log is open, the parameters taken and the grid built.
    bool tookOver_ = false;
    bool started_ = false;
    /// The free-ammunition note on screen has been noted in the log and on the map.
    bool ammoNoteRecorded_ = false;
    bool switchedOnForRun_ = false;
    /// How the player's body lay before the take-over, to give it back so; kept at the first disable of each one.
    struct BodyBefore {
        Axes frozenRotation = Axes::None;
        bool kinematic = false;
    };
    std::optional<BodyBefore> bodyBefore_;
    /// Where each free refill was taken, for the map.
    std::vector<Vec3> ammoPlaces_;
};

/// One cell of the play-tester's grid: it tells the bot what has entered it.
class GridObjectController : public Component, public ContactListener {
public:
    int index = 0;

    static void Describe(Type<GridObjectController>& type);

private:
    void OnCreate() override;
    void OnOverlapStart(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
};

}  // namespace tessera
