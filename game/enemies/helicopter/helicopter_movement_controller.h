#pragma once

#include <array>

#include "engine/scene/component.h"

namespace tessera {

class ABTest_HordeModeManager;
class Drawable;
class Rigidbody;

/// The small helicopter of the wave scenes. It drifts at random inside a box that four pivots of the level fix, keeps
/// facing a point below the player's head, fires a bullet every few seconds, flashes red when hit, and at its death
/// falls, burns and tells the wave manager that it is gone.
class HelicopterMovementController : public Component {
public:
    enum Pivot { Front, Back, Left, Right };

    /// The drift velocity, in its own axes.
    Vec3 target;
    Ref<Object> player;
    /// The point that it faces.
    Ref<Object> playerTarget;
    bool isMoving = true;
    float health = 100;
    /// Seconds since the drift last changed.
    float timer = 0;
    /// Seconds that the drift lasts, 1 or 2.
    int sec = 0;
    std::array<Ref<Object>, 4> pivots;
    /// The drift's range on each axis.
    float velocity = 2;
    Ref<Object> bullet;
    Ref<Transform> bulletOrigin;
    float bulletForce = 1;
    /// Counted seconds between two shots.
    float bulletTime = 5;
    float firetimer = 0;
    Ref<Object> meshObject;
    Ref<Drawable> _renderer;
    /// Pushes the wreck every frame after its death, in world axes.
    Vec3 isDownVelocity = {0.8f, 0, 0};
    Ref<Rigidbody> _rb;
    Ref<Object> fireFX;
    /// The height of its box above the front pivot.
    float HelicopterYOffset = 15;
    Ref<ABTest_HordeModeManager> hordeManager;
    /// Its death has not yet been reported to the wave manager.
    bool isNotDeadYet = true;
    float playerTargetHeightOffset = -2;
    /// Seconds between two ticks of its flight.
    float updateTime = 0.02f;
    float updateCount = 0;

    static void Describe(Type<HelicopterMovementController>& type);

    /// Flashes red and takes that much off its health; the hit that takes the last of it brings its death, and later
    /// hits only flash.
    void TakeDamage(float damageTaken);
    /// A new drift, each axis within the range.
    Vec3 ResetTarget() const;
    /// Starts the drift's clock again, and gives how long the new drift lasts.
    int ResetSec();
    void Fire();

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Tick();
    void Clamp();
    void Die();
    void ReportDeath();
    /// The wreck, or a helicopter taken away, needs no arrow at the screen's edge.
    void DropArrow();
    void Paint(Color color);
    Routine HitColor();
};

}  // namespace tessera
