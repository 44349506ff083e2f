#pragma once

#include "engine/scene/component.h"

namespace tessera {

/// The picture of the weapon that a level awards.
class WeaponImageSwap : public Component {
public:
    /// The level whose weapon it shows.
    int m_Index = 0;
};

}  // namespace tessera
