#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/scene/component.h"

namespace tessera {

/// A lift that rides between its starting height and that of a lower point. `speed` is in units per sixtieth of a
/// second, so 0.02 to 0.05 suits a lift.
class MovingElevator : public Component {
public:
    Ref<Object> pointB;
    float speed = 1;

    static void Describe(Type<MovingElevator>& type);

private:
    void OnFirstFrame() override { StartRoutine(Ride()); }

    Routine Ride();

    Vec3 pointA;
    float direction = 1;
};

/// A platform that slides along the diagonal where x falls as z rises, turning by its z against its two points.
class MovingPlatform : public Component {
public:
    Ref<Object> pointA;
    Ref<Object> pointB;
    float speed = 1;

    static void Describe(Type<MovingPlatform>& type);

private:
    void OnFirstFrame() override { StartRoutine(Slide()); }

    Routine Slide();

    float direction = 1;
};

/// Under a lift: kills the player caught there, the first time only.
class ElevatorCrushCollider : public Component, public ContactListener {
public:
    Shared<Sound> squishSnd;

    static void Describe(Type<ElevatorCrushCollider>& type);

private:
    void OnOverlapStart(Collider& other) override;

    bool fxPlayed = false;
};

/// The whole of the player's health and one more, which always kills.
int KillingHit(float maximumHitPoints);

}  // namespace tessera
