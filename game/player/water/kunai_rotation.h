#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Spins its object steadily about its own axes.
class KunaiRotation : public Component {
public:
    /// Degrees a second.
    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;

    static void Describe(Type<KunaiRotation>& type);

private:
    void OnFrame() override;
};

}  // namespace tessera
