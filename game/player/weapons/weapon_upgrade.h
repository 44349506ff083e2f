#pragma once

namespace tessera {

/// An improvement to a weapon, bought with cubes.
struct WeaponUpgrade {
    /// A higher number is a higher upgrade. The names are part of saved keys.
    enum class ID { None, Upgrade1, Upgrade2, Upgrade3 };
};

}  // namespace tessera
