#include "game/enemies/helicopter/helicopter_damage.h"

namespace tessera {

void HelicopterDamage::Describe(Type<HelicopterDamage>& type) {
    type.Field("health", &HelicopterDamage::health).Method("ApplyDamage", &HelicopterDamage::ApplyDamage);
}
TESSERA_CLASS(HelicopterDamage);

void HelicopterDamage::ApplyDamage(int damage) {
    if (health > 0) health -= static_cast<float>(damage);
}

}  // namespace tessera
