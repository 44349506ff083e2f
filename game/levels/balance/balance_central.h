#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Holds the percentages by which each mission level differs from its design.
class BalanceCentral : public Component {
public:
    /// The first one created, if any.
    static Ref<BalanceCentral> Instance() { return instance; }

    /// How much more than one clip a refill gives in this scene, in percent.
    float GetNumberOfClips() const { return 0; }
    /// How much more ammunition the dead drop in this scene, in percent.
    float GetAmmoDrops() const { return 0; }

private:
    static inline Ref<BalanceCentral> instance;
};

}  // namespace tessera
