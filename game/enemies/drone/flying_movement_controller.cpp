/*
 * Flies the drone in small per-frame steps and keeps its patrol, chase, search and attack going.
 * Patrol and search both alternate between a turn toward a waypoint and a flight to it, and the
 * step that finishes sets the flag of the one that follows. Take-off and the climbs and descents
 * over obstacles run as routines beside those steps, moving the same transform. The attack either
 * turns on the spot or flies a figure of eight round the player, and tells the states controller
 * when a shot is due.
 */
#include "game/enemies/drone/flying_movement_controller.h"

#include "engine/physics/physics.h"
#include "game/enemies/drone/flying_object_animations.h"
#include "game/enemies/drone/flying_object_states_controller.h"

namespace tessera {
namespace {

/// Degrees left of a turn under which it counts as facing the point.
constexpr float kAlignedDegrees = 0.5f;
/// How near the point where it joins the figure of eight it must come first.
constexpr float kJoinDistance = 5;
/// The forward ray reaches this much further while it passes over an obstacle.
constexpr float kPassingReach = 10;

}  // namespace

void FlyingMovementController::Describe(Type<FlyingMovementController>& type) {
    using Self = FlyingMovementController;
    type.Field("takeOffSpeed", &Self::takeOffSpeed)
        .Field("takeOffDistanceLimit", &Self::takeOffDistanceLimit)
        .Field("landingSpeed", &Self::landingSpeed)
        .Field("movementSpeed", &Self::movementSpeed)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("waypointsList", &Self::waypointsList)
        .Field("searchingWaypointsList", &Self::searchingWaypointsList)
        .Field("searchingWaypointsParent", &Self::searchingWaypointsParent)
        .Field("pointToStartDetection", &Self::pointToStartDetection)
        .Field("rangeToDetect", &Self::rangeToDetect)
        .Field("obstaclesLayerMask", &Self::obstaclesLayerMask)
        .Field("playerTransform", &Self::playerTransform)
        .Field("size", &Self::size)
        .Field("eightMovementSpeed", &Self::eightMovementSpeed)
        .Field("offsetFollow", &Self::offsetFollow)
        .Field("followObject", &Self::followObject)
        .Field("minorXValueForShoot", &Self::minorXValueForShoot);
    type.State("startTakingOff", &Self::startTakingOff)
        .State("startMoving", &Self::startMoving)
        .State("startRotatingToPoint", &Self::startRotatingToPoint)
        .State("startCheckingObstacles", &Self::startCheckingObstacles)
        .State("startChasingPlayer", &Self::startChasingPlayer)
        .State("startSearching", &Self::startSearching)
        .State("startRotatingToSearchPoint", &Self::startRotatingToSearchPoint)
        .State("startAttacking", &Self::startAttacking)
        .State("firstMovementToEight", &Self::firstMovementToEight)
        .State("getFirstPositionTiEight", &Self::getFirstPositionTiEight)
        .State("canShoot", &Self::canShoot)
        .State("avoidingState", &Self::avoidingState)
        .State("attackType", &Self::attackType)
        .State("distanceToWaypoint", &Self::distanceToWaypoint)
        .State("maximumXValueForShoot", &Self::maximumXValueForShoot)
        .State("originalPosition", &Self::originalPosition)
        .State("flyingPosition", &Self::flyingPosition)
        .State("waypointCounter", &Self::waypointCounter)
        .State("searchingWaypointCounter", &Self::searchingWaypointCounter)
        .State("t", &Self::t)
        .State("heigth", &Self::heigth)
        .State("xValue", &Self::xValue)
        .State("firstPositionToEight", &Self::firstPositionToEight);
    type.Method("StartFlightState", &Self::StartFlightState)
        .Method("StartChaseState", &Self::StartChaseState)
        .Method("StartAttackState", &Self::StartAttackState)
        .Method("StartSearchState", &Self::StartSearchState)
        .Method("StopEverything", &Self::StopEverything)
        .Method("SetParentToSearchingWaypoints", &Self::SetParentToSearchingWaypoints)
        .Method("SetSearchingWaypointsToOriginalParent", &Self::SetSearchingWaypointsToOriginalParent)
        .Method("SetCanShoot", &Self::SetCanShoot)
        .Method("TakeOff", &Self::TakeOff)
        .Method("FlyUp", &Self::FlyUp)
        .Method("FlyDown", &Self::FlyDown);
}
TESSERA_CLASS(FlyingMovementController);

// Keeps the places that later steps measure from or go back to: the height that TakeOff climbs
// from, and where the search points sat on the drone before a search moved them to another parent.
void FlyingMovementController::OnFirstFrame() {
    animations = Get<FlyingObjectAnimations>();
    states = Get<FlyingObjectStatesController>();
    originalPosition = transform().position();
    for (const Ref<Object>& point : searchingWaypointsList) {
        // An empty entry gets a place too, so that both lists keep the same indices;
        // SetSearchingWaypointsToOriginalParent pairs them by index.
        searchingLocalPositions.push_back(point ? point->transform().localPosition() : Vec3());
    }
    xValue = 0;
}

// The order carries a step's result into the same frame or the next. A patrol or search step that
// arrives sets a turn flag tested further down, so the turn begins at once; a turn that finishes
// sets a flag tested further up, so the flight begins a frame later.
void FlyingMovementController::OnFrame() {
    if (startTakingOff) {
        // Cleared before the routine starts, or a new take-off would begin every frame.
        startTakingOff = false;
        StartRoutine("TakeOff", TakeOff());
    }
    if (startMoving) PatrolStep();
    if (startRotatingToPoint) {
        if (const Ref<Object> point = AtOrEmpty(waypointsList, waypointCounter)) {
            TurnStep(point->transform().position(), false, false);
        }
    }
    if (startCheckingObstacles) ObstacleStep();
    if (startChasingPlayer) ChaseStep();
    if (startSearching) SearchStep();
    if (startRotatingToSearchPoint) {
        if (const Ref<Object> point = AtOrEmpty(searchingWaypointsList, searchingWaypointCounter)) {
            TurnStep(point->transform().position(), false, true);
        }
    }
    if (startAttacking) AttackStep();
}

// Patrol begins with the turn; TurnStep sets startMoving once the drone faces the waypoint. The
// waypoint counter is kept, so a patrol that was broken off goes on to the point it was heading
// for.
void FlyingMovementController::StartFlightState() {
    startRotatingToPoint = true;
    startChasingPlayer = startSearching = startRotatingToSearchPoint = startAttacking = false;
}

void FlyingMovementController::StartChaseState() {
    startMoving = startRotatingToPoint = startSearching = startRotatingToSearchPoint = startAttacking = false;
    startChasingPlayer = true;
}

// Type 0 turns toward the player on the spot; other types fly the figure of eight. Both figure
// flags are set again so that the joining point is worked out afresh, but t is kept, so the figure
// resumes at the parameter where it last stopped.
void FlyingMovementController::StartAttackState(int type) {
    startMoving = startRotatingToPoint = startChasingPlayer = startSearching = startRotatingToSearchPoint = false;
    startAttacking = true;
    attackType = type;
    if (animations) animations->StartFrontTilt();
    firstMovementToEight = getFirstPositionTiEight = true;
}

void FlyingMovementController::StartSearchState() {
    // The chase goes on beside the search's turn, if it was on.
    startMoving = startRotatingToPoint = startAttacking = false;
    // SearchStep waits for this turn: TurnStep sets startSearching when the drone is aligned.
    startRotatingToSearchPoint = true;
}

void FlyingMovementController::StopEverything() {
    startMoving = startRotatingToPoint = startChasingPlayer = startSearching = startRotatingToSearchPoint = false;
    // The other entry calls leave the obstacle checks running; here they end too, and it is the
    // end of TakeOff that turns them on.
    startAttacking = startCheckingObstacles = false;
    SetSearchingWaypointsToOriginalParent();
}

// A point that stayed a child would travel with the drone, which could then never get nearer to
// it. Keeping the world placement means that the path does not jump when the parent changes.
void FlyingMovementController::SetParentToSearchingWaypoints() {
    Log::Info("PARENTS");
    const Ref<Object> holder = searchingWaypointsParent ? &searchingWaypointsParent->object() : nullptr;
    for (const Ref<Object>& point : searchingWaypointsList) {
        if (point) point->SetParent(holder, Keep::World);
    }
}

void FlyingMovementController::SetSearchingWaypointsToOriginalParent() {
    for (int i = 0; i < Size(searchingWaypointsList); ++i) {
        const Ref<Object>& point = searchingWaypointsList[i];
        if (!point) continue;
        point->SetParent(&object(), Keep::World);
        // Must follow the change of parent, since a local position is measured from the parent
        // that the point has at that moment.
        point->transform().SetLocalPosition(AtOrEmpty(searchingLocalPositions, i));
    }
}

void FlyingMovementController::Level() {
    if (animations) animations->StopTilts();
}

// Moves along the nose, so the turn before it also decides the climb or descent to the waypoint's
// height. Arrival is measured after the move, and the drone then stops flying forward until the
// turn to the next point is done.
void FlyingMovementController::PatrolStep() {
    MoveForward();
    const Ref<Object> point = AtOrEmpty(waypointsList, waypointCounter);
    if (!point || Distance(transform().position(), point->transform().position()) > distanceToWaypoint) return;
    // Wraps round: with 4 waypoints, 3 is followed by 0. The return above also covers an empty
    // list, which yields no point, so the division is never by zero.
    waypointCounter = (waypointCounter + 1) % Size(waypointsList);
    Level();
    startMoving = false;
    startRotatingToPoint = true;
}

// Turns by a share of what is left: at rotationSpeed 2 and a frame of 0.02 s that is 4%, so 40
// degrees become 38.4. The remainder shrinks without quite reaching zero, which is why a small
// angle counts as done. With `levelled` the height difference is dropped and the nose goes level
// instead of pointing up or down at the target.
void FlyingMovementController::TurnStep(Vec3 point, bool levelled, bool searching) {
    Vec3 direction = point - transform().position();
    if (levelled) direction.y = 0;
    const Quat goal = Facing(direction, kUp, transform().rotation());
    transform().SetRotation(Slerp(transform().rotation(), goal, Time::Delta() * rotationSpeed));
    if (Angle(transform().rotation(), goal) >= kAlignedDegrees) return;
    if (searching) {
        startRotatingToSearchPoint = startMoving = false;
        startSearching = true;
    } else {
        startRotatingToPoint = false;
        startMoving = true;
    }
    if (animations) animations->StartFrontTilt();
}

// Flies on while it turns, and straight ahead when there is no player to turn to. The levelled
// turn keeps it from diving at a player below.
void FlyingMovementController::ChaseStep() {
    MoveForward();
    if (playerTransform) TurnStep(playerTransform->position(), true, false);
}

void FlyingMovementController::SearchStep() {
    const Ref<Object> first = AtOrEmpty(searchingWaypointsList, 0);
    // The first frame of a search goes to handing over the points, and flying starts on the next.
    // The first point's parent stands for that of the whole list.
    if (first && first->parent() == &object()) return SetParentToSearchingWaypoints();
    MoveForward();
    const Ref<Object> point = AtOrEmpty(searchingWaypointsList, searchingWaypointCounter);
    if (!point || Distance(transform().position(), point->transform().position()) > distanceToWaypoint) return;
    searchingWaypointCounter = (searchingWaypointCounter + 1) % Size(searchingWaypointsList);
    Level();
    startMoving = false;
    // startSearching stays set, so unlike on patrol the drone keeps flying forward while it turns
    // to the next point.
    startRotatingToSearchPoint = true;
}

// Without a detection point nothing counts as an obstacle, and ObstacleStep stays in its first
// state.
bool FlyingMovementController::Blocked(Vec3 direction, float length) const {
    if (!pointToStartDetection) return false;
    return Physics::CastRay(pointToStartDetection->position(), direction, length, obstaclesLayerMask).has_value();
}

// Passes over an obstacle in up to four states, changing state at most once a frame: climb while
// the way ahead is blocked, fly on once it is clear, wait until the obstacle has been seen below
// and has gone again, then descend.
void FlyingMovementController::ObstacleStep() {
    const Vec3 ahead = pointToStartDetection ? pointToStartDetection->forward() : transform().forward();
    const Vec3 below = -(pointToStartDetection ? pointToStartDetection->up() : transform().up());
    switch (avoidingState) {
        case AvoidingState::startChecking:
            if (!Blocked(ahead, rangeToDetect)) break;
            startMoving = false;
            StartRoutine("FlyUp", FlyUp());
            avoidingState = AvoidingState::foundObstacle;
            break;
        case AvoidingState::foundObstacle:
            if (Blocked(ahead, rangeToDetect)) break;
            // FlyUp has no end of its own, so it climbs until it is stopped here under the name it
            // was started with.
            StopRoutines("FlyUp");
            startMoving = true;
            avoidingState = AvoidingState::passingObstacle;
            break;
        case AvoidingState::passingObstacle:
            // With rangeToDetect 20 this ray reaches 30. A further obstacle ahead sends it back to
            // the first state, which climbs again once that obstacle is within 20.
            if (Blocked(ahead, rangeToDetect + kPassingReach)) {
                avoidingState = AvoidingState::startChecking;
            } else if (Blocked(below, rangeToDetect)) {
                avoidingState = AvoidingState::aboveObject;
            }
            break;
        case AvoidingState::aboveObject:
            Log::Info("ABove object");
            if (Blocked(below, rangeToDetect)) break;
            StartRoutine("FlyDown", FlyDown());
            avoidingState = AvoidingState::startChecking;
            break;
    }
}

void FlyingMovementController::AttackStep() {
    if (!playerTransform) return;
    if (attackType == 0) {
        const Vec3 toPlayer = Flat(playerTransform->position() - transform().position());
        const Quat goal = Facing(toPlayer, kUp, transform().rotation());
        transform().SetRotation(Slerp(transform().rotation(), goal, Time::Delta() * rotationSpeed));
        return;
    }
    if (getFirstPositionTiEight) {
        getFirstPositionTiEight = false;
        // Must come before OnEight, which takes this height for the point it returns.
        heigth = transform().position().y;
        firstPositionToEight = OnEight(t);
    }
    EightStep();
}

// A figure centred on the player and lying along the world's z axis. With size 10, a parameter of
// 0 is right over the player, a quarter of pi gives x 5 and z 7.07, and half of pi gives x 0 and z
// 10. It reads the player's position at each call, so the figure moves along with them. Callers
// must have checked playerTransform.
Vec3 FlyingMovementController::OnEight(float parameter) const {
    const Vec3 player = playerTransform->position();
    return {size * std::sin(parameter) * std::cos(parameter) + player.x, heigth, size * std::sin(parameter) + player.z};
}

void FlyingMovementController::EightStep() {
    // Read anew each frame, so the figure keeps to whatever height the drone has now, also after a
    // climb over an obstacle.
    heigth = transform().position().y;
    if (firstMovementToEight) {
        transform().FacePoint(firstPositionToEight);
        MoveForward();
        // t stands still during the approach, so the figure is taken up at the parameter that the
        // joining point was worked out from.
        if (Distance(transform().position(), firstPositionToEight) < kJoinDistance) firstMovementToEight = false;
        return;
    }
    t += eightMovementSpeed * Time::Delta();
    if (followObject) followObject->SetPosition(OnEight(t + offsetFollow));
    transform().SetPosition(OnEight(t));
    if (followObject) transform().FacePoint(followObject->position());
    // It fires on the rising stretch of the figure between the window's ends.
    const float previous = xValue;
    xValue = std::sin(t) * std::cos(t);
    // The value swings between -0.5 and 0.5 twice a round. With the low end at -0.2 and the high
    // end at 0, going from t 2.98 to 3.00 takes it from -0.159 to -0.140, which is rising and
    // inside the window, so it fires shortly before passing over the player.
    if (minorXValueForShoot < xValue && previous < xValue && xValue < maximumXValueForShoot && canShoot) {
        // One signal for each permission: nothing more is fired until SetCanShoot allows it again.
        canShoot = false;
        if (states) states->canShoot = true;
    }
}

// Climbs until it is takeOffDistanceLimit above the start: from a height of 2 with a limit of 10,
// it ends on the first step that finds it at 12 or more. The first step climbs without a test.
Routine FlyingMovementController::TakeOff() {
    if (animations) animations->StartBackTilt();
    for (int step = 1;; ++step) {
        co_await EndOfFrame();
        const bool high = step > 1 && transform().position().y >= originalPosition.y + takeOffDistanceLimit;
        if (high) {
            // Taken before the last climb, so the drone ends one step above the height that
            // FlyDown later returns to.
            flyingPosition = transform().position();
            Level();
        }
        transform().Move(transform().up() * (takeOffSpeed * Time::Delta()));
        if (!high) continue;
        // Obstacle checks start after flyingPosition is set, because the descent that they can
        // start needs it.
        startCheckingObstacles = true;
        if (states) states->SetStartState(true);
        co_return;
    }
}

Routine FlyingMovementController::FlyUp() {
    while (true) {
        transform().Move(transform().up() * (takeOffSpeed * Time::Delta()));
        co_await NextFrame();
    }
}

// Goes down at least one step, and makes one more after finding itself at or below the cruising
// height, so it ends slightly under it.
Routine FlyingMovementController::FlyDown() {
    for (int step = 1;; ++step) {
        const bool low = step > 1 && transform().position().y <= flyingPosition.y;
        transform().Move(-transform().up() * (landingSpeed * Time::Delta()));
        if (low) co_return;
        co_await NextFrame();
    }
}

}  // namespace tessera
