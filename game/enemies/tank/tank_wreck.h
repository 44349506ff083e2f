#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// Leaves a burning wreck where the tank dies, its turret turned as the tank's was, to stand after the tank is gone.
class TankWreck : public Component {
public:
    Ref<Object> wreckPrefab;
    /// The tank's turret head, whose turn the wreck's "Head" copies.
    Ref<Transform> head;
    /// Game seconds that the wreck burns before it goes.
    float seconds = 30;

    static void Describe(Type<TankWreck>& type);

private:
    void OnLateFrame() override;

    bool left = false;
};

}  // namespace tessera
