#include "game/levels/objects/explosive_object.h"

#include "game/enemies/framework/stats.h"

namespace tessera {

void ExplosiveObject::Describe(Type<ExplosiveObject>& type) {
    type.Field("stats", &ExplosiveObject::stats).Method("Damage", &ExplosiveObject::Damage);
}
TESSERA_CLASS(ExplosiveObject);

void ExplosiveObject::Damage(float damage) {
    if (stats) stats->Damage(damage, {}, {});
}

void ExplosiveObjectNew::Describe(Type<ExplosiveObjectNew>& type) {
    type.Field("stats", &ExplosiveObjectNew::stats).Method("Damage", &ExplosiveObjectNew::Damage);
}
TESSERA_CLASS(ExplosiveObjectNew);

void ExplosiveObjectNew::Damage(float damage) {
    if (stats) stats->Damage(damage, {}, {});
}

}  // namespace tessera
