#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Flies its object about a development scene. W, A, S, D or the left stick move it, E and Q or the triggers lift and
/// lower it, and a drag with the right mouse button or the right stick turns it.
class FlyCamera : public Component {
public:
    /// Units a second.
    float speed = 6;
    float sprintFactor = 3;

    static void Describe(Type<FlyCamera>& type);

private:
    void OnFrame() override;
    void OnDisable() override;

    void Look();
    void Fly();

    Vec3 velocity_;
};

}  // namespace tessera
