#pragma once

#include "engine/widgets/pointers/pointer_listener.h"

namespace tessera {

/// Turns the view while a finger drags on its widget, through the virtual axes "Mouse X" and "Mouse Y".
class LookZone : public Component, public PointerListener {
public:
    /// What a drag of one canvas unit adds to an axis.
    float sensitivity = 0.055f;

    static void Describe(Type<LookZone>& type);

    void OnDrag(const Pointer& pointer) override;
};

}  // namespace tessera
