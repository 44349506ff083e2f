#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// A land mine.
class MineExplosion : public Component {
public:
    static void Describe(Type<MineExplosion>& type);

    /// Any hit sets it off.
    void ApplyDamage(float) { detonated = true; }

private:
    bool detonated = false;
};

}  // namespace tessera
