#pragma once

namespace tessera {

/// The class of a weapon. Level data holds the numbers, so their order is fixed.
enum class WeaponType {
    None,
    Bullpup,
    AssaultRifle,
    BattleRifles,
    MultipleBarrel,
    Pistols,
    Revolvers,
    SubmachineGuns,
    Carbines,
    Shotguns,
    SniperRifles,
    MachineGuns,
    RecoillessRifles,
    GrenadeLaunchers,
    BlowForward,
};

}  // namespace tessera
