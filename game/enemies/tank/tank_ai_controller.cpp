/*
 * Turns the tank's current state into calls on its sibling components, once a frame. The state is
 * kept in TankStateController; this code reads it and changes it only to step from Initialized to
 * Idle. The siblings are fetched on the first frame and may be absent, so each call on them is
 * guarded. Engine sound is shared work: TankMovement asks for the moving clip through
 * SetEngineSound, and the firing state here puts the idling one back.
 */
#include "game/enemies/tank/tank_ai_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/find.h"
#include "game/core/layers.h"
#include "game/enemies/tank/attack_controller.h"
#include "game/enemies/tank/tank_idle.h"
#include "game/enemies/tank/tank_movement.h"
#include "game/enemies/tank/tank_state_controller.h"
#include "game/levels/economy/cube_pickup_manager.h"

namespace tessera {
namespace {

/// Above the tank's origin, in units.
constexpr float kCubesHeight = 1;

using AIStates = TankStateController::AIStates;

}  // namespace

void TankAIController::Describe(Type<TankAIController>& type) {
    type.State("_tankStateController", &TankAIController::_tankStateController);
    type.State("_tankIdle", &TankAIController::_tankIdle)
        .State("_attackController", &TankAIController::_attackController);
    type.State("_tankMovement", &TankAIController::_tankMovement).State("player", &TankAIController::player);
    type.Field("audioFX", &TankAIController::audioFX).Field("idleSound", &TankAIController::idleSound);
    type.Field("CubeManager", &TankAIController::CubeManager).State("meshRenderer", &TankAIController::meshRenderer);
    type.State("cubesDropped", &TankAIController::cubesDropped);
    type.Method("ActionsController", &TankAIController::ActionsController);
    type.Method("SetNotMovingSound", &TankAIController::SetNotMovingSound);
}
TESSERA_CLASS(TankAIController);

Shared<Sound> TankAIController::Clip(int index) const {
    return index >= 0 && index < Size(audioFX) ? audioFX[index] : nullptr;
}

void TankAIController::OnFirstFrame() {
    _tankStateController = Get<TankStateController>();
    _tankIdle = Get<TankIdle>();
    _attackController = Get<AttackController>();
    _tankMovement = Get<TankMovement>();
    // If this leaves `player` empty, ActionsController looks for it by tag on each frame until it
    // finds one.
    if (_tankStateController) player = _tankStateController->player;
    if (const Ref<Object> first = object().Child(0)) meshRenderer = first->Get<MeshRenderer>();
    // A source set in the scene wins over the tank's own.
    if (!idleSound) idleSound = Get<AudioSource>();
    if (idleSound) {
        idleSound->clip = Clip(kIdling);
        idleSound->loop = true;
        idleSound->Play();
    }
}

void TankAIController::ActionsController() {
    if (!player) player = Find::ByTag(Tag::kPlayer);
    if (!_tankStateController) return;
    switch (_tankStateController->myAIState) {
        // This frame only moves the state on; the idle work starts on a later one.
        case AIStates::Initialized: _tankStateController->myAIState = AIStates::Idle; break;
        case AIStates::Idle:
            if (_tankIdle) {
                _tankIdle->ChooseWayPoint();
                _tankIdle->IsNotAiming();
            }
            if (_attackController) {
                _attackController->StopTurretSound();
                _attackController->SetLostFalse();
            }
            break;
        case AIStates::Attacking:
            if (!player) break;
            if (_attackController) _attackController->IsAiming(player);
            if (_tankMovement) _tankMovement->IsMoving(player);
            if (_attackController) _attackController->SetLostFalse();
            break;
        // IsMoving is not called here, so the tank gets no new goal from this state while it
        // fires.
        case AIStates::Firing:
            if (player && _attackController) {
                _attackController->IsAiming(player);
                _attackController->FireProjectile(player);
            }
            SetNotMovingSound();
            break;
        case AIStates::Searching:
            if (_tankIdle) _tankIdle->IsAISearching();
            // With a larger distance the agent could halt short of the marker, and the search ends
            // early only within kReachedMarker (4 units) of it.
            if (_tankStateController->_agent) _tankStateController->_agent->stoppingDistance = 0;
            break;
        case AIStates::Damaged: break;
        // Reached on every frame spent in this state; `cubesDropped` keeps it to a single drop.
        case AIStates::Death: DropCubes(); break;
    }
}

// Callers ask for their clip every frame, so the clip is assigned only when it differs and Play is
// called only when the source is silent. Otherwise the loop would start over each frame.
void TankAIController::SetEngineSound(int clip) {
    if (!idleSound) return;
    const Shared<Sound> wanted = Clip(clip);
    if (idleSound->clip != wanted) idleSound->clip = wanted;
    if (!idleSound->playing()) idleSound->Play();
}

void TankAIController::DropCubes() {
    if (cubesDropped) return;
    // Set before the manager is checked, so a tank without one does not try again.
    cubesDropped = true;
    if (!CubeManager) return;
    // Colours that are not null imply a renderer, which is why the test below uses `meshRenderer`
    // without a check of its own.
    Shared<Material> colours = meshRenderer ? meshRenderer->material() : nullptr;
    // A hull drawn in its model's own skin gives its cubes the colours of that skin.
    if (colours && !colours->texture && meshRenderer->Skin()) {
        // Copied because the material is shared: setting the texture on the original would also
        // change whatever else is drawn with it.
        colours = std::make_shared<Material>(*colours);
        colours->texture = meshRenderer->Skin();
    }
    CubeManager->SpawnBlocks(transform().position() + Vec3{0, kCubesHeight, 0}, colours);
}

}  // namespace tessera
