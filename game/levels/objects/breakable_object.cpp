#include "game/levels/objects/breakable_object.h"

namespace tessera {

void BreakableObject::Describe(Type<BreakableObject>& type) {
    type.Field("hitPoints", &BreakableObject::hitPoints).Field("broken", &BreakableObject::broken);
    type.Method("ApplyDamage", &BreakableObject::ApplyDamage);
}
TESSERA_CLASS(BreakableObject);

void BreakableObject::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints <= 0) broken = true;
}

void BreakableObjectNew::Describe(Type<BreakableObjectNew>& type) {
    type.Field("hitPoints", &BreakableObjectNew::hitPoints).Field("broken", &BreakableObjectNew::broken);
    type.Method("ApplyDamage", &BreakableObjectNew::ApplyDamage);
}
TESSERA_CLASS(BreakableObjectNew);

void BreakableObjectNew::ApplyDamage(float damage) {
    hitPoints -= damage;
    if (hitPoints <= 0) broken = true;
}

}  // namespace tessera
