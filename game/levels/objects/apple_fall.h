#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Fruit that hangs until it is hit.
class AppleFall : public Component {
public:
    static void Describe(Type<AppleFall>& type);

    void ApplyDamage(float damage);
};

}  // namespace tessera
