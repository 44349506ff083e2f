#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// A soft dark patch on the blocks below its object, which fades as the object rises. In a scene without blocks it
/// lies at the object's own height.
class BlobShadow : public Component {
public:
    /// In its object's units.
    float radius = 0.6f;
    float opacity = 0.5f;
    /// The height above the ground at which it is gone.
    float reach = 6;

    static void Describe(Type<BlobShadow>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tessera
