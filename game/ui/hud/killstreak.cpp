#include "game/ui/hud/killstreak.h"

namespace tessera {

void killstreak::Describe(Type<killstreak>& type) {
    type.Field("killTimer", &killstreak::killTimer);
    type.State("enemiesKilled", &killstreak::enemiesKilled).State("countdown", &killstreak::countdown);
}
TESSERA_CLASS(killstreak);

}  // namespace tessera
