#include "game/levels/objects/apple_fall.h"

#include "engine/physics/rigidbody.h"

namespace tessera {

void AppleFall::Describe(Type<AppleFall>& type) {
    type.Method("ApplyDamage", &AppleFall::ApplyDamage);
}
TESSERA_CLASS(AppleFall);

void AppleFall::ApplyDamage(float) {
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->useGravity = true;
}

}  // namespace tessera
