#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The weapon shop.
class UIWeaponUpgradeScreen : public Component {
public:
    /// Leaves for the menu.
    void Close() {}
};

}  // namespace tessera
