/*
 * Decides what the bot does next, and makes it walk and fire accordingly. `stateMachine` measures
 * the target, lets a near item and then a threat change `aiState`, and goes on with an errand or
 * decides by distance; `MoveByState` separately turns the state into a destination. Firing is a
 * flag on the active weapon: an attack sets it from the detection grid and then corrects it with a
 * ray, while most other steps clear it. `distanceToTarget` is the length of path left, but
 * `distanceToEnemy` is a square, which is why radii are squared in some tests and plain in others.
 */
#include "engine/math/random.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/drawable.h"
#include "game/core/layers.h"
#include "game/player/fps_player.h"
#include "game/player/inventory/player_weapons.h"
#include "game/player/weapons/weapon.h"
#include "game/playtest/bot/ai_player.h"

namespace tessera {
namespace {

/// Within point blank the bot fires whatever the grid says. Two tunings, neither the square of the other: the length of
/// path left to walk, in metres, and the enemy's squared distance (10, so a little over 3 m), since `distanceToEnemy`
/// holds a square.
constexpr float kPointBlankPathLeft = 2;
constexpr float kPointBlankEnemySquared = 10;
/// Squared distance within which an enemy in the cell ahead is in the inner grid.
constexpr float kInnerGridSquared = 30;
constexpr float kArrived = 1;

bool IsPickupMode(AIPlayer::AIState state) {
    using enum AIPlayer::AIState;
    return state == PickupHealthMode || state == PickupAmmoMode || state == PickupWeaponMode ||
           state == PickupDroppedCubeMode;
}

/// The first collider that the ray meets outside `self`. The ray asks what lies between the bot and its target, and its
/// own body never does, though a bot that leans to face an enemy close below puts that body across the ray.
std::optional<CastHit> FirstHitPast(const Object& self, Vec3 origin, Vec3 ray) {
    for (CastHit& hit : Physics::CastRayAll(origin, ray)) {
        // A hit without a collider cannot be tested against `self` and is returned as it is, so
        // the caller has to check the collider.
        if (!hit.collider || !hit.object().IsWithin(self)) return std::move(hit);
    }
    return std::nullopt;
}

}  // namespace

bool AIPlayer::EnemyInCell(int index) const {
    const Ref<Object> seen = AtOrEmpty(detectionArray, index);
    return seen && seen->tag() == Tag::kEnemy;
}

// Not the opposite of `EnemyInCell`: a wall in the cell makes both false.
bool AIPlayer::CellEmpty(int index) const {
    return !AtOrEmpty(detectionArray, index);
}

void AIPlayer::SetFire(bool fire) {
    if (!playerWeapon) return;
    if (const Ref<Weapon>& weapon = playerWeapon->activeWeapon) weapon->aiFire = fire;
}

// Retreat, FindItems and CicleWeapons fall to the default, so a destination that `Retreat` or
// `FindItems` has set is not replaced here.
void AIPlayer::MoveByState() {
    switch (aiState) {
        case AIState::Chase:
        case AIState::Attack: ChaseTarget(); break;
        case AIState::PickupHealthMode: MoveToPickup(closestHeathPickup, distanceToHealthPickup); break;
        case AIState::PickupAmmoMode: MoveToPickup(closestAmmoPickup, distanceToAmmoPickup); break;
        case AIState::PickupWeaponMode: MoveToPickup(closestWeaponPickup, distanceToWeaponPickup); break;
        case AIState::PickupDroppedCubeMode: MoveToDroppedCube(); break;
        default: break;
    }
}

// Needs a target to be set. A partial path still heads for the goal, since the walk to its end
// brings the bot to the edge from which it can be pushed across.
void AIPlayer::ChaseTarget() {
    const Vec3 from = transform().position();
    const Vec3 goal = target->position();
    path = Navigation::FindPath(from, goal);
    AIPathBlocked = Navigation::CastRay(from, goal).has_value();
    if (path.status == PathStatus::Partial) {
        GoTo(goal);
        if (edgePush && AIIsOnOffMeshLink && agent && agent->IsOnMesh()) {
            // Over the edge to the part of the mesh that the path cannot reach.
            agent->SetEnabled(false);
            // The offset is in the bot's own axes, so the push goes up and the way it faces. The
            // agent is off for the move and must come on again, or the next call could not push.
            transform().MoveLocal({0, jumpForceY, jumpForceZ});
            agent->SetEnabled(true);
        }
    } else if (agent && agent->enabled()) {
        GoTo(goal);
    }
}

// Both arguments are the bot's own fields, passed by reference: the test below sees whatever the
// scan in `StartPickupStep` left in them, and the reset to `kFar` reaches the field that
// `ChoosePickup` reads.
void AIPlayer::MoveToPickup(const Ref<Object>& pickup, float& remembered) {
    StartPickupStep();
    if (pickup && remembered < minimalSquareDistanceToPickup) {
        path = Navigation::FindPath(transform().position(), pickup->transform().position());
        // With a partial path no new destination is given, and the agent keeps the one it had.
        if (path.status == PathStatus::Complete) GoTo(pickup->transform().position());
    } else {
        remembered = kFar;
    }
    EndPickupStepOnArrival();
}

void AIPlayer::MoveToDroppedCube() {
    StartPickupStep();
    const Ref<Object>& cube = closestDroppedCubePickup;
    if (cube && distanceToDroppedCubes < minimalSquareDistanceToDroppedCube && cube->activeInScene()) {
        GoTo(cube->transform().position());
    } else {
        distanceToDroppedCubes = kFar;
    }
    EndPickupStepOnArrival();
}

void AIPlayer::StartPickupStep() {
    SetFire(false);
    stopDistance = 0;
    findObjects();
    selectClosestTarget();
}

void AIPlayer::EndPickupStepOnArrival() {
    // Measures to whatever destination the agent has now. Going Idle ends the errand, so that the
    // next `stateMachine` call is free to decide by distance again.
    if (agent && agent->distanceLeft() < kArrived) aiState = AIState::Idle;
}

void AIPlayer::GoTo(Vec3 position) {
    // The marker shows where it is heading, so it moves only with a destination.
    if (!agent) return;
    agent->HeadFor(position);
    // The shade of the marker comes from `path` as the last `FindPath` left it; no path is worked
    // out here.
    setDummyPosition(position, path);
}

void AIPlayer::stateMachine() {
    Log::Info("<color=green><b>FINITE STATE MACHINE CALL</b></color>");
    currentWeaponNoEmpty = checkAmmo();
    MeasureTarget();

    const float pickupSquared = PickupProximity * PickupProximity;
    const float safeSquared = safeMinimumDistance * safeMinimumDistance;
    minimalSquareDistanceToPickup = pickupSquared;
    isSafeToPickup = distanceToEnemy > safeSquared;
    // A squared distance against a plain one: an enemy nearer than 20 units.
    if (distanceToEnemy < safeMinimumDistance) aiState = AIState::Attack;

    ChoosePickup(pickupSquared, safeSquared);
    // Comes after the choice of a pickup so that a threat wins: a bot just sent to PickupAmmoMode
    // that has been hit and has a target is put back to Attack.
    AnswerThreat(safeSquared);

    // An errand skips `DecideByDistance`, which would otherwise replace its state by Idle, Chase
    // or Attack.
    if (aiState == AIState::Retreat || IsPickupMode(aiState)) {
        CarryOnErrand();
        return;
    }
    DecideByDistance();
}

void AIPlayer::MeasureTarget() {
    if (target && agent && agent->enabled()) {
        // The agent's way left to its current destination. Without a target or an enabled agent,
        // both distances keep their last values.
        distanceToTarget = agent->distanceLeft();
        remainingDistanceToTarget = distanceToTarget;
    }
    const bool enemyClose = EnemyInCell(0) || EnemyInCell(8);
    const bool closeQuarters = enemyClose && aiState == AIState::Attack && distanceToEnemy < gridSize * gridSize;
    // The condition groups as (melee or close quarters). `gridSize` is squared above to match
    // `distanceToEnemy`: a grid size of 3 would mean an enemy nearer than 3 units, as 9.
    stopDistanceMax = isMelee || closeQuarters ? stopDistanceMinMelee : 1;
}

void AIPlayer::AnswerThreat(float safeSquared) {
    if ((getHit || distanceToEnemy < safeSquared) && target) {
        aiState = AIState::Attack;
        InitParameters();
        findObjects();
        selectClosestTarget();
    }
    if (isMelee && playerWeapon && playerWeapon->Count() >= 3 && aiState != AIState::Attack) CicleWeapons();
}

void AIPlayer::CarryOnErrand() {
    if (distanceToTarget <= 0) {
        if (aiState == AIState::Retreat) {
            Retreat();
            raycastTarget();
            EndStep();
            return;
        }
        findObjects();
        refreshTargets();
    }
    // For a pickup mode this does nothing, as the switch there has no case for it; the walk is
    // left to `MoveByState`.
    DispatchOnState();
}

// Nearness decides, not need: neither hit points nor ammunition is asked about. Where several
// items are near, the order is health, dropped cube, weapon, ammo. The first weapon of a melee bot
// stands ahead of the attack test, so it can be chosen even in Attack.
void AIPlayer::ChoosePickup(float pickupSquared, float safeSquared) {
    if (isMelee && distanceToWeaponPickup < pickupSquared && isFirstTimeWeapon) {
        aiState = AIState::PickupWeaponMode;
        messageLog = "Pickup first weapon";
        return;
    }
    if (getHit || aiState == AIState::Attack) return;
    if (distanceToHealthPickup < pickupSquared && distanceToEnemy > safeSquared && closestHeathPickup &&
        !healthPickups.empty()) {
        aiState = AIState::PickupHealthMode;
    } else if (distanceToDroppedCubes < minimalSquareDistanceToDroppedCube && isSafeToPickup &&
               closestDroppedCubePickup) {
        aiState = AIState::PickupDroppedCubeMode;
    } else if (distanceToWeaponPickup < minimalSquareDistanceToPickup && isSafeToPickup && closestWeaponPickup &&
               !weaponPickups.empty()) {
        aiState = AIState::PickupWeaponMode;
    } else if (distanceToAmmoPickup < minimalSquareDistanceToPickup && isSafeToPickup && closestAmmoPickup &&
               !ammoPickups.empty()) {
        aiState = AIState::PickupAmmoMode;
    }
}

// The cases leave gaps on purpose of the final branches: with radii of 30 and 10, say, a distance
// of exactly 30 matches none of them and the state stays as it was. Within attack range, hit
// points equal to `minimumHealth` do the same for a loaded firearm.
void AIPlayer::DecideByDistance() {
    const float d = distanceToTarget;
    const float hitPoints = fpsPlayer ? fpsPlayer->hitPoints : 0;
    if (d > listenRadius) {
        aiState = AIState::Idle;
        TargetNoLocked = false;
        EndStep();
    } else if (d < listenRadius && d > attackRadius) {
        if (hitPoints > static_cast<float>(minimumHealth) || currentWeaponNoEmpty) {
            aiState = AIState::Chase;
            TargetNoLocked = false;
            EndStep();
        } else {
            WeaponChangeDraw();
        }
    } else if (d <= attackRadius) {
        if (isMelee) {
            aiState = AIState::Attack;
            AttackActions();
        } else if (!currentWeaponNoEmpty) {
            WeaponChangeDraw();
        } else if (hitPoints > static_cast<float>(minimumHealth)) {
            aiState = AIState::Attack;
            AttackActions();
        } else if (hitPoints < static_cast<float>(minimumHealth)) {
            aiState = AIState::FindItems;
            FindItems();
            EndStep();
        } else {
            DispatchOnState();
        }
    } else {
        DispatchOnState();
    }
}

void AIPlayer::WeaponChangeDraw() {
    if (Random::Range(0, rechargeWeapon) == 0) {
        aiState = AIState::CicleWeapons;
        CicleWeapons();
        EndStep();
    } else {
        DispatchOnState();
    }
}

void AIPlayer::DispatchOnState() {
    switch (aiState) {
        case AIState::Idle:
        case AIState::Chase:
            TargetNoLocked = false;
            EndStep();
            break;
        case AIState::Attack: AttackActions(); break;
        case AIState::Retreat:
            Retreat();
            raycastTarget();
            EndStep();
            break;
        case AIState::FindItems:
            FindItems();
            EndStep();
            break;
        case AIState::CicleWeapons:
            CicleWeapons();
            EndStep();
            break;
        default: break;
    }
}

void AIPlayer::EndStep() {
    // So the weapon fires only while the bot attacks.
    SetFire(false);
}

void AIPlayer::AttackActions() {
    activeWeapon = playerWeapon ? playerWeapon->activeWeapon : Ref<Weapon>();
    raycastTarget();
    // Tested after the ray, because `raycastTarget` can drop or change the target.
    if (target) transform().FacePoint(target->position());
}

// The grid chooses first and the ray corrects it: no hit stops the fire, an enemy hit can start
// it, and a hit on something else with no enemy near leaves the grid's choice.
void AIPlayer::raycastTarget() {
    const Vec3 eye = transform().position() + heightOffset;
    FireByGrid();
    const std::optional<CastHit> hit = FirstHitPast(object(), eye, direction * attackRadius);
    if (!hit || !hit->collider) {
        LoseSightOfTarget();
        return;
    }
    LockOnHit(*hit);
}

void AIPlayer::FireByGrid() {
    const bool ahead = EnemyInCell(0);
    const bool close = ahead || EnemyInCell(8);
    const bool attacking = aiState == AIState::Attack;
    if (close && attacking && distanceToEnemy <= attackRadius * attackRadius && target) {
        SetFire(true);
        stopDistance = 1;
    } else if ((aiState == AIState::Retreat && ahead) || (EnemyInCell(8) && target)) {
        SetFire(true);
    } else if (remainingDistanceToTarget < kPointBlankPathLeft && attacking &&
               distanceToEnemy <= kPointBlankEnemySquared && target) {
        Log::Warning("<color=blue>Firing!!, ENEMY TO CLOSE!!</color>");
        SetFire(true);
        stopDistance = 1;
    } else {
        SetFire(false);
    }
}

void AIPlayer::LoseSightOfTarget() {
    SetFire(false);
    // True means that the bot has no lock. An existing target is kept, and a new one is looked for
    // only when there is none.
    TargetNoLocked = true;
    if (!target) {
        ForgetCandidates();
        refreshTargets();
        InitParameters();
    }
}

void AIPlayer::LockOnHit(const CastHit& hit) {
    const bool ahead = EnemyInCell(0);
    const bool close = ahead || EnemyInCell(8);
    const bool hitEnemy = hit.collider->object().tag() == Tag::kEnemy;
    // A square of 30 is about 5.5 units. If the ray does meet the enemy here, nothing changes and
    // the choice of `FireByGrid` stands.
    if (ahead && distanceToEnemy <= kInnerGridSquared) {
        Log::Warning("Target is in the inner grid");
        if (distanceToEnemy <= attackRadius * attackRadius) Log::Info("Target is in range");
        if (!hitEnemy) {
            Log::Info("Target is behind the corner, raycast get no target");
            TargetNoLocked = true;
            InitParameters();
            refreshTargets();
            SetNoTarget();
            SetFire(false);
            stopDistance = 0;
        }
    } else if (hitEnemy || close) {
        TargetNoLocked = false;
        LogNote(LogLevel::Info);
        // A blade is swung only at what it reaches; otherwise the choice made above stands.
        if (!isMelee || hit.distance <= stopDistanceMax || close) SetFire(true);
        // Replaces the 1 that `FireByGrid` may have set with the distance chosen in
        // `MeasureTarget`.
        stopDistance = stopDistanceMax;
    }
}

void AIPlayer::Retreat() {
    SetFire(false);
    // Holds from one retreat until `RetreatTime` ends, so that repeated steps do not keep moving
    // the destination.
    if (!canRetreat) return;
    const Vec3 here = transform().position();
    const Vec3 right = transform().right();
    Vec3 destination;
    if (CellEmpty(6)) {
        destination = here - right * retreatMaxDistance;
    } else if (CellEmpty(2)) {
        destination = here + right * retreatMaxDistance;
    } else {
        const float side = static_cast<float>(AtOrEmpty(ways, Random::Range(0, 2)));
        // Along the world's axes, unlike the two cases above, which follow the bot's own right.
        // With a distance of 5 and a side of 1 the offset is (5, 0, -5).
        destination = here + Vec3(side * retreatMaxDistance, 0, -retreatMaxDistance);
    }
    GoTo(destination);
    LogNote(LogLevel::Info);
    canRetreat = false;
    StartRoutine("RetreatTime", RetreatTime());
}

Routine AIPlayer::RetreatTime() {
    co_await Seconds(retreatMaxTime);
    distanceToTarget = kFar;
    if (target) GoTo(target->position());
    aiState = AIState::Idle;
    InitParameters();
    canRetreat = true;
}

void AIPlayer::FindItems() {
    stopDistance = 0;
    const float hitPoints = fpsPlayer ? fpsPlayer->hitPoints : 0;
    if (hitPoints < static_cast<float>(minimumHealth)) {
        if (closestHeathPickup) GoToPickup(closestHeathPickup);
        // Low health comes first: ammunition is not looked for, even when no health item is known.
        return;
    }
    const Ref<Weapon> weapon = playerWeapon ? playerWeapon->activeWeapon : Ref<Weapon>();
    // An integer share: any percentage below 100 asks for nothing.
    if (weapon && weapon->bulletsLeft >= weapon->ammo * (minimumAmmoPercentage / 100)) {
        findObjects();
        refreshTargets();
        // Must be set before the call below. With hit points equal to `minimumHealth`,
        // `DecideByDistance` can dispatch on the present state, and FindItems would lead back here
        // again and again.
        aiState = AIState::Chase;
        stateMachine();
    } else if (closestAmmoPickup) {
        GoToPickup(closestAmmoPickup);
    } else if (closestWeaponPickup) {
        GoToPickup(closestWeaponPickup);
    }
}

void AIPlayer::GoToPickup(const Ref<Object>& pickup) {
    GoTo(pickup->transform().position());
    LogNote(LogLevel::Info);
}

void AIPlayer::setDummyPosition(Vec3 position, const NavigationPath& route) {
    if (!useDummyTarget || !dummyObject) return;
    dummyObject->transform().SetPosition(position);
    const Ref<Drawable> drawable = dummyObject->Get<Drawable>();
    // The numeric value of the path status is the index of the colour, so the order of
    // `PathStatus` and of `dummyTargetColor` must agree. A status past the end leaves the colour
    // alone.
    const int shade = static_cast<int>(route.status);
    if (drawable && shade < Size(dummyTargetColor)) drawable->OwnMaterial()->color = dummyTargetColor[shade];
}

}  // namespace tessera
