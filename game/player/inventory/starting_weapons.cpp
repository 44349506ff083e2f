#include "engine/scene/component.h"
#include "game/core/data.h"

namespace tessera {

/// Marks as owned the weapons that every player has from the first level on. It stands in the menu, so that it runs at
/// every start and before any inventory is built.
class StartingWeapons : public Component {
private:
    void OnCreate() override {
        using enum WeaponID;
        for (const WeaponID id : {TommyGun, SwatRifle, Crossbow, Glock, LaserCannon, ArmySniper}) {
            Data::WeaponUnlocked(id, true);
        }
    }
};
TESSERA_CLASS(StartingWeapons);

}  // namespace tessera
