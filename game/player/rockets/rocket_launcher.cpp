#include "game/player/rockets/rocket_launcher.h"

#include "engine/widgets/text/text.h"

namespace tessera {

void RocketLauncher::Describe(Type<RocketLauncher>& type) {
    type.Field("canFire", &RocketLauncher::canFire).Field("rocketAmmo", &RocketLauncher::rocketAmmo);
    type.Field("ammoText", &RocketLauncher::ammoText);
}
TESSERA_CLASS(RocketLauncher);

void GetRocket::Describe(Type<GetRocket>& type) {
    type.Field("WeaponGunz", &GetRocket::WeaponGunz);
}
TESSERA_CLASS(GetRocket);

}  // namespace tessera
