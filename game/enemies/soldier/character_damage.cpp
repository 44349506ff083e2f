#include "game/enemies/soldier/character_damage.h"

namespace tessera {

TESSERA_CLASS(CharacterDamage);

}  // namespace tessera
