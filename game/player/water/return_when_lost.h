#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace tessera {

class Rigidbody;

/// Puts a loose body back where it lay at the start once it has stayed that far below it for a while, as cargo that
/// falls off its quay or into the sea comes back for whoever needs it.
class ReturnWhenLost : public Component {
public:
    /// How far below its first place the body must be to count as lost.
    float drop = 1.5f;
    /// Seconds that it must stay lost before it comes back.
    float delay = 3;

    static void Describe(Type<ReturnWhenLost>& type);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<Rigidbody> body;
    Vec3 home{0};
    Quat homeRotation;
    float lostFor = 0;
};

}  // namespace tessera
