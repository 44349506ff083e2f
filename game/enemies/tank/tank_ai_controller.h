#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace tessera {

class AttackController;
class AudioSource;
class CubePickupManager;
class MeshRenderer;
class TankIdle;
class TankMovement;
class TankStateController;

/// Carries out the tank's state every frame, keeps its engine sounding, and leaves its cubes when it dies.
class TankAIController : public Component {
public:
    /// The places of the tank's sounds in `audioFX`.
    enum FX { kIdling, kShot, kTurret, kMoving };

    Ref<TankStateController> _tankStateController;
    Ref<TankIdle> _tankIdle;
    Ref<AttackController> _attackController;
    Ref<TankMovement> _tankMovement;
    Ref<Object> player;
    /// In their order: the engine idling, the shot, the turret turning and the engine moving; the engine loops.
    std::vector<Shared<Sound>> audioFX;
    /// The engine.
    Ref<AudioSource> idleSound;
    Ref<CubePickupManager> CubeManager;
    /// The first child's, whose colours the cubes take.
    Ref<MeshRenderer> meshRenderer;

    static void Describe(Type<TankAIController>& type);

    /// Empty when the scene gave fewer.
    Shared<Sound> Clip(int index) const;
    void ActionsController();
    void SetNotMovingSound() { SetEngineSound(kIdling); }
    /// Switches the engine to that clip unless it plays already.
    void SetEngineSound(int clip);

private:
    void OnFirstFrame() override;
    void OnFrame() override { ActionsController(); }

    void DropCubes();

    bool cubesDropped = false;
};

}  // namespace tessera
