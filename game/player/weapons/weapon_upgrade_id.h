#pragma once

namespace tessera {

/// Which of a weapon's upgrades. A higher number is a higher upgrade. The names are part of saved keys.
enum class WeaponUpgradeID { None, Upgrade1, Upgrade2, Upgrade3 };

}  // namespace tessera
