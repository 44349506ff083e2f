/*
 * Checks the body's age at each physics step and destroys its object once the time is up.
 */
#include "game/enemies/remove_body.h"

namespace tessera {

void RemoveBody::Describe(Type<RemoveBody>& type) {
    type.State("startTime", &RemoveBody::startTime).Field("bodyStayTime", &RemoveBody::bodyStayTime);
    type.Field("GunPickup", &RemoveBody::GunPickup);
}
TESSERA_CLASS(RemoveBody);

void RemoveBody::OnPhysicsStep() {
    if (Time::Now() <= startTime + bodyStayTime) return;
    // Must come before Destroy, which takes the object's children with it; a gun already elsewhere
    // keeps its parent.
    if (GunPickup && GunPickup->IsWithin(object())) GunPickup->SetParent(nullptr);
    Destroy(&object());
}

}  // namespace tessera
