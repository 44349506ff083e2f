#pragma once

#include "engine/physics/rigidbody.h"

namespace tessera {

/// Pulls a point of a body toward its own object, which feels nothing of it.
class Tether : public Component {
public:
    /// Force for each unit of stretch.
    float spring = 10;
    /// Force for each unit of speed.
    float damper = 0.2f;
    /// The slack within which it does not pull.
    float maxDistance = 0;

    static void Describe(Type<Tether>& type);

    const Ref<Rigidbody>& connected() const { return connected_; }
    /// Takes hold of the point of `body` that is now where the tether's object is. An empty reference lets go.
    void Connect(Ref<Rigidbody> body);

    /// Queues one step's impulse; the simulation calls it.
    void Pull();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connected_;
    /// In the space of the connected body's object.
    Vec3 grip_;
};

}  // namespace tessera
