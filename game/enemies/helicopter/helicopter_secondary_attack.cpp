/*
 * Flies a bombing round in which movement and bombs run side by side: frames steer by the path
 * left, while a routine drops bombs by the clock. A start hands the ring of points to a parent
 * that is then moved to the player every frame, and a stop gives the points back to the helicopter
 * and ends the routine. What the first frame finds is tested before use, so a missing bomb pool or
 * sound manager silences only its own part.
 */
#include "game/enemies/helicopter/helicopter_secondary_attack.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/find.h"
#include "game/enemies/helicopter/bullet_pooling.h"
#include "game/enemies/helicopter/helicopter_chase.h"
#include "game/enemies/helicopter/helicopter_names.h"
#include "game/enemies/helicopter/helicopter_points.h"
#include "game/enemies/helicopter/helicopter_sound_manager.h"

namespace tessera {
namespace {

/// Within this much of its path's end, a point of the ring counts as reached.
constexpr float kReached = 5;
/// Bombs leave from this many release points at each drop.
constexpr int kBombsPerDrop = 2;
constexpr float kRateToDropBombs = 3;

}  // namespace

void HelicopterSecondaryAttack::Describe(Type<HelicopterSecondaryAttack>& type) {
    using Self = HelicopterSecondaryAttack;
    type.Field("eightMovementPoints", &Self::eightMovementPoints);
    type.Field("auxiliarParentTransform", &Self::auxiliarParentTransform);
    type.Field("bombInstantiators", &Self::bombInstantiators).Field("rateToDropBombs", &Self::rateToDropBombs);
    type.State("playerTransform", &Self::playerTransform).State("navMeshAgent", &Self::navMeshAgent);
    type.State("bulletPooling", &Self::bulletPooling).State("helicopterSoundManager", &Self::helicopterSoundManager);
    type.State("pointsCounter", &Self::pointsCounter).State("startSecondaryAttack", &Self::startSecondaryAttack);
    type.Method("StartAttack", &Self::StartAttack).Method("StopAttack", &Self::StopAttack);
    type.Method("SetPointsAsChildren", &Self::SetPointsAsChildren).Method("StartedToFly", &Self::StartedToFly);
    type.Method("SetUpHelicopterSecondaryAttack", &Self::SetUpHelicopterSecondaryAttack);
    // `StartAttack` and `StopAttack` pass this same name to start and cancel the routine.
    type.Method("StartShooting", &Self::StartShooting);
}
TESSERA_CLASS(HelicopterSecondaryAttack);

void HelicopterSecondaryAttack::OnFirstFrame() {
    if (const Ref<HelicopterChase> chase = Get<HelicopterChase>()) playerTransform = chase->GetPlayerTransform();
    navMeshAgent = Get<NavMeshAgent>();
    bulletPooling = Get<BulletPooling>();
    helicopterSoundManager = Get<HelicopterSoundManager>();
}

void HelicopterSecondaryAttack::OnFrame() {
    if (!startSecondaryAttack) return;
    MoveThroughPoints();
    SetPointsToPlayer();
}

void HelicopterSecondaryAttack::StartAttack() {
    RemovePoints();
    SetNextWaypoint();
    startSecondaryAttack = true;
    if (navMeshAgent) navMeshAgent->Resume();
    StartRoutine("StartShooting", StartShooting());
}

void HelicopterSecondaryAttack::StopAttack() {
    startSecondaryAttack = false;
    if (navMeshAgent) navMeshAgent->Stop();
    // The points keep their world positions, so wherever the ring stands at the stop becomes its
    // place round the helicopter for the next attack.
    SetPointsAsChildren();
    StopRoutines("StartShooting");
}

void HelicopterSecondaryAttack::SetPointsAsChildren() {
    MovePointsUnder(eightMovementPoints, &object());
}

void HelicopterSecondaryAttack::RemovePoints() {
    // The ring keeps the shape and place it had round the helicopter, and from now on moves with the player.
    SetPointsToPlayer();
    // The parent must already stand at the player, or its jump there would drag the points along.
    // With the player at x 100 and a point at 130, the point stays 30 away and stands at 150 once
    // the player is at 120.
    MovePointsUnder(eightMovementPoints, auxiliarParentTransform);
}

void HelicopterSecondaryAttack::MoveThroughPoints() {
    if (PassedPoint(navMeshAgent, eightMovementPoints, pointsCounter, kReached)) SetNextWaypoint();
}

void HelicopterSecondaryAttack::SetNextWaypoint() {
    // The agent is given the position that the point has now. The ring may move on with the
    // player, but the destination is not read again until the next point.
    HeadForPoint(navMeshAgent, eightMovementPoints, pointsCounter);
}

void HelicopterSecondaryAttack::SetPointsToPlayer() {
    if (auxiliarParentTransform && playerTransform) {
        auxiliarParentTransform->transform().SetPosition(playerTransform->transform().position());
    }
}

Routine HelicopterSecondaryAttack::StartShooting() {
    // Has no end of its own; `StopAttack` cancels it.
    while (true) {
        DropBombs();
        if (helicopterSoundManager) helicopterSoundManager->PlayDroppingBombSound();
        // The wait follows the drop, so at a rate of 3 the bombs fall at about 0, 3 and 6 seconds.
        // It also hands control back to the game, which the endless loop would otherwise never do.
        co_await Seconds(rateToDropBombs);
        if (helicopterSoundManager) helicopterSoundManager->StopFxSound();
    }
}

void HelicopterSecondaryAttack::DropBombs() {
    if (!bulletPooling) return;
    // Both limits count: one release point gives one bomb, and five still give two.
    for (int release = 0; release < kBombsPerDrop && release < Size(bombInstantiators); ++release) {
        const Ref<Object>& from = bombInstantiators[release];
        // An empty entry uses up its turn: with the first of two empty, a single bomb falls.
        if (from) BulletPooling::WakeAt(bulletPooling->GetBomb(), from->transform());
    }
}

void HelicopterSecondaryAttack::SetUpHelicopterSecondaryAttack() {
    // The order in which the points are returned is the order in which they are flown.
    eightMovementPoints = HelicopterNames::AuxObjectsNamedLike(HelicopterNames::kAttackPoint);
    // Sought in the whole level, unlike the ring, which is sought below the holder, and the
    // releases, which are sought on the helicopter itself.
    auxiliarParentTransform = Find::ByName(HelicopterNames::kAttackParent, Search::All);
    bombInstantiators = object().AllNamedLike(HelicopterNames::kBombRelease);
    rateToDropBombs = kRateToDropBombs;
}

}  // namespace tessera
