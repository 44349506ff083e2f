/*
 * Plays in the player's place while `isActive` is set. OnFrame drives it all: the first active
 * frame takes over and switches off the player's own input, movement and view control, and the
 * first inactive one afterwards gives them back. In between, each frame refreshes the targets,
 * moves towards the current one or looks for a new one, turns the view and runs the state machine.
 * A distance of `kFar` stands for a candidate that is not there. Look-ups are repeated whenever
 * the target is lost, so they must bear being run many times.
 */
#include "game/playtest/bot/ai_player.h"

#include <fmt/format.h>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/levels/result/result_screen_controller.h"
#include "game/levels/save_life_script.h"
#include "game/player/fps_player.h"
#include "game/player/input_control.h"
#include "game/player/inventory/earn_ammo_script.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/movement/movement.h"
#include "game/player/view/aiming_snap.h"
#include "game/player/view/smooth_mouse_look.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/playtest_run.h"
#include "game/playtest/playtest_markers.h"
#include "game/services/rate_us_manager.h"
#include "game/ui/ui_manager.h"

namespace tessera {
namespace {

/// Below this height difference the bot turns to face its target.
constexpr float kFacingHeight = 4;

/// The names of a first child that the take-over removes, in the order in which they are looked for.
constexpr std::string_view kStaleChildren[] = {"player_navmeshagent", "player_bounce_effect"};

/// What the bot has under way while it plays: a hand-back stops them. Its reports in flight go on.
constexpr std::string_view kPlayRoutines[] = {"RetreatTime", "ImUnderAttack", "DieCounterTime", "WaitToEndPlayerAI"};

}  // namespace

void AIPlayer::Describe(Type<AIPlayer>& type) {
    DescribeTuning(type);
    DescribeSenses(type);
    DescribeFinds(type);
    DescribeScreens(type);
    DescribeMethods(type);
    DescribeReports(type);
}
TESSERA_CLASS(AIPlayer);

// The five other parts add to the same `type`, so a member has to be registered in only one of
// them.
void AIPlayer::DescribeTuning(Type<AIPlayer>& type) {
    type.Field("isActive", &AIPlayer::isActive)
        .Field("aiState", &AIPlayer::aiState)
        .Field("listenRadius", &AIPlayer::listenRadius)
        .Field("attackRadius", &AIPlayer::attackRadius)
        .Field("safeMinimumDistance", &AIPlayer::safeMinimumDistance)
        .Field("PickupProximity", &AIPlayer::PickupProximity)
        .Field("minimalSquareDistanceToPickup", &AIPlayer::minimalSquareDistanceToPickup)
        .Field("minimalSquareDistanceToDroppedCube", &AIPlayer::minimalSquareDistanceToDroppedCube)
        .Field("speed", &AIPlayer::speed)
        .Field("angularSpeed", &AIPlayer::angularSpeed)
        .Field("acceleration", &AIPlayer::acceleration)
        .Field("stopDistance", &AIPlayer::stopDistance)
        .Field("stopDistanceMinMelee", &AIPlayer::stopDistanceMinMelee)
        .Field("stopDistanceMax", &AIPlayer::stopDistanceMax)
        .Field("minimumHealth", &AIPlayer::minimumHealth)
        .Field("minimumAmmoPercentage", &AIPlayer::minimumAmmoPercentage)
        .Field("rechargeWeapon", &AIPlayer::rechargeWeapon)
        .Field("retreatMaxDistance", &AIPlayer::retreatMaxDistance)
        .Field("retreatMaxTime", &AIPlayer::retreatMaxTime)
        .Field("timeNoLockMax", &AIPlayer::timeNoLockMax)
        .Field("UnderAttackTime", &AIPlayer::UnderAttackTime)
        .Field("jumpForceY", &AIPlayer::jumpForceY)
        .Field("jumpForceZ", &AIPlayer::jumpForceZ)
        .Field("edgePush", &AIPlayer::edgePush)
        .Field("heightOffset", &AIPlayer::heightOffset)
        .Field("gridSize", &AIPlayer::gridSize)
        .Field("ways", &AIPlayer::ways)
        .Field("maxTime", &AIPlayer::maxTime)
        .Field("useDummyTarget", &AIPlayer::useDummyTarget)
        .Field("dummyObject", &AIPlayer::dummyObject)
        .Field("dummyTargetColor", &AIPlayer::dummyTargetColor)
        .Field("gridX", &AIPlayer::gridX)
        .Field("gridZ", &AIPlayer::gridZ);
}

void AIPlayer::DescribeSenses(Type<AIPlayer>& type) {
    type.State("target", &AIPlayer::target)
        .State("agent", &AIPlayer::agent)
        .State("playerAIPersistent", &AIPlayer::playerAIPersistent)
        .State("playerRigidbody", &AIPlayer::playerRigidbody)
        .State("playerInputControl", &AIPlayer::playerInputControl)
        .State("playerMovement", &AIPlayer::playerMovement)
        .State("fpsPlayer", &AIPlayer::fpsPlayer)
        .State("playerWeapon", &AIPlayer::playerWeapon)
        .State("playerCamera", &AIPlayer::playerCamera)
        .State("aimSnapObj", &AIPlayer::aimSnapObj)
        .State("weaponObj", &AIPlayer::weaponObj)
        .State("activeWeapon", &AIPlayer::activeWeapon)
        .State("isMelee", &AIPlayer::isMelee)
        .State("currentWeaponNoEmpty", &AIPlayer::currentWeaponNoEmpty)
        .State("getHit", &AIPlayer::getHit)
        .State("TargetNoLocked", &AIPlayer::TargetNoLocked)
        .State("canRetreat", &AIPlayer::canRetreat)
        .State("isSafeToPickup", &AIPlayer::isSafeToPickup)
        .State("isFirstTimeWeapon", &AIPlayer::isFirstTimeWeapon)
        .State("AIIsOnOffMeshLink", &AIPlayer::AIIsOnOffMeshLink)
        .State("AIPathBlocked", &AIPlayer::AIPathBlocked)
        .State("distanceToTarget", &AIPlayer::distanceToTarget)
        .State("remainingDistanceToTarget", &AIPlayer::remainingDistanceToTarget)
        .State("distanceToEnemy", &AIPlayer::distanceToEnemy)
        .State("distanceToHealthPickup", &AIPlayer::distanceToHealthPickup)
        .State("distanceToAmmoPickup", &AIPlayer::distanceToAmmoPickup)
        .State("distanceToWeaponPickup", &AIPlayer::distanceToWeaponPickup)
        .State("distanceToDroppedCubes", &AIPlayer::distanceToDroppedCubes)
        .State("deltaYpos", &AIPlayer::deltaYpos)
        .State("deltaHealthYpos", &AIPlayer::deltaHealthYpos)
        .State("deltaAmmoYpos", &AIPlayer::deltaAmmoYpos)
        .State("deltaWeaponYpos", &AIPlayer::deltaWeaponYpos)
        .State("deltaCubeYpos", &AIPlayer::deltaCubeYpos)
        .State("direction", &AIPlayer::direction);
}

// The quoted names match the members letter by letter, `closestHeathPickup` included. Whoever
// renames a member has to decide about the string as well, since a look-up by name goes by the
// string.
void AIPlayer::DescribeFinds(Type<AIPlayer>& type) {
    type.State("healthPickups", &AIPlayer::healthPickups)
        .State("ammoPickups", &AIPlayer::ammoPickups)
        .State("weaponPickups", &AIPlayer::weaponPickups)
        .State("droppedCubesPickups", &AIPlayer::droppedCubesPickups)
        .State("enemies", &AIPlayer::enemies)
        .State("closestHeathPickup", &AIPlayer::closestHeathPickup)
        .State("closestAmmoPickup", &AIPlayer::closestAmmoPickup)
        .State("closestWeaponPickup", &AIPlayer::closestWeaponPickup)
        .State("closestDroppedCubePickup", &AIPlayer::closestDroppedCubePickup)
        .State("closestEnemy", &AIPlayer::closestEnemy)
        .State("messageLog", &AIPlayer::messageLog)
        .State("ammoTimer", &AIPlayer::ammoTimer)
        .State("ammoBtime", &AIPlayer::ammoBtime)
        .State("time", &AIPlayer::time)
        .State("timeNoLock", &AIPlayer::timeNoLock)
        .State("gridObjects", &AIPlayer::gridObjects)
        .State("detectionArray", &AIPlayer::detectionArray)
        .State("GridPivot", &AIPlayer::GridPivot)
        .State("weapons", &AIPlayer::weapons);
}

void AIPlayer::DescribeScreens(Type<AIPlayer>& type) {
    type.State("powerUpPopup", &AIPlayer::powerUpPopup)
        .State("saveMePopup", &AIPlayer::saveMePopup)
        .State("saveLifeScript", &AIPlayer::saveLifeScript)
        .State("earnAmmoPopup", &AIPlayer::earnAmmoPopup)
        .State("earnAmmoScript", &AIPlayer::earnAmmoScript)
        .State("rateUsPopup", &AIPlayer::rateUsPopup)
        .State("UIResultScreen", &AIPlayer::UIResultScreen)
        .State("continueButton", &AIPlayer::continueButton)
        .State("resultScreenController", &AIPlayer::resultScreenController)
        .State("isDead", &AIPlayer::isDead)
        .State("needAmmo", &AIPlayer::needAmmo)
        .State("resultScreenOpen", &AIPlayer::resultScreenOpen)
        .State("nextLevelRequested", &AIPlayer::nextLevelRequested)
        .State("dieCounter", &AIPlayer::dieCounter)
        .State("deathTimes", &AIPlayer::deathTimes)
        .State("deathPlaces", &AIPlayer::deathPlaces)
        .State("deathPlacesObjects", &AIPlayer::deathPlacesObjects)
        .State("deathTimeRun", &AIPlayer::deathTimeRun)
        .State("canUseCounterTime", &AIPlayer::canUseCounterTime)
        .State("ammoCounter", &AIPlayer::ammoCounter)
        .State("timeInSeconds", &AIPlayer::timeInSeconds)
        .State("forceEnd", &AIPlayer::forceEnd)
        .State("screenShot", &AIPlayer::screenShot);
}

void AIPlayer::DescribeMethods(Type<AIPlayer>& type) {
    type.Method("InitParameters", &AIPlayer::InitParameters)
        .Method("stateMachine", &AIPlayer::stateMachine)
        .Method("raycastTarget", &AIPlayer::raycastTarget)
        .Method("Retreat", &AIPlayer::Retreat)
        .Method("FindItems", &AIPlayer::FindItems)
        .Method("refreshTargets", &AIPlayer::refreshTargets)
        .Method("findObjects", &AIPlayer::findObjects)
        .Method("selectClosestTarget", &AIPlayer::selectClosestTarget)
        .Method("SetNoTarget", &AIPlayer::SetNoTarget)
        .Method("createColliderGrid", &AIPlayer::createColliderGrid)
        .Method("FindClosestEdgeTool", &AIPlayer::FindClosestEdgeTool)
        .Method("checkAmmo", &AIPlayer::checkAmmo)
        .Method("WeaponsStatus", &AIPlayer::WeaponsStatus)
        .Method("CicleWeapons", &AIPlayer::CicleWeapons)
        .Method("playerStatus", &AIPlayer::playerStatus)
        .Method("UnderAttack", &AIPlayer::UnderAttack)
        .Method("timer", &AIPlayer::timer);
}

void AIPlayer::OnFirstFrame() {
    // A run switches the bot on afterwards; see docs/playtest.md.
    isActive = false;
    // SwitchOnForRun does nothing before this is set, so the clearing above cannot wipe out a
    // run's switch-on.
    started_ = true;
    // The first frame asks for the take-over as every step does; with `isActive` just cleared it returns at once.
    InitParameters();
}

// Takes effect once for this object. HandBack leaves `switchedOnForRun_` set, so a bot that has
// been switched off is not woken by further calls.
void AIPlayer::SwitchOnForRun() {
    if (!started_ || switchedOnForRun_) return;
    switchedOnForRun_ = true;
    isActive = true;
}

void AIPlayer::LogNote(LogLevel level) const {
    Log::Write(level, messageLog);
}

// The wider search is made only when the plain one finds nothing, so an object found by the plain
// search wins over others of the same name.
Ref<Object> AIPlayer::FindObject(std::string_view name) {
    if (Ref<Object> found = Find::ByName(name)) return found;
    return Find::ByName(name, Search::All);
}

// Called at the take-over and again by LoseTarget in each frame that starts without a target.
// Anything added here has to stand being repeated, as the saving of the body's settings does.
void AIPlayer::InitParameters() {
    if (!isActive) return;
    Log::Info("Player AI init parameters");
    if (Ref<Object> persistent = FindObject("PlayerAIPersistent"))
        playerAIPersistent = persistent->Get<AIPlayerPersistent>();
    // Comes before the agent is enabled below, because `agent` is looked up in here.
    FindAndDisableControls();
    FindPopups();
    if (agent && !AIIsOnOffMeshLink) agent->SetEnabled(true);
    RemoveStaleChild();
    FindResultScreen();
}

void AIPlayer::FindAndDisableControls() {
    playerRigidbody = Get<Rigidbody>();
    agent = Get<NavMeshAgent>();
    playerInputControl = Get<InputControl>();
    playerMovement = Get<Movement>();
    fpsPlayer = Get<FPSPlayer>();
    playerCamera = FindObject("FPS Camera");
    aimSnapObj = FindObject("SnapAimingObject");
    weaponObj = FindObject("FPS Weapons");
    playerWeapon = weaponObj ? weaponObj->Get<PlayerWeapons>() : Ref<PlayerWeapons>();

    if (playerCamera) {
        if (Ref<SmoothMouseLook> look = playerCamera->Get<SmoothMouseLook>()) look->SetEnabled(false);
        playerCamera->transform().Face(transform().forward());
    }
    if (playerRigidbody) {
        // Saved before the first change, and only if nothing is saved yet. This method runs again
        // whenever the target is lost, and a second save would record the bot's own settings as
        // the player's, which HandBack would then restore.
        if (!bodyBefore_) bodyBefore_ = {playerRigidbody->freezeRotation, playerRigidbody->isKinematic};
        playerRigidbody->freezeRotation = Axes::X;
        // A kinematic body is not pushed about by forces, which leaves the movement to the bot.
        playerRigidbody->isKinematic = true;
    }
    if (playerInputControl) playerInputControl->SetEnabled(false);
    if (playerMovement) playerMovement->SetEnabled(false);
    if (aimSnapObj) {
        if (Ref<AimingSnap> snap = aimSnapObj->Get<AimingSnap>()) snap->SetEnabled(false);
    }
}

void AIPlayer::FindPopups() {
    // The same objects as the root's children 3, 0/10, 0/9 and 7, by what they carry.
    const Ref<UIManager>& root = UIManager::instance;
    // Without a root, the popups found earlier stay as they are. With a root that lacks one of the
    // buttons, the popup of that button is cleared.
    if (!root) return;
    powerUpPopup = root->m_PowerUpCanvas;
    saveLifeScript = root->m_SaveLifeButton;
    saveMePopup = saveLifeScript ? Ref<Object>(saveLifeScript->object()) : Ref<Object>();
    earnAmmoScript = root->m_EarnAmmoButton;
    earnAmmoPopup = earnAmmoScript ? Ref<Object>(earnAmmoScript->object()) : Ref<Object>();
    rateUsPopup = root->RateUs() ? Ref<Object>(root->RateUs()->object()) : Ref<Object>();
}

// Looks at the first child alone and removes at most that one in a call. If another stale child
// then moves up to first place, it goes with a later call of InitParameters.
void AIPlayer::RemoveStaleChild() {
    const Ref<Object> first = object().Child(0);
    if (!first) return;
    for (const std::string_view part : kStaleChildren) {
        // The part may stand anywhere in the name, so a copy with something added, such as
        // "player_navmeshagent(Clone)", is found too.
        if (first->name().find(part) != std::string::npos) {
            Destroy(first);
            return;
        }
    }
}

void AIPlayer::FindResultScreen() {
    UIResultScreen = FindObject("UI (Result Screen)");
    if (UIResultScreen) {
        const Ref<Object> panel = UIResultScreen->Child(0);
        // Each step down falls back to an empty reference when the one before it found nothing, so
        // a screen that is built differently ends in the search by type below.
        resultScreenController = panel ? panel->Get<ResultScreenController>() : Ref<ResultScreenController>();
        const Ref<Object> row = panel ? panel->Child(11) : Ref<Object>();
        continueButton = row ? row->Child(2) : Ref<Object>();
    }
    // Our result screen is the canvas whose panel carries the controller, with its "Next" button.
    if (!resultScreenController) resultScreenController = Find::ByType<ResultScreenController>(Search::All);
    if (resultScreenController) {
        Object& panel = resultScreenController->object();
        // The panel's parent stands for the whole screen, and a panel without a parent stands for
        // itself. What the look-up by name has already found is kept.
        if (!UIResultScreen) UIResultScreen = panel.parent() ? panel.parent() : Ref<Object>(panel);
        if (!continueButton) continueButton = panel.FindBelow("Next");
    }
    Log::Info("UIResultScreen: {}", UIResultScreen ? UIResultScreen->name() : std::string("Null"));
}

void AIPlayer::OnFrame() {
    if (!isActive) {
        // HandBack clears `tookOver_`, so it runs once for each take-over, and a bot that never
        // took over changes nothing.
        if (tookOver_) HandBack();
        return;
    }
    // The first active frame takes over before anything else, so that nothing below uses what was never looked up.
    if (!tookOver_) TakeOver();
    refreshTargets();
    SetNoTarget();
    timer();
    ReportFrame();
    FindClosestEdgeTool();
    ammoTime(false);
    FollowWithGrid();
    if (target) {
        MoveByState();
    } else {
        // A target picked in here is moved towards from the next frame on, but FaceTarget and the
        // state machine can already use it in this one.
        LoseTarget();
    }
    FaceTarget();
    WriteAgentTuning();
    stateMachine();
    ForgetMissingCandidates();
}

void AIPlayer::TakeOver() {
    tookOver_ = true;
    // Opened before the first note is written to it.
    OpenRunLog();
    // One log holds the whole run: this note starts the level's part of it.
    RecordAILog(fmt::format("Playing {0}. ", Scenes::Active().name), false);
    InitParameters();
    createColliderGrid();
}

void AIPlayer::HandBack() {
    // With this cleared, a later switch-on goes through the whole take-over again, with fresh
    // look-ups and a new grid.
    tookOver_ = false;
    Log::Info("Player AI hands the controls back");
    // Off is off: the run ends, so no later level's bot wakes by itself.
    PlaytestRun::SwitchOff();
    // Nothing it had under way goes on under the player: a pending end would quit the game, a retreat steer the agent.
    for (const std::string_view routine : kPlayRoutines) StopRoutines(routine);
    // Let go before the controls are given back, so that the player does not get them with the
    // fire still held.
    SetFire(false);
    if (agent) agent->SetEnabled(false);
    GiveBackControls();
    DropGrid();
    ForgetRun();
}

void AIPlayer::GiveBackControls() {
    if (playerRigidbody && bodyBefore_) {
        playerRigidbody->freezeRotation = bodyBefore_->frozenRotation;
        playerRigidbody->isKinematic = bodyBefore_->kinematic;
    }
    // Dropped once used, so that the next take-over records the body as it is by then. If it were
    // kept, a change made while the player was in control would be undone at the following
    // hand-back.
    bodyBefore_.reset();
    if (playerInputControl) playerInputControl->SetEnabled(true);
    if (playerMovement) playerMovement->SetEnabled(true);
    if (playerCamera) {
        // The look goes on from where the bot left the view, not from where the player had it before.
        if (Ref<SmoothMouseLook> look = playerCamera->Get<SmoothMouseLook>()) {
            // Done before the look is enabled, so that it does not start from an angle it held
            // before the bot turned the camera.
            look->CarryOnFromView();
            look->SetEnabled(true);
        }
    }
    if (aimSnapObj) {
        // The snap is one of the parts that FindAndDisableControls switches off, and each of those
        // needs its counterpart in this method. A part added there and not here would stay off for
        // the player.
        if (Ref<AimingSnap> snap = aimSnapObj->Get<AimingSnap>()) snap->SetEnabled(true);
    }
}

void AIPlayer::DropGrid() {
    // The next take-over builds a new grid; what the old cells saw is stale by then.
    if (GridPivot) Destroy(GridPivot);
    // Left empty, so that FollowWithGrid has nothing to move until a new grid is built.
    GridPivot = {};
    gridObjects.clear();
    // The array keeps its length, and only its cells go back to empty.
    detectionArray.assign(detectionArray.size(), {});
}

void AIPlayer::ForgetRun() {
    // What it was doing: the next take-over starts afresh. Its records stay, and an end of the run that was pending
    // comes again once it is back.
    aiState = AIState::Idle;
    target = {};
    closestEnemy = closestHeathPickup = closestAmmoPickup = closestWeaponPickup = closestDroppedCubePickup = {};
    // `kFar` rather than zero, because zero would read as having arrived at a target that is no
    // longer there.
    distanceToTarget = remainingDistanceToTarget = kFar;
    distanceToEnemy = distanceToHealthPickup = distanceToAmmoPickup = distanceToWeaponPickup = distanceToDroppedCubes =
        kFar;
    getHit = TargetNoLocked = AIIsOnOffMeshLink = false;
    timeNoLock = 0;
    canRetreat = isSafeToPickup = canUseCounterTime = true;
    isDead = needAmmo = resultScreenOpen = false;
    forceEnd = true;
    // LoseTarget prints this text, so an old one would turn up in the next take-over's warnings.
    messageLog.clear();
}

void AIPlayer::FollowWithGrid() {
    if (!GridPivot) return;
    GridPivot->transform().SetPosition(transform().position());
    GridPivot->transform().Face(transform().forward());
}

// Old distances go first, so that none from before the loss is carried into the new search. The
// look-ups come next, and the choice comes last, once the objects have been found again.
void AIPlayer::LoseTarget() {
    ForgetCandidates();
    InitParameters();
    findObjects();
    selectClosestTarget();
    Log::Warning("<color=red><b>{}</b></color>", messageLog);
}

void AIPlayer::ForgetCandidates() {
    distanceToHealthPickup = kFar;
    distanceToAmmoPickup = kFar;
    distanceToWeaponPickup = kFar;
    distanceToEnemy = kFar;
    // Nothing restores it: from now on the dropped-cube threshold admits any distance.
    minimalSquareDistanceToDroppedCube = kFar;
}

void AIPlayer::FaceTarget() {
    // The view follows the body by default, and only an attack turns it elsewhere below. In the
    // other states the bot therefore looks the way it is heading.
    if (playerCamera) playerCamera->transform().Face(transform().forward());
    // A target with a height difference of 3 is faced, while one at 5 leaves both body and view as
    // they are.
    if (!target || aiState != AIState::Attack || deltaYpos >= kFacingHeight) return;
    // The height part stays in the direction, so the view also points up or down at the target.
    direction = Normalized(target->position() - transform().position());
    if (playerCamera) playerCamera->transform().Face(direction);
    transform().Face(direction);
}

// Written in each active frame, so that a tuning value changed during play reaches the agent
// without a new take-over. For the same reason, a value set on the agent elsewhere lasts no longer
// than until this call.
void AIPlayer::WriteAgentTuning() {
    if (!agent) return;
    agent->speed = speed;
    agent->angularSpeed = angularSpeed;
    agent->acceleration = acceleration;
    agent->stoppingDistance = stopDistance;
}

void AIPlayer::ForgetMissingCandidates() {
    // `remembered` refers to the member itself, so setting it resets the stored distance. Each
    // missing candidate asks for a refresh of its own, which makes up to five in a frame when
    // nothing is around.
    const auto forget = [&](bool missing, float& remembered) {
        if (!missing) return;
        remembered = kFar;
        refreshTargets();
    };
    // Goes by `target`, which may be of another kind, and not by `closestEnemy`. The calls run in
    // turn, so a refresh made by one may already have changed what the next one checks.
    forget(!target, distanceToEnemy);
    forget(!closestHeathPickup, distanceToHealthPickup);
    forget(!closestAmmoPickup, distanceToAmmoPickup);
    forget(!closestWeaponPickup, distanceToWeaponPickup);
    forget(!closestDroppedCubePickup, distanceToDroppedCubes);
}

// A call with true starts the count from zero, and calls with false add the time of the frame
// while `ammoBtime` is set. OnFrame makes one such call in each active frame, so three frames of
// 0.02 seconds after a reset give 0.06.
void AIPlayer::ammoTime(bool reset) {
    if (reset) {
        ammoTimer = 0;
        ammoBtime = true;
    } else if (ammoBtime) {
        ammoTimer += Time::Delta();
    }
}

}  // namespace tessera
